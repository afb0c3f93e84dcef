/*
 * Converts between Euler degrees and quaternions, and measures turns between angles.
 */
#include "engine/math.h"

#include <cmath>

namespace engine {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin would give NaN.
  const float sinPitch = glm::clamp(-m[2].y, -1.f, 1.f);
  // Looking straight up or down, yaw and roll are one turn; it is reported as yaw.
  const Vec3 radians = std::abs(sinPitch) < 0.99999f
                           ? Vec3(std::asin(sinPitch), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y))
                           : Vec3(std::copysign(kPi / 2, sinPitch), std::atan2(-m[0].z, m[0].x), 0);
  Vec3 degrees = glm::degrees(radians);
  for (int axis = 0; axis < 3; ++axis) {
    // Noise just below zero becomes a tiny positive angle instead of one near 360; -90 becomes
    // 270.
    degrees[axis] = degrees[axis] < -0.001f ? degrees[axis] + 360 : std::abs(degrees[axis]);
  }
  return degrees;
}

// From 350 to 10 the difference is -340, and its remainder by 360 is 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }

}  // namespace engine
