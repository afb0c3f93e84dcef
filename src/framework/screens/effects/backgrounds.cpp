/*
 * Moves backgrounds in two ways: one class shifts a texture offset, the other moves the object
 * itself in steps and wraps it between two markers.
 */
#include "framework/screens/effects/backgrounds.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"

using namespace engine;

namespace GFramework::Utils {
namespace {

constexpr float kFixedStep = 0.02f;

}  // namespace

void LoopingBackGround::Update() {
  // The fraction keeps the offset in [0, 1): 0.99 + 0.02 becomes 0.01, which looks the same on a
  // repeating texture.
  offset = glm::fract(offset + DeltaTime() * Speed / 10);
  if (auto* image = GetObject().Get<Image>()) image->tileOffset = {offset, 0};
  if (auto* mesh = GetObject().Get<MeshRenderer>()) mesh->textureOffset = {offset, 0};
}

void MovingBackGround::Update() {
  // The remainder carries over: 0.05 s runs two steps and keeps 0.01 s.
  for (unstepped_ += DeltaTime(); unstepped_ >= kFixedStep; unstepped_ -= kFixedStep) Step();
}

void MovingBackGround::Step() {
  curPos += Vec3(Direction * Speed * DeltaTime(), 0);
  if (Left && Right) {
    const float left = Left->Position().x, right = Right->Position().x, half = Size.x / 2;
    // With markers at -10 and 10 and a width of 4, the centre jumps to -12 once it passes 12.
    if (Direction.x > 0 && right < curPos.x - half) curPos.x = left - half;
    if (Direction.x < 0 && left > curPos.x + half) curPos.x = right + half;
  }
  GetObject().SetPosition(curPos);
}

void MovingBackGround::UpdateBoundCollider() {
  Size = RectTransform::Of(GetObject()).Size() * Vec2(GetObject().WorldScale());
}

}  // namespace GFramework::Utils
