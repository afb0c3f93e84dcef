// Geometry in the plane of the picture.
#pragma once

#include <optional>

#include "engine/math.h"

namespace engine {

inline Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
inline bool IsEmpty(const Rect& rect) { return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y); }

// The upright box around a rectangle as it is seen.
inline Rect ScreenBounds(const Mat4& toScreen, const Rect& rect) {
  const Vec2 center = toScreen * Vec4(rect.Center(), 0, 1);
  const Vec2 half = (glm::abs(Vec2(toScreen[0])) * rect.Size().x + glm::abs(Vec2(toScreen[1])) * rect.Size().y) / 2.f;
  return {center - half, center + half};
}

// Empty when the plane is scaled to nothing or seen edge on.
inline std::optional<Vec2> FromScreen(const Mat4& toScreen, Vec2 point) {
  const glm::mat2 axes{Vec2(toScreen[0]), Vec2(toScreen[1])};
  if (glm::abs(glm::determinant(axes)) < 1e-12f) return std::nullopt;
  return glm::inverse(axes) * (point - Vec2(toScreen[3]));
}

}  // namespace engine
