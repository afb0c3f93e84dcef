// A curve-driven animation of one element of a screen: a badge that slides in, a counter that rolls up.
#pragma once

#include <optional>
#include <variant>

#include "framework/prelude.h"

namespace engine {
class Label;
}

namespace GFramework::GUI {

enum class GUIAnimType {
  None,
  MoveHorizontal,
  MoveVertical,
  MoveToWorldPos,
  MoveToLocalPos,
  RotateX,
  RotateY,
  RotateZ,
  Zoom,
  Blink,
  Gradient,
  ScrollInt,
  ScrollFloat,
};
enum class GUIAnimPlayType { Once, Several, Loop };

// What is left out stays as it is.
struct GUIAnimOptions {
  std::optional<bool> isReverseAnim;
  std::optional<bool> isResetPos;
  std::optional<bool> isPlayCoroutine;
};

class GUIAnimation : public engine::Component {
 public:
  // From where the element is now.
  void PlayGUIAnimation(GUIAnimOptions options = {});
  // `value` is the type's distance, angle, scale or share, its target point, or its label; another kind plays nothing.
  void PlayGUIAnimation(GUIAnimType type, const std::variant<float, engine::Vec3, engine::Ref<engine::Label>>& value,
                        GUIAnimOptions options = {});
  // Jumps to the end of a pass.
  void ForceEndAnim();

  void LateUpdate() override;

  // Started by the show transition of its screen.
  bool autoPlay = false;
  GUIAnimType animType = GUIAnimType::None;
  float moveDistance = 0;
  engine::Vec3 moveTo{0};
  float rotAngle = 0;
  float zoomScale = 1;
  // The visible share of a blink.
  float showingPercent = 0.5f;
  int fromInt = 0;
  int toInt = 0;
  float fromFloat = 0;
  float toFloat = 0;
  engine::Ref<engine::Label> textBox;
  engine::Curve animCurve;
  GUIAnimPlayType playType = GUIAnimPlayType::Once;
  int loopCount = 1;
  bool isReverseAnim = false;
  bool isResetPos = true;
  // Steps every 0.02 s in place of every frame.
  bool isPlayCoroutine = false;

  engine::Event<> AnimationBeginEvent;
  engine::Event<> AnimationEndEvent;

 private:
  float* AmountOf(GUIAnimType type);
  engine::Vec3 MoveOffset() const;
  float Duration() const;
  engine::Routine RunPasses();
  void FinishPasses();
  void Apply(float runTime);
  void ApplyPassEnd();
  void Scroll(float value);

  engine::RoutineHandle animCoroutine;
  engine::Vec3 oPosition{0};
  engine::Vec3 oEulerAngles{0};
  engine::Vec3 oScale{1};
  engine::Vec3 move{0};
  int playCount = 0;
  float blinkScale = 1;
  // Frame mode: stepped after every other update, on the time of the curve's last key.
  bool updateAnim = false;
  int auPlayCount = 0;
  double auStartTime = 0;
  float auRunTime = 0;
  float auCurveTime = 0;
};

}  // namespace GFramework::GUI
