/*
 * Moves objects by relative steps: each Apply takes back what it applied before and puts the new
 * value in its place, so other movers of the same object are not overwritten. Applying 0 in
 * IdleMotion therefore restores the rest state.
 */
#include "game/art/kit/idle_motion.h"

#include <cmath>

using namespace engine;

namespace ui {
namespace {

constexpr float kEntranceSeconds = 0.35f;

}  // namespace

void IdleMotion::Update() {
  // Kept below 1, so that the fraction stays precise however long the screen is open.
  cycle_ = std::fmod(cycle_ + DeltaTime() / seconds_, 1.f);
  const float wave = std::sin(cycle_ * 2 * kPi);
  // A spin advances evenly through the cycle. The others follow the sine, and a twinkle's is
  // shifted to run from -amount to 0, so it never grows beyond full size.
  if (kind_ == Kind::Spin) return Apply(cycle_ * amount_);
  Apply(kind_ == Kind::Twinkle ? (wave - 1) / 2 * amount_ : wave * amount_);
}

void IdleMotion::Apply(float offset) {
  Object& object = GetObject();
  if (kind_ == Kind::Bob) {
    object.SetLocalPosition(object.LocalPosition() + Vec3(0, offset - applied_, 0));
  } else if (kind_ == Kind::Sway || kind_ == Kind::Spin) {
    object.SetLocalEulerAngles(object.LocalEulerAngles() + Vec3(0, 0, offset - applied_));
  } else {
    // Scales combine by multiplying: going from 0.1 to 0.05 multiplies by 1.05 / 1.1.
    object.SetLocalScale(object.LocalScale() * ((1 + offset) / (1 + applied_)));
  }
  applied_ = offset;
}

void Entrance::OnEnable() {
  // Shrinks the object before the tween is made, so that it stays tiny during the delay.
  Apply(0);
  zoom_ = Tween().Value(0.f, 1, kEntranceSeconds, [this](float factor) { Apply(factor); });
  zoom_.Ease(Ease::OutBack).Delay(delay_);
}

void Entrance::Apply(float factor) {
  // Never quite 0, which could not be divided out again.
  factor = std::max(factor, 1e-3f);
  GetObject().SetLocalScale(GetObject().LocalScale() / applied_ * factor);
  applied_ = factor;
}

}  // namespace ui
