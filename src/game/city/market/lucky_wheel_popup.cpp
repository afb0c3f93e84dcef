/*
 * Runs a weighted prize wheel and the popup around it. A spin first draws its piece and then turns
 * the wheel to it, so the motion shows a result that is already fixed. The popup runs the spin
 * callback, starts the turn, journals the prize and saves; when the turn ends the wheel calls
 * back, and the popup drops the journal entry and hands over the reward. isSpinning and
 * landingPiece hold from the start of a turn until its piece is paid, and the popup's buttons stay
 * hidden meanwhile.
 */
#include "game/city/market/lucky_wheel_popup.h"

#include <cmath>

#include "engine/random.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/audio/audio_controller.h"
#include "framework/screens/gui_manager.h"
#include "framework/services/ads_manager.h"
#include "game/analytics/fire_event_manager.h"
#include "game/art/kit.h"
#include "game/config/game_config_manager.h"
#include "game/constants/sound_name.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/screens/rewarded_advert.h"
#include "game/rewards/collect_reward_manager.h"
#include "game/rewards/grant_journal.h"
#include "game/rewards/reward_icon_config.h"

using namespace engine;

namespace {

constexpr float kDegreesPerSecond = 720;
constexpr float kEndDelay = 1;
constexpr float kSliderSeconds = 0.15f;

float WrapAngle(float degrees) {
  // std::fmod keeps the sign of its input, hence the second step: -450 becomes -90 and then 270.
  const float wrapped = std::fmod(degrees, 360.f);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

void MarketLuckyWheelItem::PlayIdleAnim() { ResetAnim(); }

void MarketLuckyWheelItem::PlaySlectedAnim() {
  ResetAnim();
  glow->SetActive(true);
  // One loop lasts 0.36 s, so three take 1.08 s, just over the kEndDelay after which the popup
  // claims the reward and closes.
  Tween().Sequence().Append(Tween().Scale(1.18f, 0.18f).Ease(Ease::OutBack)).Append(Tween().Scale(1, 0.18f)).Loops(3);
}

void MarketLuckyWheelItem::ResetAnim() {
  // Running tweens go first, since one left alive would write its own scale over the 1 set below.
  Tween().KillAll();
  GetObject().SetLocalScale(1);
  glow->SetActive(false);
}

float MarketLuckyWheel::PieceAngle() const {
  const int pieces = int(marketLuckyWheelItemSOs.size());
  return pieces > 0 ? 360.f / float(pieces) : 0.f;
}

void MarketLuckyWheel::CalculateWeightsAndIndices() {
  weights = AccumulatedWeights(marketLuckyWheelItemSOs);
  // The last running total is the sum of the weights. The loop below reads both lists with one
  // index, so weights must hold an entry for each piece.
  accumulatedWeight = weights.empty() ? 0 : weights.back();
  for (int i = 0; i < int(marketLuckyWheelItemSOs.size()); ++i) {
    marketLuckyWheelItemSOs[i].Index = i;
    marketLuckyWheelItemSOs[i].weight = weights[i];
  }
}

int MarketLuckyWheel::GetRandomPieceIndex() {
  // Covers a draw that comes before Start has filled the table.
  if (weights.empty()) CalculateWeightsAndIndices();
  return PieceForDraw(weights, Random::Game().NextDouble());
}

void MarketLuckyWheel::ResetItemStatus() {
  for (const Ref<MarketLuckyWheelItem>& item : listItem) {
    if (item) item->PlayIdleAnim();
  }
}

void MarketLuckyWheel::Spin() {
  // isSpinning stays true through the pause after the stop, so a second spin cannot begin before
  // the first is paid.
  if (isSpinning || marketLuckyWheelItemSOs.empty()) return;
  isSpinning = true;
  OnStartSpin();
  ResetItemStatus();
  const int index = GetRandomPieceIndex();
  // The random value only feeds the angle; the prize is already settled by index.
  const float landing = LandingAngle(index, int(marketLuckyWheelItemSOs.size()), Random::Game().Value());
  const float total = landing + spinDuration * kDegreesPerSecond;
  // Ticks are counted from where the wheel stands now, not from the angles left by the turn
  // before.
  previousAngle = currentAngle = WrapAngle(wheelTrans->LocalEulerAngles().z);
  isIndicatorOnTheLine = false;
  landingPiece = index;
  Tween(*wheelTrans)
      .LocalRotate({0, 0, -total}, spinDuration, RotateMode::EveryTurn)
      .Ease(Ease::InOutQuart)
      .OnComplete([this, index] { EndSpin(index); });
}

// landingPiece stays set until payment, so this also covers the pause after the wheel has stopped.
// The tween is killed first so that its completion cannot run EndSpin for a turn settled here, and
// the state is cleared before the callback, which therefore finds the wheel idle.
void MarketLuckyWheel::OnDisable() {
  if (!isSpinning || landingPiece < 0) return;
  Tween(*wheelTrans).KillAll();
  const MarketLuckyWheelItemSO piece = marketLuckyWheelItemSOs[std::exchange(landingPiece, -1)];
  const auto end = std::exchange(OnEndSpin, nullptr);
  OnStartSpin = nullptr;
  isSpinning = false;
  end(piece);
}

void MarketLuckyWheel::Update() {
  if (!isSpinning) return;
  // A step of at least half a piece flips the flag, and only the flip back to false sounds. With 8
  // pieces, the first 22.5 degrees pass silently and the next 22.5 click.
  if (std::abs(previousAngle - currentAngle) >= PieceAngle() * 0.5f) {
    if (isIndicatorOnTheLine) AudioController::PlaySFX(SoundName::LuckyWheel_Spininng);
    isIndicatorOnTheLine = !isIndicatorOnTheLine;
    previousAngle = currentAngle;
  }
  currentAngle = WrapAngle(wheelTrans->LocalEulerAngles().z);
}

void MarketLuckyWheel::EndSpin(int index) {
  const MarketLuckyWheelItemSO piece = marketLuckyWheelItemSOs[index];
  Log("---> reward {0}: {1} ", piece.ItemName, piece.RewardAmount);
  AudioController::PlaySFX(SoundName::LuckyWheel_Stop);
  // A piece without an entry in listItem still pays; it only goes without the animation.
  if (index < int(listItem.size()) && listItem[index]) listItem[index]->PlaySlectedAnim();
  After(kEndDelay, [this, piece] {
    landingPiece = -1;
    // The handler serves one turn: it is taken out here, and the popup's Spin sets it again.
    const auto end = std::exchange(OnEndSpin, nullptr);
    OnStartSpin = nullptr;
    isSpinning = false;
    end(piece);
  });
}

bool LuckyWheelPopup::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  AudioController::PlaySFX(SoundName::sound_popup);
  // Must come before the two refreshes below: one compares the counts stored here, the other
  // divides them.
  UpdateData();
  RefreshSpinButton();
  UnlockButton(true);
  UpdateSlider();
  AudioController::PlaySFX(SoundName::LuckyWheel_Appear);
  return GUIBase::Show(parameter);
}

void LuckyWheelPopup::OnBackKeyAndroid() {
  // The close button is hidden during a spin or an advert, which blocks the back key as well.
  if (ButtonClose->ActiveSelf()) OnCloseClicked();
}

void LuckyWheelPopup::HideGUIQueue() { GUIManagerBase::Instance()->HideGUIQueue(GUIName::GUI_LuckyWheelPopupHandler); }

void LuckyWheelPopup::UpdateData() {
  // At least 1, because UpdateSlider divides by it.
  maxFragment = data.GetMaxFragment ? std::max(1, data.GetMaxFragment()) : 1;
  currentFragment = data.GetCurrentFragment ? data.GetCurrentFragment() : 0;
}

bool LuckyWheelPopup::CheckIsFirstTimeOpen() const { return !UserDataService::Instance()->IsLuckySpinShowed(); }

void LuckyWheelPopup::RefreshSpinButton() {
  isFree = currentFragment >= maxFragment || CheckIsFirstTimeOpen();
  SpinNormalButton->SetActive(isFree);
  SpinAdsButton->SetActive(!isFree);
}

void LuckyWheelPopup::UnlockButton(bool unlocked) {
  ButtonGroup->SetActive(unlocked);
  ButtonClose->SetActive(unlocked);
}

void LuckyWheelPopup::UpdateSlider() {
  // Copied so that the label, written when the tween ends, shows the pair this call aimed at. With
  // 15 of 20 the slider moves to 0.75 and the text then reads 15/20.
  const int current = currentFragment;
  const int target = maxFragment;
  Tween(*ProgressSlider)
      .Value([slider = ProgressSlider] { return slider ? slider->Value() : 0.f; }, float(current) / float(target),
             kSliderSeconds,
             [slider = ProgressSlider](float value) {
               if (slider) slider->SetValue(value);
             })
      .Ease(Ease::Linear)
      .OnComplete([this, current, target] { ProgressTxt->SetText(fmt::format("{0}/{1}", current, target)); });
}

void LuckyWheelPopup::SpinNormal() {
  if (!isFree || marketLuckyWheel->IsSpinning()) return;
  if (CheckIsFirstTimeOpen()) {
    UserDataService::Instance()->SetIsLuckySpinShowed(true);
    FireEventManager::SpinFreeFirstTime();
  }
  UnlockButton(false);
  // Sent before Spin, whose OnSpinCallBack could change the order reported here.
  FireEventManager::SpinLuckyWheelFree(data.CurrentOrder ? data.CurrentOrder() : 1);
  Spin();
}

void LuckyWheelPopup::SpinAds() {
  if (marketLuckyWheel->IsSpinning()) return;
  UnlockButton(false);
  FireEventManager::SpinLuckyWheelAds();
  // Set before the advert is requested: an answer arriving within that call clears it, and
  // IWaitAdvert then leaves the buttons alone.
  waitingAdvert = true;
  WatchRewardedAdvert("luckywheel", {this, &LuckyWheelPopup::OnSuccesVideoAdsReward});
  StartRoutine(IWaitAdvert());
}

Routine LuckyWheelPopup::IWaitAdvert() {
  AdsManager& ads = *AdsManager::Instance();
  while (waitingAdvert && !ads.AdsShowing()) co_await NextFrame();
  while (waitingAdvert && ads.AdsShowing()) co_await NextFrame();
  // A reward that was earned arrives within these frames.
  co_await NextFrame();
  co_await NextFrame();
  // If the flag is already down, the answer has come and has dealt with the buttons itself.
  if (!std::exchange(waitingAdvert, false)) co_return;
  UnlockButton(true);
}

void LuckyWheelPopup::OnSuccesVideoAdsReward(bool isSuccess) {
  waitingAdvert = false;
  if (isSuccess) {
    // The buttons stay hidden here; EndSpinCallBack brings them back.
    Spin();
  } else {
    UnlockButton(true);
  }
}

void LuckyWheelPopup::Spin() {
  data.OnSpinCallBack();
  marketLuckyWheel->OnEndSpin = {this, &LuckyWheelPopup::EndSpinCallBack};
  marketLuckyWheel->Spin();
  // The turn's prize is decided as it starts: it is stored with the spin it costs, and the stop pays it in.
  if (const MarketLuckyWheelItemSO* piece = marketLuckyWheel->LandingPiece()) {
    journalEntry = GrantJournal::Instance()->Add(piece->ItemID, piece->RewardAmount);
  }
  UserDataService::Instance()->Save(/*force=*/true);
  // Read again because OnSpinCallBack may have moved the fragments; the free or advert choice
  // waits for EndSpinCallBack.
  UpdateData();
  UpdateSlider();
  MessageBus::Annouce(messageUpdate);
}

void LuckyWheelPopup::EndSpinCallBack(const MarketLuckyWheelItemSO& piece) {
  RefreshSpinButton();
  UnlockButton(true);
  ClaimReward(piece);
}

void LuckyWheelPopup::ClaimReward(const MarketLuckyWheelItemSO& piece) {
  // The exchange leaves 0 behind, so an old entry number is not used for a later turn.
  GrantJournal::Instance()->Remove(std::exchange(journalEntry, 0));
  CollectRewardManager::Instance()->CollectReward(piece.ItemID, piece.RewardAmount);
  HideGUIQueue();
}

void BuildLuckyWheelPopup(LuckyWheelPopup& screen) {
  const ui::Popup popup(screen, {.title = "Lucky Wheel", .ribbon = theme::Gold, .size = {1040, 1380}});
  screen.ButtonClose = popup.CloseButton(ON_CLICK(screen, OnCloseClicked));

  constexpr float kWheelSize = 700;
  const ui::Node stand = ui::Box(popup, kWheelSize, kWheelSize).At(0, 150);
  ui::Shine(stand, kWheelSize * 1.35f, theme::Gold.light).Alpha(0.8f);
  const ui::Node wheel = ui::Image(stand, "kit/wheel", kWheelSize, kWheelSize);
  // The component sits on the stand, and only the wheel image is turned, so the hub and pointer
  // keep still.
  auto& spinner = stand.Add<MarketLuckyWheel>();
  spinner.wheelTrans = wheel;
  // A copy, so the indices and weights written by CalculateWeightsAndIndices stay out of the
  // shared config.
  spinner.marketLuckyWheelItemSOs = GameConfigManager::Instance()->LuckyWheelTargetConfig->marketLuckyWheelItemSOs;
  const float piece = 360.f / float(spinner.marketLuckyWheelItemSOs.size());
  for (int k = 0; k < int(spinner.marketLuckyWheelItemSOs.size()); ++k) {
    const MarketLuckyWheelItemSO& reward = spinner.marketLuckyWheelItemSOs[k];
    // Piece k is turned clockwise from the top, so that the pointer meets it when the wheel has turned back by as much.
    const ui::Node arm = ui::Box(wheel, 10, 10).Rotate(-float(k) * piece);
    // The arm turns about the wheel's centre and carries its slot 210 out. With 8 pieces, k = 2
    // gives -90 degrees, a quarter turn clockwise from the top.
    const ui::Node slot = ui::Box(arm, 150, 190).At(0, 210);
    auto& item = slot.Add<MarketLuckyWheelItem>();
    item.glow = ui::Image(slot, "kit/glow", 230, 230).Tint(theme::kWhite).Hidden();
    ui::Icon(slot, RewardSprite(reward.ItemID), 110).At(0, 16);
    ui::Text(slot, fmt::format("x{0}", reward.RewardAmount), 44).At(0, -62);
    // Pushed in config order, since EndSpin uses one index for both lists.
    spinner.listItem.push_back(item);
  }
  ui::Icon(stand, "kit/wheel_hub", 150);
  ui::Icon(stand, "kit/wheel_pointer", 130).At(0, kWheelSize / 2 + 20);

  const ui::Node bar = ui::ProgressBar(popup, theme::Green, 700, 76).At(40, -330);
  ui::Icon(bar, "icons/cat", 110).At(anchor::kLeft, -40, 4);
  screen.ProgressSlider = bar;
  screen.ProgressTxt = bar;

  const ui::Node buttons = ui::Box(popup.Footer(), 600, 170);
  screen.ButtonGroup = buttons;
  // Both buttons share one box; RefreshSpinButton shows one of them at a time.
  screen.SpinNormalButton = ui::Button(buttons, "Spin", theme::Green, ON_CLICK(screen, SpinNormal)).Pulse();
  screen.SpinAdsButton = ui::AdvertButton(buttons, "Spin", theme::Green, ON_CLICK(screen, SpinAds));
  screen.marketLuckyWheel = spinner;
}
