// The measurements of the play scene, shared by its rules, its art and the level tools.
//
// Lengths are world units. Points are in board space: the middle of the lot is zero, and the cats wait toward +z.
// A piece's length runs along its own x axis (a car's nose, a garage's door) and its width along its own z axis.
#pragma once

#include "engine/math.h"
#include "game/constants/enums.h"

namespace board {

using engine::Vec2;
using engine::Vec3;

// Where board space stands in the world: far enough for the world's origin to be out of sight and of every ray's reach.
inline constexpr Vec3 kOrigin{0, 0, 80};
// The largest lot, which the level maker fills. Pieces are centred across a lot and hang from its far edge, less the
// margin; every lot's far edge is this one's, under the top lane, so that the bays and the cats never move.
inline constexpr Vec2 kLotHalf{11, 12};
inline constexpr float kLotMargin = 0.3f;
inline constexpr float kLotTop = kLotHalf.y;

// The ring road hugs the lot. Its top lane runs on to both sides; full cars leave to the right.
inline constexpr float kRoadWidth = 2.6f;
inline constexpr Vec2 kLaneHalf{kLotHalf.x + kRoadWidth / 2, kLotHalf.y + kRoadWidth / 2};
inline constexpr Vec2 kRingHalf{kLotHalf.x + kRoadWidth, kLotHalf.y + kRoadWidth};
inline constexpr Vec3 kRoadExit{23, 0, kLaneHalf.y};

// A level's lot is sized to its pieces: the margin above them, and more room at the sides and below where the largest
// lot has it. Within the largest lot every lane lies as near to the pieces as the level maker reckoned, or nearer.
inline constexpr float kLotRoom = 0.9f;
// The smallest lot, in which a board of a car or two still reads as a car park; its pieces stand in its middle.
inline constexpr Vec2 kLotLeast{5.6f, 4.2f};

struct Lot {
  Vec2 half = kLotHalf;
  // How far below the far edge the pieces hang: the margin, more in a lot larger than its pieces.
  float inset = kLotMargin;

