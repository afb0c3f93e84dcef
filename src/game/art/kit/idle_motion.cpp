#include "game/art/kit/idle_motion.h"

#include <cmath>

namespace ui {
namespace {

constexpr float kEntranceSeconds = 0.35f;

}  // namespace

void IdleMotion::Update() {
  cycle_ = std::fmod(cycle_ + DeltaTime() / seconds_, 1.f);
  const float wave = std::sin(cycle_ * 2 * kPi);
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
    object.SetLocalScale(object.LocalScale() * ((1 + offset) / (1 + applied_)));
  }
  applied_ = offset;
}

void Entrance::OnEnable() {
  const Vec3 rest = GetObject().LocalScale();
  GetObject().SetLocalScale(0);
  zoom_ = Tween().Scale(rest, kEntranceSeconds).Ease(Ease::OutBack).Delay(delay_);
}

}  // namespace ui
