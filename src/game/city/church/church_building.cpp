/*
 * Runs the church's orders: it loads the current one, opens the popup once it is full, pays the
 * reward and keeps the notification icon in step. The building gives the popup functions instead
 * of values, so the popup asks for the order and its fullness when it is shown. A claim calls back
 * into the building, collects the reward and then announces UPDATE_CHURCH_REWARD, which makes the
 * notification read the record again.
 */
#include "game/city/church/church_building.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/audio/audio_controller.h"
#include "framework/events/message_bus.h"
#include "framework/screens/gui_manager.h"
#include "game/analytics/fire_event_manager.h"
#include "game/art/kit.h"
#include "game/config/game_config_manager.h"
#include "game/constants/sound_name.h"
#include "game/player/user_data_service.h"
#include "game/rewards/collect_reward_manager.h"
#include "game/rewards/reward_icon_config.h"

using namespace engine;

std::any ChurchBuilding::GetContentDataShow() {
  // The popup may ask after the building is gone; the reference then tests false, and the answers
  // are an empty reward and "not full".
  const Ref<ChurchBuilding> self(*this);
  return ChurchRewardPopup::Data{
      .GetChurchRewardData = [self] { return self ? self->GetChurchRewardData() : ChurchRewardData{}; },
      .IsMaxProgress = [self] { return self && self->IsMaxProcess(); },
      .CallBack = {this, [this] { NextTargetProgress(); }},
  };
}

// Copies the order's state from the player record and finds the matching reward. Content() is
// dereferenced untested, so the building must be unlocked. The reward is kept as a plain pointer,
// so it has to be looked up again whenever currentOrder changes.
void ChurchBuilding::CheckData() {
  if (!churchRewardConfig) churchRewardConfig = GameConfigManager::Instance()->ChurchRewardConfig;
  currentFragment = Content()->contentFragment;
  currentOrder = Content()->contentOrder;
  churchRewardData = &churchRewardConfig->GetChurchRewardData(currentOrder);
  maxContentFragment = churchRewardData->FragmentRequire();
}

// The argument is ignored: even a forced call opens nothing until the order is full.
void ChurchBuilding::ShowContent(bool) {
  if (!IsMaxProcess()) return;
  Log("----> call show content");
  OpenContent();
}

void ChurchNotification::Start() {
  // Needed before the first check below, which turns the icon off while there is no config.
  churchRewardConfig = GameConfigManager::Instance()->ChurchRewardConfig;
  MessageBus::Subscribe(MessageBusType::UPDATE_CHURCH_REWARD, this, &ChurchNotification::CheckNotification);
  CheckNotification();
}

void ChurchNotification::OnDisable() {
  MessageBus::Unsubscribe(MessageBusType::UPDATE_CHURCH_REWARD, {this, &ChurchNotification::CheckNotification});
}

void ChurchNotification::CheckNotification() {
  const BuildDingData* buildingData = UserDataService::Instance()->GetBuildingDataByName("Church");
  // A church without a record has no order to measure, so the icon goes off.
  if (!buildingData || !churchRewardConfig) return TurnOffIcon();
  const int need = churchRewardConfig->GetChurchRewardData(buildingData->contentData.contentOrder).FragmentRequire();
  // Reaching the requirement is enough: with 10 needed, 10 fragments turn the icon on and 9 turn
  // it off.
  if (buildingData->contentData.contentFragment >= need) {
    TurnOnIcon();
  } else {
    TurnOffIcon();
  }
}

bool ChurchRewardPopup::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  AudioController::PlaySFX(SoundName::sound_popup);
  // Both functions may be unset; the popup then shows an empty reward that cannot be claimed.
  isMaxProgress = data.IsMaxProgress && data.IsMaxProgress();
  churchRewardData = data.GetChurchRewardData ? data.GetChurchRewardData() : ChurchRewardData{};
  const RewardType type = churchRewardData.Reward().RewardType();
  // A reward of type None has no sprite to ask for, so the icon keeps the one it has.
  if (type != RewardType::None) RewardIcon->SetSprite(RewardSprite(type));
  RewardCount->SetText(fmt::format("x{0}", churchRewardData.Reward().RewardValue()));
  // The claim message and button appear together, and the message about the next reward takes
  // their place while the order is still filling.
  MessClaim->SetActive(isMaxProgress);
  ClaimButton->SetActive(isMaxProgress);
  MessNextReward->SetActive(!isMaxProgress);
  return GUIBase::Show(parameter);
}

void ChurchRewardPopup::OnClaimClicked() {
  // A full order is claimed once: the button goes with the first tap.
  if (!std::exchange(isMaxProgress, false)) return;
  ClaimButton->SetActive(false);
  // The order moves on first, so that the grant's save holds both.
  data.CallBack();
  // Pays from the popup's own copy, taken in Show, so the order shown is the one granted and
  // reported although the building has already been told to move on.
  ClaimReward();
  // Sent after the callback, so that listeners read the record once the order has been handled.
  MessageBus::Annouce(Message(MessageBusType::UPDATE_CHURCH_REWARD));
  HideGUIQueue();
}

void ChurchRewardPopup::ClaimReward() {
  const Reward& reward = churchRewardData.Reward();
  CollectRewardManager::Instance()->CollectReward(reward.RewardType(), reward.RewardValue());
  FireEventManager::ClaimChurReward(churchRewardData.Order());
}

void ChurchRewardPopup::HideGUIQueue() {
  GUIManagerBase::Instance()->HideGUIQueue(GUIName::GUI_ChurchRewardPopupHandler);
}

// Fills the references that Show and OnClaimClicked use, so it must run before either. The sprite
// and count set here are placeholders that Show replaces, and both messages are built because Show
// only switches between them.
void BuildChurchRewardPopup(ChurchRewardPopup& screen) {
  const ui::Popup popup(screen, {.title = "Church Reward", .ribbon = theme::Blue, .size = {920, 1160}, .cat = true});
  screen.CloseButton = popup.CloseButton(ON_CLICK(screen, OnCloseClicked));
  const ui::Node stage = ui::Box(popup, 500, 500).At(0, 150);
  ui::Shine(stage, 720, theme::Gold.light);
  ui::Sparkles(stage, 520);
  screen.RewardIcon = ui::Icon(stage, "icons/gift", 360).Bob(10, 2);
  screen.RewardCount = ui::Text(stage, "", 80).At(130, -170);
  screen.MessClaim =
      ui::CreamText(popup, "The order is full: your reward is ready!", 50).Size(760, 130).Wrap().At(0, -190);
  screen.MessNextReward = ui::CreamText(popup, "Win levels to bring cats to the church for this reward.", 50)
                              .Size(760, 130)
                              .Wrap()
                              .At(0, -330);
  screen.ClaimButton = popup.Button("Claim", theme::Green, ON_CLICK(screen, OnClaimClicked)).Pulse();
}
