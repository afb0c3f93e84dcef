/*
 * Builds a screen from its template and takes it through showing, shown, hiding and hidden. Show
 * creates the screen if needed, sets up the view and starts the show transition; Hide plays the
 * other one and then disables or destroys the screen. The status is the shared state that holds
 * this together. View code and listeners run in the midst of these steps and may show or hide the
 * screen again, so the status is set before they are called and tested again afterwards.
 */
#include "framework/screens/gui_handler.h"

#include "engine/animation/animator.h"
#include "engine/ports/device.h"
#include "engine/ports/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/device/screen_fit.h"
#include "framework/screens/gui_animation.h"

using namespace engine;

namespace GFramework::GUI {
namespace {

constexpr float kStepSeconds = 0.02f;
constexpr float kDestroyDelay = 0.2f;
constexpr float kFirstTouchGuard = 0.5f;

// A touch that begins or ends, or a key, in this frame: what the player did may have asked for the screen.
bool PlayerActedThisFrame() {
  const Input& input = World::Current().input;
  return input.touch.began || input.touch.ended || input.backPressed || input.enterPressed;
}

Object& RootGUI() {
  World& world = World::Current();
  // The root is found by name and kept across scene loads, so screens share one parent.
  Object* rootGUI = world.FindRoot("GUIRoot");
  if (!rootGUI) rootGUI = &world.Create("GUIRoot");
  rootGUI->DontDestroyOnLoad();
  return *rootGUI;
}

}  // namespace

GUIHandlerBase::GUIHandlerBase(std::string guiName, Template guiPrefabObj, GUISettings settings)
    : guiName(std::move(guiName)), settings(std::move(settings)), guiPrefabObj(std::move(guiPrefabObj)) {}

Object* GUIHandlerBase::InitExc() {
  try {
    return &RootGUI().AddChild(guiName, [this](Object& screen) {
      guiCanvas = screen.Add<Canvas>(settings.sortingOrder);
      screen.Add<CanvasHelper>();
      screen.Add<CanvasGroup>();
      clipPlayer_ = screen.Add<Animator>();
      for (const ClipPtr& clip : {settings.showAnimClip, settings.hideAnimClip}) {
        if (clip) clipPlayer_->AddState(clip);
      }
      // The template builds its content after the canvas, group and animator are in place, and
      // only then can the view be looked up.
      guiPrefabObj(screen);
      gui = screen.GetInChildren<GUIBase>();
      BindView();
    });
  } catch (const AssetError&) {
    // Asset errors go on to the caller. Other exceptions are logged and become null, which makes
    // Init and Show return false.
    throw;
  } catch (const std::exception& error) {
    Log("Init GUI panel - Init {}Handler Exception - {}", guiName, error.what());
    return nullptr;
  }
}

void GUIHandlerBase::BindView() {
  gui->handler = this;
  onBeginShowing.Add(gui.Get(), &GUIBase::OnBeginShowing);
  onEndShowing.Add(gui.Get(), &GUIBase::OnEndShowing);
  onBeginHidding.Add(gui.Get(), &GUIBase::OnBeginHidding);
  onEndHidding.Add(gui.Get(), &GUIBase::OnEndHidding);
}

bool GUIHandlerBase::Init() {
  // The view is tested as well as the status, because the screen may have been destroyed from
  // elsewhere; then it is built anew.
  if (status != GUIStatus::Invalid && gui) return true;
  status = GUIStatus::Invalid;
  guiObject = InitExc();
  if (!guiObject) return false;
  status = GUIStatus::Ready;
  resting_.clear();
  for (const auto& child : guiObject->Children()) {
    // Recorded straight after building, before a transition moves anything, as PoseElements
    // measures each pose from this layout.
    resting_.push_back({*child, child->LocalPosition(), child->LocalEulerAngles(), child->LocalScale()});
  }
  return true;
}

bool GUIHandlerBase::Show(const GUIParameter& parameter, bool byItself) {
  // The screen may still be waiting out its destroy delay. It is destroyed now, so that the new
  // show starts with a fresh one.
  if (status == GUIStatus::Hidden && settings.hideAction == GUIHideAction::Destroy) DestroyScreen();
  if (!Init()) {
    Log("Invalid status!");
    return false;
  }
  // The view's own Show ends by calling back here and stops at this line, as the status was set
  // before BeginShow. A parameter given to an open screen does not reach its view.
  if (IsOpen()) return true;
  // Otherwise the earlier hide would go on and disable or destroy the screen that is being shown.
  hiddingGUI.Stop();
  // A screen that no player input in this frame can have asked for ignores touches at first, so a
  // tap meant for what lay beneath does not hit it.
  const bool guarded = byItself || !PlayerActedThisFrame();
  if (settings.guiAnimType == GUIAnimationType::None) {
    status = GUIStatus::Showed;
    BeginShow(parameter, guarded);
    // The view may have closed itself during BeginShow.
    if (IsShowed()) onEndShowing();
    return true;
  }
  status = GUIStatus::Showing;
  BeginShow(parameter, guarded);
  // The view may have closed itself at once.
  if (status == GUIStatus::Showing) showingGUI = StartRoutine(ShowTransition());
  return true;
}

void GUIHandlerBase::BeginShow(const GUIParameter& parameter, bool guarded) {
  // A flag left from an earlier close would keep HideTransition from calling the view's Hide.
  gui->selfHide = false;
  if (CanvasGroup* group = Group()) group->interactable = !guarded;
  // An older guard would end too early and let touches in before the new half second is over.
  touchGuard_.Stop();
  if (guarded) touchGuard_ = StartRoutine(GuardFirstTouches());
  guiObject->SetActive(true);
  gui->Show(parameter);
  // If the view closed itself while being set up, no begin event is raised and no animation
  // starts.
  if (!IsOpen()) return;
  onBeginShowing();
  guiObject->ForEachInChildren<GUIAnimation>([](GUIAnimation& animation) {
    if (animation.autoPlay && animation.IsActiveAndEnabled()) animation.PlayGUIAnimation();
  });
}

CanvasGroup* GUIHandlerBase::Group() const { return guiObject ? guiObject->Get<CanvasGroup>() : nullptr; }

bool GUIHandlerBase::TakesTouches() const {
  const CanvasGroup* group = Group();
  return IsShowed() && group && group->interactable;
}

// Touches still stop at the screen meanwhile, and do nothing.
Routine GUIHandlerBase::GuardFirstTouches() {
  co_await Seconds(kFirstTouchGuard);
  // Looked up again after the wait, since the screen may have been destroyed or begun to close.
  if (CanvasGroup* group = Group(); group && IsOpen()) group->interactable = true;
}

Routine GUIHandlerBase::ShowTransition() {
  co_await Animate(/*showing=*/true);
  status = GUIStatus::Showed;
  onEndShowing();
}

void GUIHandlerBase::Hide() {
  // Makes a repeated hide harmless, including the one that comes back from the view's Hide in
  // HideTransition.
  if (!guiObject || status == GUIStatus::Hiding || status == GUIStatus::Hidden) return;
  // Both transitions pose the same elements, so the show must stop before the hide starts.
  showingGUI.Stop();
  touchGuard_.Stop();
  status = GUIStatus::Hiding;
  // A closing screen takes no more taps, so that nothing is claimed or paid twice.
  if (CanvasGroup* group = Group()) group->interactable = false;
  onBeginHidding();
  // A listener may have shown the screen again, and then there is nothing left to hide.
  if (status != GUIStatus::Hiding) return;
  // Without a transition the routine ends inside this call, and a listener may have started the next one by then.
  const RoutineHandle hiding = StartRoutine(HideTransition());
  if (hiding.IsRunning()) hiddingGUI = hiding;
}

Routine GUIHandlerBase::HideTransition() {
  co_await Animate(/*showing=*/false);
  // Each of these runs the view's own code, which may show the screen again.
  onEndHidding();
  if (status != GUIStatus::Hiding) co_return;
  guiObject->ForEachInChildren<GUIAnimation>([](GUIAnimation& animation) { animation.ForceEndAnim(); });
  // Closed by others, the view has not yet run its own Hide, so it runs here. Its call back to the
  // handler returns at once, as the status is Hiding.
  if (!gui->selfHide) gui->Hide();
  if (status != GUIStatus::Hiding) co_return;
  status = GUIStatus::Hidden;
  guiObject->SetActive(false);
  // Disable keeps the screen for the next show. Otherwise it is destroyed after 0.2 s, unless a
  // new show stops this routine first.
  if (settings.hideAction == GUIHideAction::Disable || status != GUIStatus::Hidden) co_return;
  co_await Seconds(kDestroyDelay);
  DestroyScreen();
}

void GUIHandlerBase::DestroyScreen() {
  // Invalid makes the next Init build a new screen.
  status = GUIStatus::Invalid;
  if (guiObject) guiObject->DestroyImmediate();
}

Routine GUIHandlerBase::Animate(bool showing) {
  if (settings.guiAnimType == GUIAnimationType::AnimationClip) {
    const ClipPtr& clip = showing ? settings.showAnimClip : settings.hideAnimClip;
    if (!clip) co_return;
    clipPlayer_->Play(clip->name);
    co_await Seconds(clip->length);
    co_return;
  }

  const GUIAnimShowHide kind = showing ? settings.showAnim : settings.hideAnim;
  const Curve& curve = showing ? settings.showCurve : settings.hideCurve;
  const bool moves = settings.guiAnimType == GUIAnimationType::Scripting && kind != GUIAnimShowHide::Direct;
  // Without a span there is nothing to play. If children were added or removed since Init, the
  // recorded layout no longer fits, and the transition is skipped.
  if (!moves || curve.size() < 2 || guiObject->ChildCount() != int(resting_.size())) co_return;
  const double start = World::Current().Time();
  // Keys at 0 and 0.3 play for 0.3 s, in about 15 steps of 0.02 s.
  for (float runTime = 0; runTime < curve.back().time - curve.front().time;) {
    PoseElements(kind, Evaluate(curve, runTime));
    co_await Seconds(kStepSeconds);
    runTime = float(World::Current().Time() - start);
  }
  // Puts the elements exactly at rest whatever the curve ends on, after a hide too, so the next
  // show finds them in place.
  PoseElements(GUIAnimShowHide::Direct, 0);
}

// Direct is the resting layout.
void GUIHandlerBase::PoseElements(GUIAnimShowHide kind, float value) {
  using enum GUIAnimShowHide;
  // A value of 1 is one whole screen away and -0.5 half a screen the other way; 0 is the resting
  // place.
  const Vec3 shift = Vec3(kind == MoveHorizontal, kind == MoveVertical, 0) * Vec3(Ports().device->ScreenSize(), 0);
  const Vec3 turn = Vec3(kind == RotateX, kind == RotateY, kind == RotateZ) * 90.f;
  for (const auto& [element, oPosition, oEulerAngles, oScale] : resting_) {
    if (!element) continue;
    element->SetLocalPosition(oPosition + shift * value);
    element->SetLocalEulerAngles(oEulerAngles + turn * value);
    // Zoom rests at 1 and vanishes at 0, while moves and turns rest at 0, so their curves run the
    // other way.
    element->SetLocalScale(kind == Zoom ? oScale * value : oScale);
  }
}

}  // namespace GFramework::GUI
