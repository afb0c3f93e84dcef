/*
 * Keeps the press state of a control and turns it into a squash of its picture. SetPressed notes
 * the time and the squash of that moment, from which Squash computes the present value without any
 * update per frame.
 */
#include "engine/ui/control.h"

#include <cmath>

#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr Vec2 kSquashedScale{0.95f, 0.88f};
constexpr float kPressRate = 40;
constexpr float kReleaseRate = 12;
constexpr float kWobbleRate = 26;

}  // namespace

// 1 when fully pressed; it swings a little below 0 on the way back.
float Control::Squash() const {
  const auto elapsed = float(World::Current().Time() - changedAt_);
  if (pressed_) return glm::mix(1.f, squashAtChange_, std::exp(-kPressRate * elapsed));
  return elapsed > 1 ? 0 : squashAtChange_ * std::exp(-kReleaseRate * elapsed) * std::cos(kWobbleRate * elapsed);
}

void Control::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  // Must come before the two fields below change, as Squash() reads both; so a quick tap goes on
  // from where the picture is.
  squashAtChange_ = Squash();
  changedAt_ = World::Current().Time();
  pressed_ = pressed;
}

void Control::OnDisable() {
  pressed_ = false;
  squashAtChange_ = 0;
}

void Control::Shape(DrawContext& context) const {
  if (!interactable) context.tint *= disabledTint;
  const float amount = context.drawing && squash ? Squash() : 0;
  if (amount == 0) return;
  const Vec2 scale = glm::mix(Vec2(1), kSquashedScale, amount);
  // Keeps the centre in place: at pixel (200, 300), a full squash shifts by (10, 36).
  const Vec2 shift = context.ToScreen(context.rect.Center()) * (1.f - scale);
  const Mat4 aboutCenter{Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0), Vec4(0, 0, 1, 0), Vec4(shift, 0, 1)};
  context.worldToScreen = aboutCenter * context.worldToScreen;
  context.localToScreen = aboutCenter * context.localToScreen;
}

}  // namespace engine
