// Creates one screen on its first show, runs its transitions and keeps its status.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "framework/screens/gui_base.h"

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace GFramework::GUI {

enum class GUIStatus { Invalid, Ready, Showing, Showed, Hiding, Hidden };
enum class GUIAnimationType { None, AnimationClip, Scripting };
enum class GUIAnimShowHide { Direct, MoveHorizontal, MoveVertical, RotateX, RotateY, RotateZ, Zoom };
enum class GUIHideAction { Disable, Destroy };

struct GUISettings {
  int sortingOrder = 0;
  // Whether the screen counts when the back key looks for the top one.
  bool processBackKey = true;
  GUIHideAction hideAction = GUIHideAction::Disable;
  GUIAnimationType guiAnimType = GUIAnimationType::None;
  // For Scripting: these move the canvas's direct children. A curve of fewer than two keys acts as Direct.
  GUIAnimShowHide showAnim = GUIAnimShowHide::Direct;
  GUIAnimShowHide hideAnim = GUIAnimShowHide::Direct;
  engine::Curve showCurve;
  engine::Curve hideCurve;
  // For AnimationClip: played on the screen's object, whose alpha is that of the whole screen.
  engine::ClipPtr showAnimClip;
  engine::ClipPtr hideAnimClip;
};

class GUIHandlerBase : public engine::Component {
 public:
  // `guiPrefabObj` fills an object that already is a canvas, and adds the view to it.
  GUIHandlerBase(std::string guiName, engine::Template guiPrefabObj, GUISettings settings);

  // `byItself`: the screen opens on its own, as a queued popup does when the one before it closes, rather than at
  // the player's touch. Such a screen, like any that opens in a frame without a touch or key, takes no touch in its
  // first half second, so that a finger on its way to what lay beneath does not land on it.
  bool Show(const GUIParameter& parameter = {}, bool byItself = false);
  void Hide();
  // Creates the screen when there is none.
  bool Init();

  GUIStatus Status() const { return status; }
  bool IsShowed() const { return status == GUIStatus::Showed; }
  // Showing or Showed.
  bool IsOpen() const { return status == GUIStatus::Showing || IsShowed(); }
  // Shown, and past the first half second in which a screen that opened by itself ignores touches.
  bool TakesTouches() const;
  template <class View = GUIBase>
  View* GetGUI() const {
    return dynamic_cast<View*>(gui.Get());
  }

  // The view's class name.
  const std::string guiName;
  const GUISettings settings;

  engine::Event<> onBeginShowing;
  engine::Event<> onEndShowing;
  engine::Event<> onBeginHidding;
  engine::Event<> onEndHidding;

 private:
  struct RestingElement {
    engine::Ref<engine::Object> element;
    engine::Vec3 oPosition;
    engine::Vec3 oEulerAngles;
    engine::Vec3 oScale;
  };

  engine::Object* InitExc();
  void BindView();
  // The screen's group, which takes its touches; nothing before the screen is built.
  engine::CanvasGroup* Group() const;
  void BeginShow(const GUIParameter& parameter, bool guarded);
  engine::Routine GuardFirstTouches();
  engine::Routine ShowTransition();
  engine::Routine HideTransition();
  engine::Routine Animate(bool showing);
  void PoseElements(GUIAnimShowHide kind, float value);
  void DestroyScreen();

  engine::Template guiPrefabObj;
  GUIStatus status = GUIStatus::Invalid;
  engine::Ref<engine::Object> guiObject;
  engine::Ref<GUIBase> gui;
  engine::Ref<engine::Canvas> guiCanvas;
  engine::Ref<engine::Animator> clipPlayer_;
  std::vector<RestingElement> resting_;
  engine::RoutineHandle showingGUI;
  engine::RoutineHandle hiddingGUI;
  engine::RoutineHandle touchGuard_;
};

// Every screen's handler: `using ResultScreenHandler = GUIHandler<ResultScreen>;`
template <class View>
class GUIHandler : public GUIHandlerBase {
 public:
  // `build` makes the look beneath the view's object and wires the view.
  GUIHandler(void (*build)(View&), GUISettings settings)
      : GUIHandlerBase(
            std::string(engine::TypeName<View>()), [build](engine::Object& screen) { build(screen.Add<View>()); },
            std::move(settings)) {}
};

}  // namespace GFramework::GUI

using GFramework::GUI::GUIHandler;
