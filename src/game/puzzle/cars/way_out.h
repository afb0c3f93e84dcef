// The rule by which a car may leave its spot, as the board's colliders answer its rays: its road ray must meet a road,
// and the road point must come before the first obstacle that its obstacle rays meet. The tap, the level's
// strategies, the driver, the bots and the level tools all judge a car by it; only the tap then bumps or drives.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/physics/box_collider.h"
#include "framework/prelude.h"
#include "game/puzzle/board/board_layout.h"

class Road;

// Where a car's rays start in its own space: just inside its nose, so that they pass over its own box. The road ray
// leaves from the middle of the nose, the obstacle rays from its middle and `board::kCarRaySide` to each side.
struct CarRayOrigins {
  engine::Vec3 road{0};
  std::array<engine::Vec3, 3> obstacles{};
};
CarRayOrigins RayOriginsOf(float carLength);

// A car's rays in the world, all along its nose.
struct CarRays {
  // The car's middle, from which the road point and the obstacle are compared.
  engine::Vec3 position{0};
  engine::Vec3 forward{1, 0, 0};
  std::optional<engine::Vec3> road;
  std::vector<engine::Vec3> obstacles;
  engine::LayerMask roadMask = engine::MaskOf(board::kRoadLayer);
  engine::LayerMask obstacleMask = engine::MaskOf(board::kObstacleLayer);
};
// The rays of a car of that length that stands at `position`, turned `yaw` degrees about the vertical axis, as its
// template places them.
CarRays RaysOf(engine::Vec3 position, float yaw, float carLength);

struct RoadPoint {
  engine::Vec3 point{0};
  engine::Ref<Road> road;
};
struct Obstacle {
  engine::Vec3 point{0};
  engine::Ref<engine::Object> object;
};

// The road piece that the road ray meets first, within `board::kRayDistance`.
std::optional<RoadPoint> FindRoad(const CarRays& rays);
// The nearest of what the obstacle rays meet.
std::optional<Obstacle> FirstObstacle(const CarRays& rays);
// The road point lies between the car and the obstacle, or no obstacle stands ahead.
bool RoadComesFirst(const CarRays& rays, engine::Vec3 road, const std::optional<Obstacle>& obstacle);
// A road is ahead, and it comes before the first obstacle.
bool WayIsOpen(const CarRays& rays);
// What the obstacle rays meet before the road point, ray by ray and nearest first, each once: what must move before
// the car can leave. Without a road ahead, all that they meet.
std::vector<engine::Ref<engine::Object>> InTheWay(const CarRays& rays);
