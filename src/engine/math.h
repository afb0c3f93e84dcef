// Vectors, rotations, rectangles and colours. Space is left-handed: x right, y up, z away.
#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;

// Euler angles are degrees, applied z, then x, then y. A positive yaw turns +z toward +x.
Quat FromEuler(Vec3 degrees);
// Each angle comes back in 0..360.
Vec3 ToEuler(Quat rotation);
// The shortest signed turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

// Red, green, blue and straight alpha, each 0..1.
using Color = Vec4;

constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
  return {float(hex >> 16 & 0xFF) / 255, float(hex >> 8 & 0xFF) / 255, float(hex & 0xFF) / 255, alpha};
}

}  // namespace engine
