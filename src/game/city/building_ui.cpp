/*
 * Shows a building's lock, progress, effects and popups, driven by the events of its BuildingBase.
 * While enabled, the view listens to four of them: an arriving fragment moves the bar one step
 * towards the target, a state change goes to showState, and the other two play the cat effect and
 * show the tutorial. A tap squashes the listed parts, then either explains the construction or
 * opens the content after a short delay. The view counts fragments for itself and only reads the
 * player record.
 */
#include "game/city/building_ui.h"

#include "engine/render/particles.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/audio/audio_controller.h"
#include "framework/screens/gui_manager.h"
#include "game/city/building_config.h"
#include "game/flow/screens/message_popup.h"
#include "game/player/user_data_service.h"

using namespace engine;

namespace {

constexpr float kContentDelay = 0.25f;

// The player has set off for a level: the town's sheets wait for the next visit.
bool IsLeavingTown() { return GUIManagerBase::Instance()->IsOpen(GUIName::GUI_Transition_ScreenHandler); }

// What the levels give a site: "red cars", "blue 4-seat cars", "green cats".
std::string FragmentsOf(ItemColor color, BuildingConfig::Type type) {
  std::string colour = EnumName(color);
  // The unsigned char parameter matters: tolower is undefined for a negative char other than EOF.
  std::ranges::transform(colour, colour.begin(), [](unsigned char c) { return std::tolower(c); });
  switch (type) {
    case BuildingConfig::Type::Cat:
      return colour + " cats";
    case BuildingConfig::Type::Car4Seat:
      return colour + " 4-seat cars";
    case BuildingConfig::Type::Car6Seat:
      return colour + " 6-seat cars";
    case BuildingConfig::Type::Car10Seat:
      return colour + " 10-seat cars";
    case BuildingConfig::Type::AllCar:
      // AllCar names no size, so it leaves the switch for the plain "cars" below.
      break;
  }
  return colour + " cars";
}

}  // namespace

// Nothing on the site says what builds it, so a tap on it while it is built says so.
void BuildingUIBase::ExplainConstruction() {
  const BuildingConfig& config = *buildingBase->buildingConfig;
  std::string title = config.Name();
  std::ranges::transform(title, title.begin(), [](unsigned char c) { return std::toupper(c); });
  GUIManagerBase::Instance()->ShowGUI(
      GUIName::GUI_MessagePopupHandler,
      MessagePopup::Data{
          .TitleId = title,
          .MessageId = fmt::format("The {} that leave your levels build the {}. Win levels to finish it!",
                                   FragmentsOf(config.unlockColor, config.unlockType), config.Name())});
}

// A missing building or record gives false before anything is dereferenced, so a tap on a locked
// site gets no construction message.
bool BuildingUIBase::IsUnderConstruction() const {
  const BuildDingData* record = buildingBase ? buildingBase->Data() : nullptr;
  return record && UserDataService::Instance()->IsBuildingUnlocked(buildingBase->buildingConfig->Name()) &&
         record->buildingState != BuildingState::State_Complete;
}

// The scale at this moment becomes the resting scale that every squash returns to. From 1 with a
// scaleAdd of -0.1, the press goes to 0.9 and back.
void CityElementClicked::OnEnable() {
  currentScale = GetObject().LocalScale();
  nextScale = currentScale + scaleAdd;
  isPlaying = false;
}

void CityElementClicked::OnDisable() {
  // The resting scale must be back before the next OnEnable, which would otherwise take a
  // half-squashed scale as the normal one. The flag is cleared here too, because a leftover true
  // would make OnMyPress ignore every later press.
  Tween().KillAll(/*complete=*/true);
  isPlaying = false;
  GetObject().SetLocalScale(currentScale);
}

void CityElementClicked::OnMyPress() {
  // A press during a squash is dropped rather than restarted, so quick taps or arrivals do not
  // pile up tweens.
  if (!IsActiveAndEnabled() || isPlaying) return;
  isPlaying = true;
  Tween().KillAll();
  Tween()
      .Sequence()
      .Append(Tween().Scale(nextScale, duration).Ease(Ease::Linear))
      .Append(Tween().Scale(currentScale, duration).Ease(Ease::Linear))
      .AppendCallback([this] { isPlaying = false; });
}

void BuildingSliderControl::OnEnable() {
  currentScale = GetObject().LocalScale();
  nextScale = currentScale + scaleAdd;
}

void BuildingSliderControl::SetUpProgressSlider(int maximum, int value) {
  // Set before UpdateSlider, whose completion prints it as the second number of the text.
  maxProgress = maximum;
  currentFragment = value;
  ProgressSlider->SetMaxValue(float(maximum));
  UpdateSlider(value);
}

// Slides the bar from wherever it stands to count, and changes the text only on arrival: a count
// of 3 with a maximum of 10 then reads "3/10". The running slide is killed first, or two tweens
// would pull the same value towards different ends.
void BuildingSliderControl::UpdateSlider(int count, Callback callback) {
  sliderTween.Kill();
  sliderTween = Tween(*ProgressSlider)
                    .Value([slider = ProgressSlider] { return slider ? slider->Value() : 0.f; }, float(count), duration,
                           [slider = ProgressSlider](float value) {
                             // The lambdas hold their own reference to the slider and test it at
                             // each step, so a slider that is gone is skipped.
                             if (slider) slider->SetValue(value);
                           })
                    .OnComplete([this, count, callback = std::move(callback)] {
                      ProgressTxt->SetText(fmt::format("{0}/{1}", count, maxProgress));
                      callback();
                    });
  // Only the squash is skipped when one is already running; the new slide above has started by
  // then.
  if (isPlaying) return;
  isPlaying = true;
  Tween()
      .Sequence()
      .Append(Tween().Scale(nextScale, duration).Ease(Ease::Linear))
      .Append(Tween().Scale(currentScale, duration).Ease(Ease::Linear))
      .AppendCallback([this] { isPlaying = false; });
}

