/*
 * Computes distances, paths and point sets, and answers a few questions about the screen, the
 * touch and the object tree. Path lengths add up approximate distances while the closeness checks
 * compare exact squares, so the two can disagree about the same points. Random points come from
 * the Looks generator, which leaves the game's own sequence untouched.
 */
#include "framework/utils/utils.h"

#include <cmath>

#include "engine/ports/device.h"

using namespace engine;

namespace GFramework::Utils {
namespace {

float SquaredDistance(Vec3 a, Vec3 b) { return glm::dot(b - a, b - a); }

Vec3 UnitOrZero(Vec3 vector) {
  const float length = glm::length(vector);
  // Points this close have no usable direction; dividing by a zero length would give NaN.
  return length > 0.00001f ? vector / length : Vec3(0);
}

Vec2 RandomGridPointInDisc(float radius) {
  // Two and a half turns, so that the upper half gets three fifths of the points.
  const float angle = Random::Looks().Range(0.f, 5 * kPi);
  // The root spreads the points evenly over the radius by area; without it they would crowd at the
  // centre.
  const float distance = std::sqrt(Random::Looks().Value()) * radius;
  // Rounding to hundredths lets GenerateRandomPositions find duplicates by plain equality.
  return glm::roundEven(Vec2(std::cos(angle), std::sin(angle)) * distance * 100.f) / 100.f;
}

void CollectDescendants(const Object& parent, std::vector<Ref<Object>>& found) {
  for (const auto& child : parent.Children()) {
    found.emplace_back(*child);
    CollectDescendants(*child, found);
  }
}

}  // namespace

float CalculateABDistance(Vec3 a, Vec3 b) {
  const Vec3 d = glm::abs(b - a);
  const float largest = std::max({d.x, d.y, d.z});
  const float smallest = std::min({d.x, d.y, d.z});
  const float middle = d.x + d.y + d.z - largest - smallest;
  // Offsets of 3, 4 and 0 give 4 + 1.5 + 0 = 5.5, where the exact distance is 5.
  return largest + 0.5f * middle + 0.25f * smallest;
}

float CalculatePathDistance(std::span<const Vec3> path) {
  float distance = 0;
  for (std::size_t i = 1; i < path.size(); ++i) distance += CalculateABDistance(path[i - 1], path[i]);
  return distance;
}

float CalculateTravelTime(float distance, float speed) {
  if (speed > 0) return distance / speed;
  Log("Speed must be greater than zero.");
  return 0;
}

bool IsCloserThanMinDistance(Vec3 a, Vec3 b, float minDistance) {
  // Squares spare the root. Both limit checks are strict, so a pair exactly at the limit passes
  // neither.
  return SquaredDistance(a, b) < minDistance * minDistance;
}

bool IsLargerThanMaxDistance(Vec3 a, Vec3 b, float maxDistance) {
  return SquaredDistance(a, b) > maxDistance * maxDistance;
}

bool IsPointBetweenFast(Vec3 a, Vec3 b, Vec3 p) {
  // Holds when p is no farther from either end than the ends are from each other. Such a p may lie
  // beside the segment, up to about 0.87 of its length away.
  return SquaredDistance(a, b) >= std::max(SquaredDistance(a, p), SquaredDistance(b, p));
}

Vec3 ProjectPointOntoLine3D(Vec3 a, Vec3 b, Vec3 p) {
  const float squaredLength = SquaredDistance(a, b);
  // When a and b coincide there is no line to project onto, and a itself is the answer.
  return squaredLength > 0 ? a + (b - a) * (glm::dot(b - a, p - a) / squaredLength) : a;
}

Vec3 OffsetPointInLine(Vec3 a, Vec3 b, float offset) { return b - UnitOrZero(b - a) * offset; }

std::vector<Vec3> GetNPointsBetweenAB(Vec3 a, Vec3 b, int pointCount, float maxOffset) {
  if (pointCount < 2) return {a, b};
  // Horizontal and at right angles to the path. For a vertical path it is zero, and the arc
  // becomes a straight line.
  const Vec3 side = UnitOrZero(glm::cross(UnitOrZero(b - a), Vec3(0, 1, 0)));
  std::vector<Vec3> points;
  for (int i = 0; i < pointCount - 1; ++i) {
    const float t = float(i) / float(pointCount - 1);
    // The sine is 0 at the start and 1 halfway. Five points have t = 0, 0.25, 0.5 and 0.75,
    // shifted by 0, 0.71, 1 and 0.71 of maxOffset, and then b exactly.
    points.push_back(a + (b - a) * t + side * std::sin(t * kPi) * maxOffset);
  }
  points.push_back(b);
  return points;
}

std::vector<Vec3> TransformListToVector3Array(std::span<const Ref<Object>> objects) {
  std::vector<Vec3> positions;
  for (const auto& object : objects) positions.push_back(object->Position());
  return positions;
}

float GetAngleIndegreeFromVector3(Vec3 direction) { return GetAngleIndegreeFromVector2({direction.x, direction.z}); }
// x comes first in atan2, so the angle is measured from +y toward +x: (0, 1) gives 0 and (1, 0)
// gives 90.
float GetAngleIndegreeFromVector2(Vec2 direction) { return glm::degrees(std::atan2(direction.x, direction.y)); }
Quat ConvertFloatToQuaternion_yAxis(float degrees) { return FromEuler({0, degrees, 0}); }

std::vector<Vec2> GeneratePositionsAroundCenter(Vec2 center, float radius, int count) {
  std::vector<Vec2> points;
  for (int i = 0; i < count; ++i) {
    const float angle = 2 * kPi * float(i) / float(count);
    points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

std::vector<Vec3> GenerateRandomPositions(Vec3 center, float radius, int numberOfPoints) {
  constexpr int kTriesPerPoint = 100;
  std::vector<Vec3> points;
  for (int tries = 1; std::ssize(points) < numberOfPoints; ++tries) {
    const Vec3 point = center + Vec3(RandomGridPointInDisc(radius), 0);
    // A duplicate is drawn again, but the hundredth try for a point is kept whatever it is.
    // Without that the loop would never end once a small disc has no free grid points.
    if (tries < kTriesPerPoint && std::ranges::find(points, point) != points.end()) continue;
    points.push_back(point);
    tries = 0;
  }
  return points;
}

WidthScale CheckIsWidthScale() {
  const Vec2 screen = Ports().device->ScreenSize();
  // 1080 by 1920 gives 1; 1536 by 2048 gives 0.75 and counts as wide.
  const float ratio = screen.y / screen.x / (16.f / 9);
  return {ratio < 1, ratio};
}

bool IsPointerOverEventSystemObject() {
  const Touch& touch = World::Current().input.touch;
  // The frame in which the touch ends counts too, so a release over the interface is still caught.
  return (touch.held || touch.ended) && touch.overInterface;
}

Vec2 ConvertToScreenPoint(const Canvas&, const Object& element) { return ScreenPointOf(element); }
Vec3 ConvertToUIPoint(const Canvas&, Vec2 screenPoint) { return ScreenToInterfacePoint(screenPoint); }

void SetSpriteRendererSortingLayer(Object& object, int depth) {
  // Adds to the present order, so a second call shifts the canvases again.
  object.ForEachInChildren<Canvas>([depth](Canvas& canvas) { canvas.sortingOrder += depth; });
}

void SetLayer(Object& object, int layer) {
  object.layer = layer;
  for (const auto& child : object.Children()) SetLayer(*child, layer);
}

std::vector<Ref<Object>> GetAllChilds(const Object& parent) {
  std::vector<Ref<Object>> found;
  CollectDescendants(parent, found);
  return found;
}

}  // namespace GFramework::Utils
