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
float CalculateABDistance(Vec3 a, Vec3 b);
float CalculatePathDistance(std::span<const Vec3> path);
float CalculateTravelTime(float distance, float speed);
bool IsCloserThanMinDistance(Vec3 a, Vec3 b, float minDistance);
bool IsLargerThanMaxDistance(Vec3 a, Vec3 b, float maxDistance);
bool IsPointBetweenFast(Vec3 a, Vec3 b, Vec3 p);
// Onto the whole line, not the segment.
Vec3 ProjectPointOntoLine3D(Vec3 a, Vec3 b, Vec3 p);
// The point at `offset` from b toward a.
Vec3 OffsetPointInLine(Vec3 a, Vec3 b, float offset);
// A sideways arc from a to b.
std::vector<Vec3> GetNPointsBetweenAB(Vec3 a, Vec3 b, int pointCount, float maxOffset);
std::vector<Vec3> TransformListToVector3Array(std::span<const Ref<Object>> objects);

// The yaw that turns +z toward the direction.
float GetAngleIndegreeFromVector3(Vec3 direction);
float GetAngleIndegreeFromVector2(Vec2 direction);
Quat ConvertFloatToQuaternion_yAxis(float degrees);

std::vector<Vec2> GeneratePositionsAroundCenter(Vec2 center, float radius, int count);
// Distinct points of a 0.01 grid in the x-y disc. They repeat only when the disc runs out of them.
std::vector<Vec3> GenerateRandomPositions(Vec3 center, float radius, int numberOfPoints);

struct WidthScale {
  // The screen is wider than 9:16.
  bool isWidthScale = false;
  // Its height to its width, relative to 16:9.
  float ratio = 1;
};
WidthScale CheckIsWidthScale();
bool IsPointerOverEventSystemObject();
// Between the pixels of the screen and the world points of screen canvases. The canvas is the element's own.
Vec2 ConvertToScreenPoint(const Canvas& canvas, const Object& element);
Vec3 ConvertToUIPoint(const Canvas& canvas, Vec2 screenPoint);

void SetLayer(Object& object, int layer);
// Draws the object's flat pictures, its canvases and theirs beneath it, `depth` places later among their like.
void SetSpriteRendererSortingLayer(Object& object, int depth);
// Depth first: each child, then its own descendants.
std::vector<Ref<Object>> GetAllChilds(const Object& parent);

inline int CheckGroupSize(int elementHave, int requestedSize) { return std::min(elementHave, requestedSize); }

constexpr int Saturate(std::int64_t value) {
  return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int SaturatingAdd(int a, std::int64_t b) { return Saturate(a + b); }

template <class List>
void Shuffle(List& list, Random& random = Random::Game()) {
  random.Shuffle(list);
}

template <class List>
bool IsValidList(const List& list) {
  return !std::empty(list);
}

}  // namespace GFramework::Utils

namespace Utils = GFramework::Utils;
