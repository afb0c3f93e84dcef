// Looks along its object's +z. Screen points are pixels from the top left, as touches are.
#pragma once

#include "engine/scene/registry.h"

namespace engine {

class Camera : public Registered<Camera> {
 public:
  // The one that draws the scene: the last to have been enabled. Null when there is none.
  static Camera* Main();

  Vec2 PixelSize() const;
  float Aspect() const { return PixelSize().x / PixelSize().y; }
  Mat4 ViewProjection() const;

  Ray ScreenPointToRay(Vec2 point) const;
  Vec2 WorldToScreenPoint(Vec3 point) const;
  // How large a world unit looks there.
  float PixelsPerUnitAt(Vec3 point) const;
  // WorldToScreenPoint for many points, with the matrix worked out once.
  static Vec2 Project(const Mat4& viewProjection, Vec2 pixelSize, Vec3 point);

  bool orthographic = true;
  // Half the height of the picture, in world units.
  float orthographicSize = 5;
  // Vertical, in degrees.
  float fieldOfView = 60;
  float nearClip = 1;
  float farClip = 400;
  Color clearColor = Rgb(0x86D653);
  // In world space, toward the light: above the viewer's left shoulder when the camera looks along +z.
  Vec3 lightDirection{-0.36f, 0.82f, -0.45f};

 private:
  // Half the picture in world units; for a perspective camera, one unit ahead.
  Vec2 HalfView() const;
};

}  // namespace engine
