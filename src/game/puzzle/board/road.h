// The pieces of the road around the lot. A car that leaves its spot joins the piece that its road ray met, drives to
// the piece's next point, and goes on from piece to piece until it reaches the end piece, the top lane, from which it
// turns into its pickup slot.
#pragma once

#include <vector>

#include "framework/prelude.h"
#include "game/constants/enums.h"

NAMED_ENUM(RoadType, Undefine = 0, RoadLeft = 1, RoadRight = 2, RoadTop = 4, RoadBottom = 5)

class Road : public engine::Component {
 public:
  ::RoadType RoadType() const { return roadType; }
  bool IsEnd() const { return isEnd; }

  // Where a car standing at `from` drives to on this piece.
  virtual engine::Vec3 GetNextPoint(engine::Vec3 from);
  // The piece after this one, for a car that stands at `from`, the point that GetNextPoint answered.
  virtual Road* GetNextRoad(engine::Vec3 from);

  // Set by the layout.
  bool isEnd = false;
  ::RoadType roadType = ::RoadType::Undefine;
  std::vector<engine::Ref<Road>> listNextRoad;
  std::vector<engine::Ref<engine::Object>> listNextWayPointTransform;
};

// The side lanes differ from a plain piece only in their kind.
using RoadLeft = Road;
using RoadRight = Road;

// The top lane. Nothing follows it: the cars turn into their slots from here.
class RoadTop : public Road {
 public:
  Road* GetNextRoad(engine::Vec3 from) override;
};

// The bottom lane forks: a car takes the corner nearest to it, and the side lane paired with that corner.
class RoadBottom : public Road {
 public:
  engine::Vec3 GetNextPoint(engine::Vec3 from) override;
  // Finds the branch from where the car stands, so that each car keeps its own while others join the lane.
  Road* GetNextRoad(engine::Vec3 from) override;

 private:
  int CalculateNearestPoint(engine::Vec3 from) const;

  // The waypoint chosen last.
  int wayPointIndex = 0;
};
