// The distances, angles, screen ratios and list helpers that movement, cameras and reward animations share.
// Texts, dates and enumeration names have headers of their own beside this one.
#pragma once

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "engine/ui/canvas.h"
#include "framework/prelude.h"

namespace GFramework::Utils {

// An approximation without a square root. Every travel time is tuned to it.
float CalculateABDistance(engine::Vec3 a, engine::Vec3 b);
float CalculatePathDistance(std::span<const engine::Vec3> path);
float CalculateTravelTime(float distance, float speed);
bool IsCloserThanMinDistance(engine::Vec3 a, engine::Vec3 b, float minDistance);
bool IsLargerThanMaxDistance(engine::Vec3 a, engine::Vec3 b, float maxDistance);
bool IsPointBetweenFast(engine::Vec3 a, engine::Vec3 b, engine::Vec3 p);
// Onto the whole line, not the segment.
engine::Vec3 ProjectPointOntoLine3D(engine::Vec3 a, engine::Vec3 b, engine::Vec3 p);
// The point at `offset` from b toward a.
engine::Vec3 OffsetPointInLine(engine::Vec3 a, engine::Vec3 b, float offset);
// A sideways arc from a to b.
std::vector<engine::Vec3> GetNPointsBetweenAB(engine::Vec3 a, engine::Vec3 b, int pointCount, float maxOffset);
std::vector<engine::Vec3> TransformListToVector3Array(std::span<const engine::Ref<engine::Object>> objects);

// The yaw that turns +z toward the direction.
float GetAngleIndegreeFromVector3(engine::Vec3 direction);
float GetAngleIndegreeFromVector2(engine::Vec2 direction);
engine::Quat ConvertFloatToQuaternion_yAxis(float degrees);

std::vector<engine::Vec2> GeneratePositionsAroundCenter(engine::Vec2 center, float radius, int count);
// Distinct points of a 0.01 grid in the x-y disc. They repeat only when the disc runs out of them.
std::vector<engine::Vec3> GenerateRandomPositions(engine::Vec3 center, float radius, int numberOfPoints);

struct WidthScale {
  // The screen is wider than 9:16.
  bool isWidthScale = false;
  // Its height to its width, relative to 16:9.
  float ratio = 1;
};
WidthScale CheckIsWidthScale();
bool IsPointerOverEventSystemObject();
// Between the pixels of the screen and the world points of screen canvases. The canvas is the element's own.
engine::Vec2 ConvertToScreenPoint(const engine::Canvas& canvas, const engine::Object& element);
engine::Vec3 ConvertToUIPoint(const engine::Canvas& canvas, engine::Vec2 screenPoint);

void SetLayer(engine::Object& object, int layer);
// Draws the object's flat pictures, its canvases and theirs beneath it, `depth` places later among their like.
void SetSpriteRendererSortingLayer(engine::Object& object, int depth);
// Depth first: each child, then its own descendants.
std::vector<engine::Ref<engine::Object>> GetAllChilds(const engine::Object& parent);

inline int CheckGroupSize(int elementHave, int requestedSize) { return std::min(elementHave, requestedSize); }

constexpr int Saturate(std::int64_t value) {
  return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int SaturatingAdd(int a, std::int64_t b) { return Saturate(a + b); }

template <class List>
void Shuffle(List& list, engine::Random& random = engine::Random::Game()) {
  random.Shuffle(list);
}

template <class List>
bool IsValidList(const List& list) {
  return !std::empty(list);
}

}  // namespace GFramework::Utils

namespace Utils = GFramework::Utils;
