/*
 * Plays a curve on an element's position, rotation, scale or text. PlayGUIAnimation stores the
 * starting pose and then chooses a driver: LateUpdate in frame mode, or the RunPasses routine.
 * Both feed the elapsed time to Apply, close each pass with ApplyPassEnd and the end event, and
 * finish in FinishPasses. Every pose is computed from the stored start and not from the previous
 * frame, so errors do not build up.
 */
#include "framework/screens/gui_animation.h"

#include <cmath>

#include "engine/ui/label.h"

using namespace engine;

namespace GFramework::GUI {

using enum GUIAnimType;

namespace {

constexpr float kStepSeconds = 0.02f;

}  // namespace

// Gives the field that a plain number sets for this type, or null for types that take a point, a
// label or nothing.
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
  // An option that is given overwrites the field, so it also holds for later plays that leave it
  // out.
  isReverseAnim = options.isReverseAnim.value_or(isReverseAnim);
  isResetPos = options.isResetPos.value_or(isResetPos);
  isPlayCoroutine = options.isPlayCoroutine.value_or(isPlayCoroutine);
  // Duration reads the curve's last key, and also the first in routine mode, so a curve without a
  // span is turned away here.
  if (animType == None || animCurve.size() < 2) return;
  oPosition = GetObject().LocalPosition();
  oEulerAngles = GetObject().LocalEulerAngles();
  oScale = GetObject().LocalScale();
  // Must follow the capture of oPosition, which MoveOffset subtracts for a local target.
  move = MoveOffset();
  if (isPlayCoroutine) {
    animCoroutine.Stop();
    animCoroutine = StartRoutine(RunPasses());
    return;
  }
  // Frame mode: this frame shows the start, and LateUpdate steps it after everything else has moved.
  AnimationBeginEvent();
  if (animType == Gradient) return;
  // Loop starts at 1 too, but its count is never lowered, so it goes on until it is stopped.
  auPlayCount = playType == GUIAnimPlayType::Several ? loopCount : 1;
  auStartTime = World::Current().Time();
  auRunTime = 0;
  updateAnim = true;
  Apply(0);
}

void GUIAnimation::LateUpdate() {
  if (!updateAnim) return;
  auRunTime = float(World::Current().Time() - auStartTime);
  if (auRunTime < Duration()) return Apply(auRunTime);
  ApplyPassEnd();
  if (playType != GUIAnimPlayType::Loop) --auPlayCount;
  auRunTime = 0;
  auStartTime = World::Current().Time();
  AnimationEndEvent();
  if (auPlayCount > 0) {
    AnimationBeginEvent();
    return;
  }
  updateAnim = false;
  FinishPasses();
}

Vec3 GUIAnimation::MoveOffset() const {
  if (animType == MoveToWorldPos) return GetObject().InverseTransformPoint(moveTo);
  // From x = 100 to a target of 250 the offset is 150, so a curve value of 0.5 puts the element at
  // 175 and 1 on the target.
  if (animType == MoveToLocalPos) return moveTo - oPosition;
  return Vec3(animType == MoveHorizontal, animType == MoveVertical, 0) * moveDistance;
}

// Keys from 0.5 to 2 last 2 s in frame mode and 1.5 s in the routine.
float GUIAnimation::Duration() const { return animCurve.back().time - (isPlayCoroutine ? animCurve.front().time : 0); }

Routine GUIAnimation::RunPasses() {
  for (playCount = playType == GUIAnimPlayType::Several ? loopCount : 1; playCount > 0;) {
    AnimationBeginEvent();
    if (animType == Gradient) co_return;
    const double start = World::Current().Time();
    float runTime = 0;
    do {
      Apply(runTime);
      co_await Seconds(kStepSeconds);
      // Read from the clock instead of adding up steps, so late wake-ups do not stretch the pass.
      runTime = float(World::Current().Time() - start);
    } while (runTime < Duration());
    ApplyPassEnd();
    if (playType != GUIAnimPlayType::Loop) --playCount;
    AnimationEndEvent();
  }
  FinishPasses();
}

void GUIAnimation::FinishPasses() {
  // A blink gets its scale back even without isResetPos, since it may have ended at zero.
  if (isResetPos || animType == Blink) {
    // Relies on the four move types standing side by side in the enum.
    if (animType >= MoveHorizontal && animType <= MoveToLocalPos) GetObject().SetLocalPosition(oPosition);
    GetObject().SetLocalEulerAngles(oEulerAngles);
    GetObject().SetLocalScale(oScale);
  }
}

void GUIAnimation::Apply(float runTime) {
  // Reverse reads the curve from its end: 0.25 s into a 1 s pass it takes the value at 0.75 s.
  auCurveTime = isReverseAnim ? Duration() - runTime : runTime;
  const float value = Evaluate(animCurve, auCurveTime);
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
      // A value of 0 already gives zoomScale: with zoomScale 2, the values 0 and 0.5 give two and
      // three times the starting scale.
      return element.SetLocalScale(oScale * zoomScale * (1 + value));
    case Blink:
      // With a share of 0.5 and a 1 s pass, the element shows for the first half and is scaled to
      // zero for the second; reverse swaps the two.
      blinkScale = runTime < Duration() * showingPercent ? 1.f : 0.f;
      return element.SetLocalScale(oScale * (isReverseAnim ? 1 - blinkScale : blinkScale));
    default:
      return Scroll(value);
  }
}

void GUIAnimation::ApplyPassEnd() {
  if (animType == Blink) return GetObject().SetLocalScale(isReverseAnim ? Vec3(0) : oScale);
  // Sets the exact end number, whatever value the curve's last key has.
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

// Works for either driver, and raises no event when neither is running. FinishPasses is not
// called, so the element stays at the end pose even with isResetPos.
void GUIAnimation::ForceEndAnim() {
  if (animCoroutine.IsRunning()) {
    animCoroutine.Stop();
    playCount = 0;
  } else if (std::exchange(updateAnim, false)) {
    auPlayCount = 0;
  } else {
    return;
  }
  // Raised before the final pose is set; a pass that runs out by itself does the reverse.
  AnimationEndEvent();
  ApplyPassEnd();
  if (animType == Blink) GetObject().SetLocalScale(oScale);
}

}  // namespace GFramework::GUI
