/*
 * Answers two questions for a driving car: which point to head for on this piece, and which piece
 * follows. A plain piece uses the first entry of each list, while the bottom lane picks by
 * distance. A null piece means that the road ends there.
 */
#include "game/puzzle/board/road.h"

using namespace engine;

Vec3 Road::GetNextPoint(Vec3) {
  if (listNextWayPointTransform.empty() || !listNextWayPointTransform.front()) return Position();
  return listNextWayPointTransform.front()->Position();
}

Road* Road::GetNextRoad(Vec3) { return listNextRoad.empty() ? nullptr : listNextRoad.front().Get(); }

Road* RoadTop::GetNextRoad(Vec3) {
  Log("---> at top lane, ");
  return nullptr;
}

// Empty entries are passed over and a tie keeps the earlier one: distances 5, 3, 3 give index 1.
// With nothing to measure the answer is 0.
int RoadBottom::CalculateNearestPoint(Vec3 from) const {
  int nearest = 0;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < int(listNextWayPointTransform.size()); ++i) {
    if (!listNextWayPointTransform[i]) continue;
    const float distance = glm::distance(from, listNextWayPointTransform[i]->Position());
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  return nearest;
}

Vec3 RoadBottom::GetNextPoint(Vec3 from) {
  if (listNextWayPointTransform.empty()) return Position();
  wayPointIndex = CalculateNearestPoint(from);
  const auto& point = listNextWayPointTransform[wayPointIndex];
  return point ? point->Position() : Position();
}

Road* RoadBottom::GetNextRoad(Vec3 from) {
  // Another car may have chosen since this one did, so the branch is read from where this one stands.
  const int index = listNextWayPointTransform.empty() ? wayPointIndex : CalculateNearestPoint(from);
  // Points and roads are paired by index, so a corner without a road of its own ends the drive.
  return index < int(listNextRoad.size()) ? listNextRoad[index].Get() : nullptr;
}