void BuildingSliderControl::UpdateProgressIcon(const std::string& sprite) { ProgressIcon->SetSprite(sprite); }

void BuildingUIBase::OnEnable() {
  // The building must be assigned before the view is enabled, since without it nothing is
  // subscribed.
  if (!buildingBase) return;
  buildingBase->UpdateFragment.Add(this, &BuildingUIBase::UpdateCurrentFragment);
  buildingBase->UpdateState.Add(this, &BuildingUIBase::OnUpdateState);
  buildingBase->CatEnterCallBack.Add(this, &BuildingUIBase::CatEnterCallBack);
  buildingBase->ShowBuildingTutorial.Add(this, &BuildingUIBase::ShowBuildingTutorial);
}

void BuildingUIBase::OnDisable() {
  if (!buildingBase) return;
  buildingBase->UpdateFragment.Remove(this);
  buildingBase->UpdateState.Remove(this);
  buildingBase->CatEnterCallBack.Remove(this);
  buildingBase->ShowBuildingTutorial.Remove(this);
}

void BuildingUIBase::LockBuilding(int lockLevel) {
  BuildLockedTxt->SetText(fmt::format("Unlock at level {0}", lockLevel));
  HideProgress();
  BuildLockedTrans->SetActive(true);
  // A locked site is drawn with State_Unlocked, and false marks it as no new stage. showState is
  // optional, so it is tested before each call.
  if (showState) showState(BuildingState::State_Unlocked, false);
}

void BuildingUIBase::UnlockBuilding() {
  ShowProgress();
  BuildLockedTrans->SetActive(false);
}

void BuildingUIBase::SetUpProgressSlider(int maximum, int value) {
  maxProgress = maximum;
  currentFragment = value;
  buildingSliderControl->SetUpProgressSlider(maximum, value);
}

void BuildingUIBase::UpdateTargetFragment(int count) {
  // Kept here as well as in the slider control, because UpdateCurrentFragment compares against
  // this copy.
  targetFragment = count;
  buildingSliderControl->UpdateTargetFragment(count);
}

void BuildingUIBase::UpdateSlider(int count, Callback callback) {
  buildingSliderControl->UpdateSlider(count, std::move(callback));
}

void BuildingUIBase::UpdateCurrentFragment() {
  // One event is worth one fragment, and the target is the cap. From 4 with a target of 6, two
  // events bring the bar to 6 and a third does nothing, not even the squash.
  if (currentFragment >= targetFragment) return;
  OnMyPress();
  ++currentFragment;
  UpdateSlider(currentFragment);
}

void BuildingUIBase::OnUpdateState(const BuildingStateConfig& config, bool isNewState) {
  // Sound and haptic belong to a stage just reached. With false, the stage is still passed to
  // showState below, but silently.
  if (isNewState) {
    if (!config.SoundUnlockName.empty()) AudioController::PlaySFX(config.SoundUnlockName);
    AudioController::MediumHaptic();
  }
  if (showState) showState(config.state, isNewState);
}

void BuildingUIBase::CatEnterCallBack() {
  if (!effectCatEnter) return;
  // Particles of the previous cat are cleared and the object is made active before Play, so each
  // entry starts the effect afresh.
  effectCatEnter->Clear();
  effectCatEnter->GetObject().SetActive(true);
  effectCatEnter->Play();
}

void BuildingUIBase::ShowBuildingTutorial() {
  // Repeated events leave a tutorial that is already up alone; HideTutorial clears the flag so
  // that it can show again.
  if (!isTutorialShowing) ShowTutorial();
}

void BuildingUIBase::ShowTutorial() {
  isTutorialShowing = true;
  TutorialTrans->SetActive(true);
}

void BuildingUIBase::HideTutorial() {
  if (!isTutorialShowing) return;
  isTutorialShowing = false;
  TutorialTrans->SetActive(false);
}

void BuildingUIBase::UpdateNotification() {
  if (buildContentNotification) buildContentNotification->CheckNotification();
}

void BuildingUIBase::OnMyPress() {
  for (const Ref<CityElementClicked>& element : listImageEffect) {
    if (element) element->OnMyPress();
  }
}

void BuildingUIBase::ShowContent() {
  // Runs ahead of the checks, so each tap gets the squash even when no popup follows.
  OnMyPress();
  // With the transition screen open, a site under construction does not explain itself; the tap
  // goes on to the checks below.
  if (IsUnderConstruction() && !IsLeavingTown()) return ExplainConstruction();
  if (!buildingBase || !buildingBase->CanShowContent() || isContentShowing) {
    if (contentScreen == GUIName::GUI_LuckyWheelPopupHandler) Log("MarketBuildingUI ShowContent break");
    return;
  }
  HideTutorial();
  // Covers just the delay: a second tap within it would otherwise queue the popup twice. The
  // callback clears it before testing for departure, so an abandoned opening does not block the
  // next tap.
  isContentShowing = true;
  After(kContentDelay, [this] {
    isContentShowing = false;
    if (IsLeavingTown()) return;
    // The parameters are fetched now, not at the tap, so they match the building at the moment of
    // queueing.
    GUIManagerBase::Instance()->ShowGUIQueue(contentScreen, buildingBase->GetContentDataShow());
  });
}
