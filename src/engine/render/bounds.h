// An axis-aligned box.
#pragma once

#include "engine/math.h"

namespace engine {

struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  // A box of no size.
  static Bounds At(Vec3 point) { return {point, point}; }

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  Vec3 Extents() const { return Size() * 0.5f; }

  void Encapsulate(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
  void Encapsulate(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
  // Each side moves out by half the amount.
  void Expand(float amount) { *this = {min - amount / 2, max + amount / 2}; }

  // The smallest box around this one after it has been transformed.
  Bounds Transformed(const Mat4& matrix) const {
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Extents();
    const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    return {center - reach, center + reach};
  }
};

}  // namespace engine
