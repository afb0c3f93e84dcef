// The small movements that keep a screen alive. Each starts anew when its object is shown and leaves it at rest when
// it is hidden.
#pragma once

#include "framework/prelude.h"

namespace ui {

class IdleMotion : public engine::Component {
 public:
  enum class Kind { Pulse, Bob, Sway, Spin, Twinkle };

  // `amount` is a share of the size, a distance or an angle; `phase` is the share of a cycle at which it starts.
  IdleMotion(Kind kind, float amount, float seconds, float phase = 0)
      : kind_(kind), amount_(amount), seconds_(seconds), phase_(phase) {}

  void OnEnable() override { cycle_ = phase_; }
  void Update() override;
  void OnDisable() override { Apply(0); }

 private:
  void Apply(float offset);

  Kind kind_;
  float amount_;
  float seconds_;
  float phase_;
  float cycle_ = 0;
  // Only the change from this is applied, so that layout and tweens can move the object as well.
  float applied_ = 0;
};

// Zooms its object in with an overshoot whenever it is shown.
class Entrance : public engine::Component {
 public:
  explicit Entrance(float delay) : delay_(delay) {}

  void OnEnable() override;
  void OnDisable() override { zoom_.Kill(/*complete=*/true); }

 private:
  void Apply(float factor);

  float delay_;
  float applied_ = 1;
  engine::TweenHandle zoom_;
};

}  // namespace ui
