/*
 * Runs the lucky cat's two popups and the sounds around them. The offer popup puts up the first
 * slot machine, follows it through events, and closes when the finish event arrives. The reward
 * popup shows what was won and hands a multiplier of 1 or 2 to its claim callback, at most once
 * per show; the payment itself is left to that callback. The music is lowered when the machine
 * appears and restored when the offer popup hides.
 */
#include "game/offers/lucky_cat_popups.h"

#include "engine/ui/label.h"
#include "framework/audio/audio_controller.h"
#include "framework/screens/gui_manager.h"
#include "game/analytics/fire_event_manager.h"
#include "game/constants/constants.h"
#include "game/constants/sound_name.h"
#include "game/offers/cat_slot_machine.h"
#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/screens/rewarded_advert.h"

using namespace engine;

void LuckyCatOffer_Popup::OnEnable() {
  slotMachineEventSO_FinishSpin.AddListener(this, &LuckyCatOffer_Popup::MachineCallBack);
  slotMachineEvent_SpinAgain.AddListener(this, &LuckyCatOffer_Popup::Refresh);
  slotMachineEventSO_Spin.AddListener(this, &LuckyCatOffer_Popup::OnSpin);
}

// Must mirror OnEnable pair for pair; a listener left behind would still be called while the popup
// is disabled, and enabling it again would add another.
void LuckyCatOffer_Popup::OnDisable() {
  slotMachineEventSO_FinishSpin.RemoveListener({this, &LuckyCatOffer_Popup::MachineCallBack});
  slotMachineEvent_SpinAgain.RemoveListener({this, &LuckyCatOffer_Popup::Refresh});
  slotMachineEventSO_Spin.RemoveListener({this, &LuckyCatOffer_Popup::OnSpin});
}

bool LuckyCatOffer_Popup::Show(const GUIParameter& parameter) {
  // Cleared first, so that a popup shown again without data does not keep the close action of an
  // earlier show.
  data = {};
  TakeData(parameter, data);
  Refresh();
  return GUIBase::Show(parameter);
}

void LuckyCatOffer_Popup::Hide() {
  AudioController::Instance()->SetBGMVolume(AudioController::DefaultBGMVolume);
  GUIBase::Hide();
}

// The back key does not close the popup directly. It goes to the machine, which may spin, wait or
// leave; with no active machine it does nothing.
void LuckyCatOffer_Popup::OnBackKeyAndroid() {
  if (listSlotMachine.empty() || !listSlotMachine.front()) return;
  if (listSlotMachine.front()->IsActiveAndEnabled()) listSlotMachine.front()->OnBackKey();
}

// Serves both the first show and the spin-again event, so MeetLuckyCat fires for each of them.
// Only the first machine in the list is used.
void LuckyCatOffer_Popup::Refresh() {
  if (!listSlotMachine.empty() && listSlotMachine.front()) listSlotMachine.front()->SetActive(true);
  if (TapToSpin) TapToSpin->SetActive(true);
  FireEventManager::MeetLuckyCat();
}

void LuckyCatOffer_Popup::OnSpin() {
  if (TapToSpin) TapToSpin->SetActive(false);
}

// Order matters to listeners: the caller's close action runs first, then luckyCatOfferClose is
// raised, and the popup hides last.
void LuckyCatOffer_Popup::MachineCallBack() {
  // Taken first, so that the close action runs once even if closing raises the event again.
  const Callback close = std::exchange(data.CloseAction, {});
  if (close) close();
  luckyCatOfferClose.RaiseEvent();
  Hide();
}

