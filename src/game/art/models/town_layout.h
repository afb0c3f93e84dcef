// The plan of the town, shared by its models and by the routes of its cars. Fronts face the camera, toward -z.
#pragma once

#include "engine/math.h"

namespace town {

using engine::Vec2;
using engine::Vec3;

inline constexpr float kCameraPitch = 48;
// What a phone shows across. The three plots lie between the home screen's top bar and its play button.
inline constexpr float kViewWidth = 27;
// Cars start and end this far to the side, out of a tablet's sight.
inline constexpr float kOutOfSightX = 23;

// Two streets run across the picture, joined by an avenue along x = 0.
inline constexpr float kNearStreetZ = -8;
inline constexpr float kFarStreetZ = 7.6f;
inline constexpr float kStreetWidth = 2.8f;
inline constexpr float kLane = 0.7f;

inline constexpr Vec3 kSchool{-7.3f, 0, 0.8f};
inline constexpr Vec3 kMarket{7.3f, 0, 0.8f};
inline constexpr Vec3 kChurch{0, 0, 16.4f};
// From the middle of a building.
inline constexpr Vec2 kFootprint{8, 4.6f};
inline constexpr float kForecourtZ = -3.9f;

inline constexpr Vec3 kFountain{0, 0, -16.5f};

}  // namespace town
