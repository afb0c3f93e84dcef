// Backgrounds that move for ever.
#pragma once

#include "framework/prelude.h"

namespace GFramework::Utils {

// Scrolls the tiled image, or the mesh's texture, of its object sideways.
class LoopingBackGround : public engine::Component {
 public:
  void Update() override;

  // In tenths of a repeat per second.
  float Speed = 1;

 private:
  float offset = 0;
};

// Drifts past one marker and comes back in before the other.
class MovingBackGround : public engine::Component {
 public:
  void Start() override { curPos = Position(); }
  void Update() override;
  // Takes Size from the object's rectangle.
  void UpdateBoundCollider();

  engine::Ref<engine::Object> Left;
  engine::Ref<engine::Object> Right;
  engine::Vec2 Size{0};
  float Speed = 1;
  engine::Vec2 Direction{1, 0};

 private:
  void Step();

  engine::Vec3 curPos{0};
  float unstepped_ = 0;
};

}  // namespace GFramework::Utils
