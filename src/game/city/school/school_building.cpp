/*
 * Turns the fragments collected on a visit into battle pass progress and then plays that progress
 * back on the building's bar. CheckData copies the player's record into the fields that the bar
 * and the popup's callbacks read, so it runs before them. CheckReward stores the new progress
 * before the transfer starts; AnimReward only replays it. The notification class listens on the
 * message bus and switches its icon.
 */
#include "game/city/school/school_building.h"

#include "framework/events/message_bus.h"
#include "game/city/building_ui.h"
#include "game/config/game_config_manager.h"
#include "game/player/user_data_service.h"
#include "game/rewards/fill_orders.h"

using namespace engine;

namespace {

constexpr float kOrderInterval = 0.2f;

}  // namespace

// The callbacks read the fields when they are called, not now, and give fixed values once the
// reference to the school is empty. CheckData must have run before that, as
// currentBattlePassReward starts null.
std::any SchoolBuilding::GetContentDataShow() {
  data.GetCurrentOrder = [self = Ref(*this)] { return self ? self->GetCurrentOrder() : 1; };
  data.GetCurrentFragment = [self = Ref(*this)] { return self ? self->GetCurrentFragment() : 0; };
  data.GetTargetFragment = [self = Ref(*this)] { return self ? self->GetTargetFragment() : 1; };
  data.GetMaxContentOrder = [self = Ref(*this)] { return self ? self->GetMaxContentOrder() : 1; };
  data.GetOrdersCompletedByVisit = [self = Ref(*this)] {
    return self ? self->ordersCompletedByVisit : std::vector<int>{};
  };
  return data;
}

const BattlePassRewardData& SchoolBuilding::GetBattlePassReward(int order) const {
  return battlePassConfig->GetBattlePassRewardByOrder(order);
}

bool SchoolBuilding::CheckData() {
  canShowContent = true;
  // The table is fetched once and held, so a reload of the config does not replace it under
  // currentBattlePassReward.
  if (!battlePassConfig) battlePassConfig = GameConfigManager::Instance()->BattlePassConfig;
  currentContentOrder = Content()->contentOrder;
  currentFragment = Content()->contentFragment;
  maxOrder = battlePassConfig->GetFinalReward().Order();
  currentBattlePassReward = &GetBattlePassReward(currentContentOrder);
  if (IsHaveContent()) return true;
  Log("---> no more content");
  buildingUIBase->HideProgress();
  return false;
}

void SchoolBuilding::UpdateUI() {
  buildingUIBase->SetUpProgressSlider(currentBattlePassReward->FragmentRequire(), currentFragment);
  buildingUIBase->UpdateProgressIcon(buildingConfig->progressIcon);
}

void SchoolBuilding::CheckUpdateContentFragment() {
  if (!CheckData()) return;
  UpdateUI();
  // The bar is refreshed on each call, but fragments are taken only while both flags are clear.
  if (isContentUpdated || isConstructUpdated) return;
  isContentUpdated = true;
  frangmentColleted = CollectFragment(buildingConfig->contentType);
  if (frangmentColleted == 0) return;
  CheckReward();
  SetupForAnim();
  StartTransfer({this, [this] { StartRoutine(AnimReward()); }}, /*vanish=*/true);
}

void SchoolBuilding::CheckReward() {
  UserDataService& player = *UserDataService::Instance();
  const OrderProgress progress =
      FillOrders(battlePassConfig->FragmentRequires(), currentContentOrder, currentFragment, frangmentColleted);
  listReward.clear();
  ordersCompletedByVisit = progress.completed;
  for (int order : progress.completed) {
    listReward.push_back(GetBattlePassReward(order));
    player.CompleteBattlePassOrder(order);
  }
  Content()->contentFragment = progress.fragment;
  Content()->contentOrder = progress.order;
  // With an order completed, currentFragment keeps its old value, because AnimReward starts the
  // first bar from it. Otherwise it takes the new value, which AnimReward moves the bar to.
  if (listReward.empty()) currentFragment = progress.fragment;
  RaiseBuildingRewardEvent(!listReward.empty());
  player.Save(/*force=*/true);
}

Routine SchoolBuilding::AnimReward() {
  if (listReward.empty()) {
    buildingUIBase->UpdateSlider(currentFragment);
    co_return;
  }
  int shown = currentFragment;
  // The loop runs over a copy, since listReward may be refilled while the routine waits. If rows
  // needing 10 and 20 were completed from 4 fragments, the bar goes from 4 to 10, then from 0 to
  // 20.
  for (const BattlePassRewardData& row : std::vector(listReward)) {
    buildingUIBase->SetUpProgressSlider(row.FragmentRequire(), shown);
    buildingUIBase->UpdateSlider(row.FragmentRequire());
    shown = 0;
    co_await Seconds(kOrderInterval);
  }
  // Moves on to the order now in the record; when none is left, CheckData has hidden the bar.
  if (CheckData()) UpdateUI();
  ShowContent();
}

void SchoolBuilding::ShowContent() {
  Log("----> call show content");
  buildingUIBase->UpdateNotification();
  StartRoutine(IShowContent());
}

void BuildingSchoolNotification::OnEnable() {
  MessageBus::Subscribe(MessageBusType::UPDATE_BATLLE_PASS, this, &BuildingSchoolNotification::CheckNotification);
  // Catches up on changes announced while this was not subscribed.
  CheckNotification();
}

void BuildingSchoolNotification::OnDisable() {
  MessageBus::Unsubscribe(MessageBusType::UPDATE_BATLLE_PASS, {this, &BuildingSchoolNotification::CheckNotification});
}

// A VIP reward counts only once the VIP pass is bought: an order with just its normal reward
// claimed leaves the icon off until then. No completed orders also means off.
void BuildingSchoolNotification::CheckNotification() {
  const UserDataService& player = *UserDataService::Instance();
  const BattlePassData& pass = UserDataService::Instance()->GetBattlePassData();
  const bool waiting = std::ranges::any_of(pass.listOrderCompleted, [&](int order) {
    return !pass.IsNormalRewardClaimed(order) || (player.IsBattlePassVipBought() && !pass.IsVipRewardClaimed(order));
  });
  if (waiting) {
    TurnOnIcon();
  } else {
    TurnOffIcon();
  }
}