bool LuckyCatRewardPopup::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  // Both are reset because the same popup may be shown again; a claimed left at true would block
  // the next reward.
  rewardMultyple = 1;
  claimed = false;
  const auto& reward = data.CatSlotMachineRewardSO;
  // CatInCar stands in for a missing reward: it matches none of the five pictures, so all stay
  // hidden. It also keeps the doubleUseful test below from reading rewardValue through a null
  // reward, since ExtraSlot can then only come from a real one.
  const CatSlotMachineSlotType type = reward ? reward->rewardType : CatSlotMachineSlotType::CatInCar;
  const auto show = [](const Ref<Object>& picture, bool on) {
    if (picture) picture->SetActive(on);
  };
  show(SortIconTrans, type == CatSlotMachineSlotType::Sort);
  show(ShuffleIconTrans, type == CatSlotMachineSlotType::Shuffle);
  show(JetpackIconTrans, type == CatSlotMachineSlotType::Jetpack);
  show(CoinIconTrans, type == CatSlotMachineSlotType::Coin);
  show(PackingIconTrans, type == CatSlotMachineSlotType::ExtraSlot);
  const bool legendary = reward && reward->rewardRarity == CatSlotMachineRewardRarity::Legendary;
  show(JackPootTrans, legendary);
  show(CongratTrans, !legendary);
  // Twice a won slot where only one can still open would pay the second for nothing.
  const bool doubleUseful =
      type != CatSlotMachineSlotType::ExtraSlot || ExtraSlotsThatCanOpen() >= 2 * reward->rewardValue;
  // For a won slot count of 1, at least 2 must still be able to open, or the button stays hidden.
  // For other symbols isCanDouble alone decides.
  show(X2RewardButtonTrans, reward && reward->isCanDouble && doubleUseful);
  if (reardCountTxt) reardCountTxt->SetText(fmt::format("x{}", reward ? reward->rewardValue : 0));
  return GUIBase::Show(parameter);
}

void LuckyCatRewardPopup::OnClaimClicked() { ClaimReward(); }

// The result arrives later, so claimed is tested again in the callback: a plain claim made in the
// meantime has already paid. A failed advert leaves the popup open with the multiplier at 1, and
// the plain claim still works.
void LuckyCatRewardPopup::OnClaimX2Clicked() {
  if (claimed) return;
  WatchRewardedAdvert(AdsPlacement::x2LuckyCatReward, {this, [this](bool success) {
                                                         if (!success || claimed) return;
                                                         FireEventManager::LuckyCatDoubleReward();
                                                         rewardMultyple = 2;
                                                         ClaimReward();
                                                       }});
}

void LuckyCatRewardPopup::ClaimReward() {
  // Marked as claimed before the callback runs, so a second press, or a claim made from inside the
  // callback, pays nothing more.
  if (std::exchange(claimed, true)) return;
  if (data.ClaimRewardCallBack) data.ClaimRewardCallBack(rewardMultyple);
  Hide();
}

void SlotMachineAppearCallBack::FuncCallBack() {
  AudioController::Instance()->SetBGMVolume(AudioController::FiftyPercentBGMVolume);
  AudioController::PlaySFX(SoundName::SlotMachine_Appear);
}

// Listens for the object's whole life, not just while enabled, so the reward is known by the time
// FuncCallBack runs. Removing first keeps the registration single.
SlotMachineCongratCallBack::SlotMachineCongratCallBack() {
  slotMachineEvent_Congrat.RemoveListener({this, &SlotMachineCongratCallBack::Congrat});
  slotMachineEvent_Congrat.AddListener(this, &SlotMachineCongratCallBack::Congrat);
}

SlotMachineCongratCallBack::~SlotMachineCongratCallBack() {
  slotMachineEvent_Congrat.RemoveListener({this, &SlotMachineCongratCallBack::Congrat});
}

void SlotMachineCongratCallBack::Congrat(std::shared_ptr<const CatSlotMachineRewardSO> won) { reward = std::move(won); }

// Silent until a reward has come through Congrat. The reward is kept afterwards, so another call
// plays the same rarity's sound until a new one replaces it.
void SlotMachineCongratCallBack::FuncCallBack() {
  if (!reward) return;
  switch (reward->rewardRarity) {
    case CatSlotMachineRewardRarity::Common:
      AudioController::PlaySFX(SoundName::SlotMachine_RandomReward);
      break;
    case CatSlotMachineRewardRarity::Rare:
      AudioController::PlaySFX(SoundName::SlotMachine_RareReward);
      break;
    case CatSlotMachineRewardRarity::Legendary:
      AudioController::PlaySFX(SoundName::SlotMachine_LegendaryReward);
      break;
  }
}
