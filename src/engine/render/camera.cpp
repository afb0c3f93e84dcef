/*
 * Converts between world space and screen pixels for orthographic and perspective views. HalfView
 * serves picking, pixel scale and the orthographic matrix; the perspective matrix uses the same
 * field of view, so rays and projected points agree.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/ports/device.h"

namespace engine {

Camera* Camera::Main() { return All().empty() ? nullptr : All().back(); }

Vec2 Camera::PixelSize() const { return Ports().device->ScreenSize(); }

Mat4 Camera::ViewProjection() const {
  Mat4 view = glm::mat4_cast(glm::inverse(GetObject().Rotation()));
  // The right side is worked out while the matrix is still a pure rotation, giving the rotated
  // negative position.
  view[3] = view * Vec4(-Position(), 1);
  if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip) * view;
  const Vec2 half = HalfView();
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip) * view;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // Maps pixels to -1..1 with y turned upward: the top left becomes (-1, 1) before scaling.
  const Vec2 offset = (point / PixelSize() - 0.5f) * Vec2(2, -2) * HalfView();
  const Quat rotation = GetObject().Rotation();
  if (orthographic) return {Position() + rotation * Vec3(offset, 0), rotation * Vec3(0, 0, 1)};
  return {Position(), rotation * glm::normalize(Vec3(offset, 1))};
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const { return Project(ViewProjection(), PixelSize(), point); }

float Camera::PixelsPerUnitAt(Vec3 point) const {
  const float depth = orthographic ? 1 : glm::max(glm::dot(point - Position(), GetObject().Forward()), nearClip);
  // An orthographic size of 5 on a picture 1000 pixels high gives 100.
  return PixelSize().y / (2 * HalfView().y * depth);
}

Vec2 Camera::Project(const Mat4& viewProjection, Vec2 pixelSize, Vec3 point) {
  const Vec4 clip = viewProjection * Vec4(point, 1);
  // The lower limit on w prevents division by zero and mirrored results for points behind a
  // perspective camera.
  return (Vec2(clip.x, -clip.y) / glm::max(clip.w, 1e-4f) * 0.5f + 0.5f) * pixelSize;
}

Vec2 Camera::HalfView() const {
  return Vec2(Aspect(), 1) * (orthographic ? orthographicSize : glm::tan(glm::radians(fieldOfView / 2)));
}

}  // namespace engine
