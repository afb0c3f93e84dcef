/*
 * Flies icons for a grant from its kind's start to its target. Anim shows the popup and raises an
 * event; the popup answers it by starting Fly, which looks up the anchor and the factory by reward
 * kind and launches icons one after another. Icons come from the factory's pool and go back to it
 * on arrival, after calling the callback.
 */
#include "game/rewards/item_collect_ui_anim.h"

#include <algorithm>

#include "framework/screens/gui_manager.h"
#include "framework/utils/utils.h"
#include "game/flow/game_service.h"

using namespace engine;

namespace {

constexpr float kBurstSeconds = 0.45f;
constexpr float kBurstRadius = 1.7f;
// Ten icons are thus all launched within 0.9 seconds of the first.
constexpr float kLaunchInterval = 0.1f;

}  // namespace

int FlyInIconCount(int total) {
  const int count = std::min(total, ItemUICollectingAnimPopup::maxAnimItem);
  // Totals of 5 or less, zero included, give 5; 7 gives 7; 25 gives 10.
  return count < ItemUICollectingAnimPopup::minAnimItem + 1 ? ItemUICollectingAnimPopup::minAnimItem : count;
}

template <RewardType kType>
void CollectableItemUI<kType>::DoAnim(Vec3 start, Vec3 spawnPoint, Vec3 end, Callback callBack) {
  // Marks the icon as taken at once, so the next launch cannot pick it from the pool while it
  // flies.
  isBusy = true;
  GetObject().SetPosition(start);
  GetObject().SetLocalScale(1);
  SetActive(true);
  // The time follows from the distance, so icons keep the same pace wherever they burst to: 10
  // units at speed 20 take half a second.
  const float flight = glm::distance(spawnPoint, end) / itemUIAnimConfig.MovingSpeed;
  Tween()
      .Sequence()
      .Append(Tween().Move(spawnPoint, kBurstSeconds).Ease(Ease::Linear))
      .Append(Tween().Path({spawnPoint, end}, flight, PathType::CatmullRom).Ease(itemUIAnimConfig.MovvingEase))
      .AppendCallback([this, callBack = std::move(callBack)] {
        // The icon stays busy while the callback runs, so a new fly-in started from there cannot
        // take it before it is reset.
        callBack();
        ResetItem();
      });
}

template <RewardType kType>
void CollectableItemUI<kType>::ResetItem() {
  GetObject().SetLocalScale(0);
  isBusy = false;
  SetActive(false);
}

template <RewardType kType>
void CollectableItemUI<kType>::Destroy() {
  // The flight's last step uses this icon, so its tweens have to end before the object goes.
  Tween().KillAll();
  StopAllRoutines();
  GetObject().Destroy();
}

// The template bodies are in this file, so each kind in use must be listed here, and likewise for
// the factories and the booster anchors below.
template class CollectableItemUI<RewardType::Coin>;
template class CollectableItemUI<RewardType::Jetpack>;
template class CollectableItemUI<RewardType::Sort>;
template class CollectableItemUI<RewardType::Shuffle>;

void CollectableItemUIFactory::OnDisable() {
  for (const Ref<Object>& item : poolItem) {
    if (item) item->Destroy();
  }
  poolItem.clear();
}

template <RewardType kType>
ICollectableItemUI& ItemUIFactory<kType>::GetItemUI() {
  // The first idle icon is reused and a new one is made only when all are flying, so the pool
  // grows to the largest number in the air at once.
  for (const Ref<Object>& item : poolItem) {
    auto* icon = item ? item->Get<CollectableItemUI<kType>>() : nullptr;
    if (icon && !icon->IsBusy()) return *icon;
  }
  Object& made = itemTemplate(*container);
  auto* icon = made.Get<CollectableItemUI<kType>>();
  if (!icon) icon = &made.Add<CollectableItemUI<kType>>();
  // Hides a new icon and marks it idle until DoAnim starts it.
  icon->ResetItem();
  poolItem.push_back(made);
  return *icon;
}

template class ItemUIFactory<RewardType::Coin>;
template class ItemUIFactory<RewardType::Jetpack>;
template class ItemUIFactory<RewardType::Sort>;
template class ItemUIFactory<RewardType::Shuffle>;

template <RewardType kType>
Vec3 RewardAnimBoosterPosition<kType>::GetEndAnimTrans() const {
  // Without a game service the icon is taken to be away from home; without a second target, the
  // home target serves everywhere.
  const bool atHome = GameService::Instance() && GameService::Instance()->CurrentPlacement == Placement::Home;
  return (atHome || !SecondaryEndTrans) ? endAnimTrans->Position() : SecondaryEndTrans->Position();
}

