#include "framework/screens/gui_animation.h"

#include <cmath>

#include "engine/ui/label.h"

namespace GFramework::GUI {

using enum GUIAnimType;

float* GUIAnimation::AmountOf(GUIAnimType type) {
  if (type == MoveHorizontal || type == MoveVertical) return &moveDistance;
  if (type == RotateX || type == RotateY || type == RotateZ) return &rotAngle;
  if (type == Zoom) return &zoomScale;
  return type == Blink ? &showingPercent : nullptr;
}

void GUIAnimation::PlayGUIAnimation(GUIAnimType type, const std::variant<float, Vec3, Ref<Label>>& value,
                                    GUIAnimOptions options) {
  animType = type;
  if (AmountOf(type) && std::holds_alternative<float>(value)) {
    *AmountOf(type) = std::get<float>(value);
  } else if ((type == MoveToWorldPos || type == MoveToLocalPos) && std::holds_alternative<Vec3>(value)) {
    moveTo = std::get<Vec3>(value);
  } else if ((type == ScrollInt || type == ScrollFloat) && std::holds_alternative<Ref<Label>>(value)) {
    textBox = std::get<Ref<Label>>(value);
  } else {
    return;
  }
  PlayGUIAnimation(options);
}

void GUIAnimation::PlayGUIAnimation(GUIAnimOptions options) {
  isReverseAnim = options.isReverseAnim.value_or(isReverseAnim);
  isResetPos = options.isResetPos.value_or(isResetPos);
  isPlayCoroutine = options.isPlayCoroutine.value_or(isPlayCoroutine);
  if (animType == None || animCurve.size() < 2) return;
  oPosition = GetObject().LocalPosition();
  oEulerAngles = GetObject().LocalEulerAngles();
  oScale = GetObject().LocalScale();
  move = MoveOffset();
  animCoroutine.Stop();
  animCoroutine = StartRoutine(RunPasses());
}

Vec3 GUIAnimation::MoveOffset() const {
  if (animType == MoveToWorldPos) return GetObject().InverseTransformPoint(moveTo);
  if (animType == MoveToLocalPos) return moveTo - oPosition;
  return Vec3(animType == MoveHorizontal, animType == MoveVertical, 0) * moveDistance;
}

float GUIAnimation::Duration() const { return animCurve.back().time - (isPlayCoroutine ? animCurve.front().time : 0); }

Routine GUIAnimation::RunPasses() {
  for (int playCount = playType == GUIAnimPlayType::Several ? loopCount : 1; playCount > 0;) {
    AnimationBeginEvent();
    if (animType == Gradient) co_return;
    const double start = World::Current().Time();
    float runTime = 0;
    do {
      Apply(runTime);
      co_await Seconds(isPlayCoroutine ? 0.02f : 0);
      runTime = float(World::Current().Time() - start);
    } while (runTime < Duration());
    ApplyPassEnd();
    if (playType != GUIAnimPlayType::Loop) --playCount;
    AnimationEndEvent();
  }
  if (isResetPos || animType == Blink) {
    if (animType >= MoveHorizontal && animType <= MoveToLocalPos) GetObject().SetLocalPosition(oPosition);
    GetObject().SetLocalEulerAngles(oEulerAngles);
    GetObject().SetLocalScale(oScale);
  }
}

void GUIAnimation::Apply(float runTime) {
  const float value = Evaluate(animCurve, isReverseAnim ? Duration() - runTime : runTime);
  Object& element = GetObject();
  switch (animType) {
    case MoveHorizontal:
    case MoveVertical:
    case MoveToWorldPos:
    case MoveToLocalPos:
      return element.SetLocalPosition(oPosition + move * value);
    case RotateX:
    case RotateY:
    case RotateZ: {
      const Vec3 axis(animType == RotateX, animType == RotateY, animType == RotateZ);
      return element.SetLocalEulerAngles(oEulerAngles + axis * rotAngle * value);
    }
    case Zoom:
      return element.SetLocalScale(oScale * zoomScale * (1 + value));
    case Blink:
      return element.SetLocalScale((runTime < Duration() * showingPercent) != isReverseAnim ? oScale : Vec3(0));
    default:
      return Scroll(value);
  }
}

void GUIAnimation::ApplyPassEnd() {
  if (animType == Blink) return GetObject().SetLocalScale(isReverseAnim ? Vec3(0) : oScale);
  if (animType == ScrollInt || animType == ScrollFloat) return Scroll(isReverseAnim ? 0 : 1);
  Apply(Duration());
}

void GUIAnimation::Scroll(float value) {
  if (!textBox) return;
  // nearbyint rounds halves to even.
  const double whole = std::nearbyint(std::lerp(double(fromInt), double(toInt), double(value)));
  textBox->SetText(animType == ScrollInt ? fmt::format("{}", std::int64_t(whole))
                                         : fmt::format("{}", std::lerp(fromFloat, toFloat, value)));
}

void GUIAnimation::ForceEndAnim() {
  if (!animCoroutine.IsRunning()) return;
  animCoroutine.Stop();
  AnimationEndEvent();
  ApplyPassEnd();
  if (animType == Blink) GetObject().SetLocalScale(oScale);
}

}  // namespace GFramework::GUI