  // The middle of the lot, in board space (x, z).
  constexpr Vec2 Center() const { return {0, kLotTop - half.y}; }
  constexpr Vec2 LaneHalf() const { return half + kRoadWidth / 2; }
  constexpr Vec2 RingHalf() const { return half + kRoadWidth; }
  // The outer edge of the bottom lane, in board space.
  constexpr float RingBottom() const { return Center().y - RingHalf().y; }
};

// The lot for pieces `width` across that reach `depth` below their top, hung `drop` lower than the margin.
constexpr Lot LotAround(float width, float depth, float drop = 0) {
  const auto larger = [](float a, float b) { return a > b ? a : b; };
  const auto smaller = [](float a, float b) { return a < b ? a : b; };
  Lot lot;
  const float half = width / 2;
  lot.half.x = larger(larger(half + kLotMargin, smaller(half + kLotRoom, kLotHalf.x)), kLotLeast.x);
  const float hung = kLotMargin + drop + depth;
  float height = larger(hung + kLotMargin, smaller(hung + kLotRoom, 2 * kLotHalf.y));
  if (height < 2 * kLotLeast.y) {
    lot.inset += (2 * kLotLeast.y - height) / 2;
    height = 2 * kLotLeast.y;
  }
  lot.half.y = height / 2;
  return lot;
}
// How far a car looks ahead for the road and for obstacles.
inline constexpr float kRayDistance = 30;

// The layers of the board's colliders. A tap tests them all; a car's road ray tests only the road's, and its obstacle
// rays only the obstacles': cars, garages and the hoods of the belts.
inline constexpr int kTapLayer = 0;
inline constexpr int kRoadLayer = 8;
inline constexpr int kObstacleLayer = 9;
// Tags of colliders. A tap that meets "BlockClick" anywhere is dropped; "Clickable" marks a car's tap box.
inline constexpr const char* kRoadTag = "Road";
inline constexpr const char* kClickableTag = "Clickable";
inline constexpr const char* kBlockClickTag = "BlockClick";

// The row of bays, on an apron between the top lane and the cats' pavement. Bay 0 is the VIP bay.
inline constexpr int kSlotCount = 8;
inline constexpr float kSlotPitch = 3.25f;
inline constexpr float kSlotRowZ = 17.6f;
// A bay's own +z points at the cats, and so does the nose of the car in it.
inline constexpr float kSlotYaw = 12;
inline constexpr float kSlotWidth = 2.8f;
inline constexpr float kSlotLength = 5.4f;
constexpr Vec3 SlotPosition(int index) { return {(index - (kSlotCount - 1) / 2.f) * kSlotPitch, 0, kSlotRowZ}; }

// The pavement runs across the whole picture, with a fence along its far edge. Boarding cats run along the walkway.
inline constexpr float kPavementNearZ = 20.6f;
inline constexpr float kPavementFarZ = 26.8f;
inline constexpr float kWalkwayZ = 21.1f;

// The queue runs right from its head, turns, and runs back to the left and out of the picture.
inline constexpr float kQueuePitch = 1.7f;
inline constexpr int kQueueFrontPlaces = 12;
inline constexpr Vec3 kQueueHead{-7.6f, 0, 22.4f};
inline constexpr float kQueueBackZ = 25;
inline constexpr Vec3 kQueueCounter{-11.4f, 0, 22.2f};
// Place 0 is the head. Places up to 27 show on a phone, and from 34 on they are out of sight on a tablet too.
constexpr Vec3 QueuePlace(int index) {
  constexpr float kLastX = kQueueHead.x + (kQueueFrontPlaces - 1) * kQueuePitch;
  if (index < kQueueFrontPlaces) return {kQueueHead.x + index * kQueuePitch, 0, kQueueHead.z};
  if (index == kQueueFrontPlaces) return {kLastX + 1.55f, 0, (kQueueHead.z + kQueueBackZ) / 2};
  return {kLastX - (index - kQueueFrontPlaces - 1) * kQueuePitch, 0, kQueueBackZ};
}

// Parked cars, centred on their position. An open car in a bay may be larger, up to the bay's size.
inline constexpr float kCarWidth = 1.5f;
inline constexpr float kCarHeight = 1.4f;
// By the seats of the taxi, the truck and the coach.
constexpr float CarLength(int seats) {
  return seats <= SeatCount(CarType::Car_4_seat) ? 2.6f : seats <= SeatCount(CarType::Car_6_seat) ? 3.3f : 4.4f;
}
// Three obstacle rays leave a car's nose: one from its middle, and one this far to each side.
inline constexpr float kCarRaySide = 0.65f;

// A garage is solid. A released car stops with its tail `kGarageGap` from the door, and needs that strip clear.
inline constexpr float kGarageLength = 3.4f;
inline constexpr float kGarageWidth = 3;
inline constexpr float kGarageHeight = 2.1f;
inline constexpr float kGarageGap = 0.3f;

// A belt runs along its own x axis, and its cars ride crosswise with their noses toward its +z. Cars may drive across
// the belt, but the hood at each end, which hides the waiting cars, is solid. The length includes both hoods.
inline constexpr float kBeltLength = 21.4f;
inline constexpr float kBeltWidth = 4.9f;
inline constexpr float kBeltHoodLength = 2.2f;
inline constexpr float kBeltHoodHeight = 1.9f;
inline constexpr float kBeltEndX = (kBeltLength - kBeltHoodLength) / 2;

// The camera looks down at `kCameraFocus`, and shows `kViewWidth` across a phone: there the largest lot, from the
// bottom lane to the cats' heads, lies between the top bar and the booster bar. Each level's fit then frames its own
// lot with the bays and the cats: as close as the row of bays allows, and between the bars.
inline constexpr float kCameraPitch = 60;
inline constexpr float kCameraHeight = 66;
inline constexpr Vec3 kCameraFocus{0, 0, 1.2f};
inline constexpr float kViewWidth = 30.5f;
// Room that the fit leaves around the ring and beside the bays.
inline constexpr float kViewMargin = 0.5f;
// The row of bays, slanted, reaches this far to each side; the cats' heads this far toward the fence.
inline constexpr float kSlotRowHalf = 13.3f;
inline constexpr float kFrameTop = kPavementFarZ;
// The play screen's top bar and booster bar cover this much of a portrait screen, in screen widths, inside its safe
// area. On a screen wider than 9:16 the top bar keeps the height it has on that one, and the booster bar grows on.
inline constexpr float kTopBar = 0.165f;
inline constexpr float kBottomBar = 0.48f;
// A landscape screen shows the play screen as a portrait column in its middle, as wide as a 9:16 phone of its height,
// with the scenery on both sides; a portrait screen is all column. The bars above are shares of the column's width.
inline constexpr float kColumnAspect = 9.f / 16;
constexpr float PlayColumnWidth(Vec2 screen) { return screen.x > screen.y ? screen.y * kColumnAspect : screen.x; }
// The scenery's detail covers this much around the middle of the frame, which is all that a tall phone or a tablet
// shows.
inline constexpr Vec2 kSceneryHalf{21, 40};
// A landscape window shows the frame's middle as a column, and the ground on both sides of it as far as this.
inline constexpr float kWingReach = 64;

}  // namespace board