template class RewardAnimBoosterPosition<RewardType::Jetpack>;
template class RewardAnimBoosterPosition<RewardType::Sort>;
template class RewardAnimBoosterPosition<RewardType::Shuffle>;

void RewardAnimPositionConfig::Init() {
  for (const Ref<RewardAnimPositionBase>& anchor : rewardAnimPositions) {
    // The first anchor of a kind wins, and running this again on every Show leaves it in place.
    if (anchor) rewardPositionKeyPairValue.try_emplace(anchor->RewardType(), anchor);
  }
}

RewardAnimPositionBase* RewardAnimPositionConfig::GetRewardPostionConfig(RewardType type) const {
  const auto found = rewardPositionKeyPairValue.find(type);
  return found == rewardPositionKeyPairValue.end() ? nullptr : found->second.Get();
}

bool ItemUICollectingAnimPopup::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  rewardAnimPositionConfig->Init();
  if (!std::exchange(factoriesMapped, true)) {
    for (const Ref<CollectableItemUIFactory>& factory : factories) {
      if (!factory) continue;
      if (factoryKeyValuePair.contains(factory->FactoryType())) break;
      factoryKeyValuePair.emplace(factory->FactoryType(), factory);
    }
  }
  return GUIBase::Show(parameter);
}

void ItemUICollectingAnimPopup::OnEnable() { AnimUIItemEvent::AddListener(this, &ItemUICollectingAnimPopup::PlayAnim); }
void ItemUICollectingAnimPopup::OnDisable() {
  AnimUIItemEvent::RemoveListener({this, &ItemUICollectingAnimPopup::PlayAnim});
}

void ItemUICollectingAnimPopup::PlayAnim(const Data* request) {
  if (!request) {
    Log("[Error] can not play anim, re check");
    return;
  }
  AnimItem(request->TypeNeedAnim, request->TotalItem, request->CallBackAction);
}

void ItemUICollectingAnimPopup::AnimItem(RewardType type, int total, Callback callBack) {
  StartRoutine(Fly(type, total, std::move(callBack)));
}

CollectableItemUIFactory* ItemUICollectingAnimPopup::GetFactory(RewardType type) const {
  const auto found = factoryKeyValuePair.find(type);
  return found == factoryKeyValuePair.end() ? nullptr : found->second.Get();
}

Routine ItemUICollectingAnimPopup::Fly(RewardType type, int total, Callback callBack) {
  const RewardAnimPositionBase* anchor = rewardAnimPositionConfig->GetRewardPostionConfig(type);
  if (!anchor) {
    Log("[Error] BattlePassAnimPositionConfig: can not find config for this reward: {}", EnumName(type));
    // With no anchor, or no factory below, nothing flies, but the callback still runs once so that
    // the grant waiting on it can go on.
    callBack();
    co_return;
  }
  const Vec3 start = anchor->GetStartAnimTrans();
  const Vec3 end = anchor->GetEndAnimTrans();
  const int count = FlyInIconCount(total);
  CollectableItemUIFactory* factory = GetFactory(type);
  if (!factory) {
    Log("[Error] ItemUICollectingAnimPopup : can not find this factory: {}", EnumName(type));
    callBack();
    co_return;
  }
  // The factory can disappear during the wait between two launches. This reference is tested
  // before each launch, and the rest of the icons are then left out.
  const Ref<CollectableItemUIFactory> kept(*factory);
  const std::vector<Vec3> spawnPoints = Utils::GenerateRandomPositions(start, kBurstRadius, count);
  for (int i = 0; i < count && kept; ++i) {
    // Every icon carries its own copy of the callback, so a grant of 7 calls it 7 times, once per
    // arrival.
    kept->GetItemUI().DoAnim(start, spawnPoints[i], end, callBack);
    co_await Seconds(kLaunchInterval);
  }
}

void ItemCollectUIAnim::Anim(RewardType type, int total, Callback callBack) {
  data = {.TypeNeedAnim = type, .TotalItem = total, .CallBackAction = std::move(callBack)};
  // The popup listens only while enabled, so it must be shown before the event is raised.
  GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_ItemUICollectingAnimPopupHandler);
  // The event carries a pointer to the member, but the routine gets its own copies of the values,
  // so the next call may overwrite it.
  AnimUIItemEvent::RaiseEvent(&data);
}
