/*
 * Turns a car's position, yaw and length into world-space rays and asks the physics colliders
 * whether its way to a road is free. RaysOf builds the rays, FindRoad and FirstObstacle cast them,
 * and WayIsOpen weighs the two answers through RoadComesFirst. InTheWay applies the same
 * comparison hit by hit to list the blockers. Nothing is kept between calls, so an answer holds
 * only for the colliders as they stood at that moment.
 */
#include "game/puzzle/cars/way_out.h"

#include <algorithm>

#include "framework/utils/utils.h"
#include "game/constants/constants.h"
#include "game/puzzle/board/road.h"

using namespace engine;

namespace {

constexpr float kNoseInset = 0.05f;
constexpr float kRoadRayHeight = 0.4f;
constexpr float kObstacleRayHeight = 0.5f;

}  // namespace

CarRayOrigins RayOriginsOf(float carLength) {
  // The length runs along local x, so a car 4 long gets its nose origin at 4 / 2 - 0.05 = 1.95.
  const float nose = carLength / 2 - kNoseInset;
  CarRayOrigins origins{.road = {nose, kRoadRayHeight, 0}};
  origins.obstacles = {Vec3(nose, kObstacleRayHeight, 0), Vec3(nose, kObstacleRayHeight, -board::kCarRaySide),
                       Vec3(nose, kObstacleRayHeight, board::kCarRaySide)};
  return origins;
}

CarRays RaysOf(Vec3 position, float yaw, float carLength) {
  const Quat turn = FromEuler({0, yaw, 0});
  const CarRayOrigins origins = RayOriginsOf(carLength);
  // Origins are turned before the position is added, so they swing about the car's middle; at yaw
  // 0 the car faces +x.
  CarRays rays{.position = position, .forward = turn * Vec3(1, 0, 0), .road = position + turn * origins.road};
  for (const Vec3& origin : origins.obstacles) rays.obstacles.push_back(position + turn * origin);
  return rays;
}

std::optional<RoadPoint> FindRoad(const CarRays& rays) {
  if (!rays.road) return std::nullopt;
  const auto hit = engine::Raycast({*rays.road, rays.forward}, board::kRayDistance, rays.roadMask);
  // Only the first hit counts: something untagged in front of a road gives no road at all.
  if (!hit || !hit->object || hit->object->tag != TagDefine::Road) return std::nullopt;
  Road* road = hit->object->GetInParent<Road>();
  if (!road) return std::nullopt;
  return RoadPoint{hit->point, road};
}

std::optional<Obstacle> FirstObstacle(const CarRays& rays) {
  std::optional<Obstacle> nearest;
  float nearestDistance = 0;
  for (const Vec3& origin : rays.obstacles) {
    const auto hit = engine::Raycast({origin, rays.forward}, board::kRayDistance, rays.obstacleMask);
    if (!hit) continue;
    const float distance = Utils::CalculateABDistance(origin, hit->point);
    // Each distance is taken from its own ray's origin; on a tie the earlier ray wins, the middle
    // one first.
    if (!nearest || distance < nearestDistance) {
      nearest = Obstacle{hit->point, hit->object};
      nearestDistance = distance;
    }
  }
  return nearest;
}

bool RoadComesFirst(const CarRays& rays, Vec3 road, const std::optional<Obstacle>& obstacle) {
  return !obstacle || Utils::IsPointBetweenFast(rays.position, obstacle->point, road);
}

bool WayIsOpen(const CarRays& rays) {
  const auto road = FindRoad(rays);
  return road && RoadComesFirst(rays, road->point, FirstObstacle(rays));
}

std::vector<Ref<Object>> InTheWay(const CarRays& rays) {
  const auto road = FindRoad(rays);
  std::vector<Ref<Object>> inTheWay;
  for (const Vec3& origin : rays.obstacles) {
    for (const RayHit& hit : RaycastAll({origin, rays.forward}, board::kRayDistance, rays.obstacleMask)) {
      // Ends this ray only, and relies on its hits coming nearest first; the remaining rays are
      // still walked.
      if (road && RoadComesFirst(rays, road->point, Obstacle{hit.point, hit.object})) break;
      if (hit.object && std::ranges::count(inTheWay, hit.object) == 0) inTheWay.push_back(hit.object);
    }
  }
  return inTheWay;
}
