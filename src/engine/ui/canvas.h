// The root of a tree of widgets.
//
// A screen canvas covers the picture. It stands at the world's origin, before an orthographic interface camera that
// is 10 units tall, and sets its own object's position and scale: animate a child instead. A canvas beneath another
// is drawn over the rest of that one, and sorted among its like.
#pragma once

#include "engine/scene/registry.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas : public Registered<Canvas> {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};
  static constexpr float kCameraHeight = 10;

  explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}

  // 0 scales with the picture's width, 1 with its height. Until set, whichever shows the whole reference size.
  void SetMatch(float match);
  float Match() const;

  Canvas& Root();
  bool IsRoot() { return &Root() == this; }
  virtual bool InWorld() const { return false; }
  // For a root canvas.
  virtual float PixelsPerUnit() const;
  virtual Mat4 WorldToScreen() const;
  // Makes a root screen canvas cover the picture.
  void Fit();

  void OnEnable() override;

  // Higher is drawn later and touched first.
  int sortingOrder;

 private:
  float match_ = -1;
};

// Labels, bars and buttons at a place in the 3D scene. They face the camera, over the scene and under all screens.
// The object's scale is the size of a canvas unit in the world: with 0.01, a label of size 100 is one unit tall.
class WorldCanvas final : public Canvas {
 public:
  using Canvas::Canvas;

  bool InWorld() const override { return true; }
  float PixelsPerUnit() const override;
  Mat4 WorldToScreen() const override;
};

// Screen points are pixels from the top left. Interface points are the world positions of objects on screen canvases.
Vec3 ScreenToInterfacePoint(Vec2 screenPoint);
Vec2 InterfaceToScreenPoint(Vec3 interfacePoint);
// Where an object is seen, whether it is on a screen canvas, on a world canvas or in the 3D scene.
Vec2 ScreenPointOf(const Object& object, Vec3 localPoint = Vec3(0));
inline Vec3 InterfacePointOf(const Object& object) { return ScreenToInterfacePoint(ScreenPointOf(object)); }
// The point under a pixel, in the own space of an object on a canvas.
Vec2 ScreenToLocalPoint(const Object& object, Vec2 screenPoint);

}  // namespace engine
