/*
 * Maps between canvas units, world units and screen pixels. A root screen canvas is sized and
 * scaled by Fit to fill the interface camera's view, while a WorldCanvas derives its mapping from
 * the main camera whenever asked. The point functions at the end go through the root canvas of an
 * object, so nested canvases share one mapping.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/ports/device.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_math.h"
#include "engine/ui/touch_router.h"

namespace engine {
namespace {

// A minimised window may report no size at all.
Vec2 ScreenSize() { return glm::max(Ports().device->ScreenSize(), Vec2(1)); }

// Scales, turns y downward, and puts the origin at a pixel.
Mat4 PlaneToScreen(Vec2 scale, Vec2 origin) {
  return {Vec4(scale.x, 0, 0, 0), Vec4(0, -scale.y, 0, 0), Vec4(0), Vec4(origin, 0, 1)};
}

Mat4 InterfaceToScreen() { return PlaneToScreen(Vec2(ScreenSize().y / Canvas::kCameraHeight), ScreenSize() / 2.f); }

// A step along the camera's up keeps the depth, so perspective does not distort the measure.
float PixelsPerWorldUnit(const Camera& camera, Vec3 at) {
  return glm::distance(camera.WorldToScreenPoint(at), camera.WorldToScreenPoint(at + camera.GetObject().Up()));
}

}  // namespace

void Canvas::SetMatch(float match) {
  match_ = glm::clamp(match, 0.f, 1.f);
  Fit();
}

// A negative `match_` means unset. Then the smaller scale wins: a 1080x2400 screen has scales 1
// and 1.25, so width decides and the canvas is 1080x2400 units.
float Canvas::Match() const {
  if (match_ >= 0) return match_;
  const Vec2 scale = ScreenSize() / kReferenceSize;
  return scale.x > scale.y ? 1 : 0;
}

Canvas& Canvas::Root() {
  const Object* parent = GetObject().Parent();
  Canvas* outer = parent ? parent->GetInParent<Canvas>() : nullptr;
  return outer ? outer->Root() : *this;
}

// A weighted geometric mean: at match 0.5, scales of 2 and 0.5 cancel out to 1.
float Canvas::PixelsPerUnit() const {
  const Vec2 scale = ScreenSize() / kReferenceSize;
  return std::pow(scale.x, 1 - Match()) * std::pow(scale.y, Match());
}

Mat4 Canvas::WorldToScreen() const { return InterfaceToScreen(); }

void Canvas::Fit() {
  if (InWorld() || !IsRoot()) return;
  RectTransform::Of(GetObject()).SetSize(ScreenSize() / PixelsPerUnit());
  GetObject().SetPosition(Vec3(0));
  // Size times this scale is the camera's height: 2400 units at 10 / 2400 make 10.
  GetObject().SetLocalScale(PixelsPerUnit() * kCameraHeight / ScreenSize().y);
}

void Canvas::OnEnable() {
  Registered::OnEnable();
  World::Local<TouchRouter>();
  RequestLayout();
  Fit();
}

float WorldCanvas::PixelsPerUnit() const {
  const Camera* camera = Camera::Main();
  return camera ? PixelsPerWorldUnit(*camera, Position()) * std::abs(GetObject().WorldScale().y) : 0;
}

Mat4 WorldCanvas::WorldToScreen() const {
  const Camera* camera = Camera::Main();
  const Vec3 scale = GetObject().WorldScale();
  // A scale of 0 on any axis leaves the world matrix without an inverse.
  if (!camera || scale.x * scale.y * scale.z == 0) return Mat4(0);
  // Undoing the object's own pose is what makes it face the camera.
  return PlaneToScreen(glm::abs(Vec2(scale)) * PixelsPerWorldUnit(*camera, Position()),
                       camera->WorldToScreenPoint(Position())) *
         glm::inverse(GetObject().WorldMatrix());
}

// The result is taken unchecked, as ScreenSize() is at least 1 and the interface scale therefore
// never 0.
Vec3 ScreenToInterfacePoint(Vec2 screenPoint) { return {*FromScreen(InterfaceToScreen(), screenPoint), 0}; }
Vec2 InterfaceToScreenPoint(Vec3 interfacePoint) { return InterfaceToScreen() * Vec4(interfacePoint, 1); }

Vec2 ScreenPointOf(const Object& object, Vec3 localPoint) {
  const Vec3 point = object.TransformPoint(localPoint);
  if (auto* canvas = object.GetInParent<Canvas>()) return canvas->Root().WorldToScreen() * Vec4(point, 1);
  return Camera::Main() ? Camera::Main()->WorldToScreenPoint(point) : InterfaceToScreenPoint(point);
}

Vec2 ScreenToLocalPoint(const Object& object, Vec2 screenPoint) {
  auto* canvas = object.GetInParent<Canvas>();
  const Mat4 worldToScreen = canvas ? canvas->Root().WorldToScreen() : InterfaceToScreen();
  return FromScreen(worldToScreen * object.WorldMatrix(), screenPoint).value_or(Vec2(0));
}

}  // namespace engine
