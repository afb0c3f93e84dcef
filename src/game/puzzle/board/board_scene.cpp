#include "game/puzzle/board/board_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "game/art/models/board_models.h"
#include "game/art/models/scenery.h"
#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/board/camera_controller.h"
#include "game/puzzle/board/input_manager.h"

using namespace engine;

namespace {

using namespace board;

// The side lanes and the bottom lane end where the lanes cross; the top lane runs on past the ring.
constexpr float kRoadBoxHeight = 2;
constexpr float kRoadBoxThickness = 0.3f;

template <class Piece>
Piece& AddRoad(Object& layout, std::string name, RoadType type, Vec3 center, Vec3 size) {
  Object& object = layout.AddChild(std::move(name), center);
  object.tag = kRoadTag;
  object.layer = kRoadLayer;
  object.Add<BoxCollider>(size, Vec3(0, kRoadBoxHeight / 2, 0));
  auto& road = object.Add<Piece>();
  road.roadType = type;
  return road;
}

void AddWayPoint(Road& road, Vec3 point) {
  Object& object = road.GetObject();
  road.listNextWayPointTransform.emplace_back(object.AddChild("WayPoint", point - object.LocalPosition()));
}

}  // namespace

// The ring road around the lot, whose middle is the layout's origin: a car joins the lane that its road ray meets and
// keeps to it up to the top lane. The top lane is every lot's, and full cars leave along it beyond the largest ring.
void BuildRoads(Object& layout, RoadMap& map, const Lot& lot) {
  const Vec2 lane = lot.LaneHalf(), ring = lot.RingHalf();
  auto& top = AddRoad<RoadTop>(layout, "RoadTop", RoadType::RoadTop, {0, 0, lane.y},
                               {2 * ring.x + 2 * kRoadWidth, kRoadBoxHeight, kRoadBoxThickness});
  top.isEnd = true;
  AddWayPoint(top, {std::max(kRoadExit.x, ring.x + 2 * kRoadWidth), 0, lane.y});
  auto& left = AddRoad<RoadLeft>(layout, "RoadLeft", RoadType::RoadLeft, {-lane.x, 0, 0},
                                 {kRoadBoxThickness, kRoadBoxHeight, 2 * lane.y});
  auto& right = AddRoad<RoadRight>(layout, "RoadRight", RoadType::RoadRight, {lane.x, 0, 0},
                                   {kRoadBoxThickness, kRoadBoxHeight, 2 * lane.y});
  for (Road* side : {&left, &right}) {
    AddWayPoint(*side, {side->GetObject().LocalPosition().x, 0, lane.y});
    side->listNextRoad.emplace_back(top);
  }
  auto& bottom = AddRoad<RoadBottom>(layout, "RoadBottom", RoadType::RoadBottom, {0, 0, -lane.y},
                                     {2 * lane.x - kRoadBoxThickness, kRoadBoxHeight, kRoadBoxThickness});
  // The waypoints of the bottom lane sit in its rounded corners.
  const Vec3 corner{lane.x - 1, 0, 0.7f - lane.y};
  AddWayPoint(bottom, {-corner.x, 0, corner.z});
  AddWayPoint(bottom, corner);
  bottom.listNextRoad = {left, right};
  map.topRoad = top;
}

namespace {

RoadLayoutTemplate RoadLayout(int layout) {
  return [layout](Object& object, const Lot& lot) {
    auto& map = object.Add<RoadMap>();
    // The scenery is drawn in board space.
    const Vec2 middle = lot.Center();
    object.AddChild("Scenery", Vec3(-middle.x, 0, -middle.y)).Add<MeshRenderer>(models::Scenery(layout, lot));
    BuildRoads(object, map, lot);
    // Two corners mark the lot; they draw nothing.
    for (float side : {-1.f, 1.f}) {
      Object& corner = object.AddChild("LotCorner", Vec3(side * lot.half.x, 0, side * lot.half.y));
      map.listBorderRender.emplace_back(corner.Add<MeshRenderer>());
    }
  };
}

void BuildCamera(World& world) {
  Object& rig = world.Create("GamePlayCamera");
  rig.SetEulerAngles({kCameraPitch, 0, 0});
  rig.SetPosition(kOrigin + kCameraFocus - rig.Forward() * kCameraHeight);
  auto& controller = rig.Add<CameraController>();
  controller.default_y = rig.Position().y;
  // The ring road and a margin around the lot; the bays and the cats' pavement, whatever the lot.
  controller.cameraBuffer = 2 * (kRoadWidth + kViewMargin);
  controller.alwaysInView = {kOrigin + Vec3(-kSlotRowHalf - kViewMargin, 0, kLotTop),
                             kOrigin + Vec3(kSlotRowHalf + kViewMargin, 0, kFrameTop)};
  controller.topBar = kTopBar;
  controller.bottomBar = kBottomBar;
  constexpr float kTallPhone = 9.f / 16;
  const float halfWidth = std::atan(kViewWidth / 2 / kCameraHeight);
  controller.defautFOV = 2 * glm::degrees(std::atan(std::tan(halfWidth) / kTallPhone));

  auto& flat = rig.AddChild("OrthographicCamera").Add<Camera>();
  flat.orthographic = true;
  flat.orthographicSize = kViewWidth / 2 / flat.Aspect();
  auto& deep = rig.AddChild("PespectiveCamera").Add<Camera>();
  deep.orthographic = false;
  deep.fieldOfView = controller.defautFOV;
  deep.GetObject().SetActive(false);
  controller.OrthographicCamera = flat;
  controller.PespectiveCamera = deep;
  controller.GPCamera = flat;
}

MapBackGround& BuildBackGround(Object& board) { return board.AddChild("MapBackGround").Add<MapBackGround>(); }

Slot& BuildSlot(Object& row, int index) {
  const bool vip = index == 0;
  // Like a parked car, the slot's length runs along its own x, from the lane to the cats: a car in it takes its turn.
  Object& object = row.AddChild(fmt::format("Slot_{}", index), SlotPosition(index));
  object.SetLocalEulerAngles({0, kSlotYaw - 90, 0});
  auto& slot = object.Add<Slot>();
  slot.slotType = vip ? SlotType::VIP : SlotType::Normal;
  Object& look = object.AddChild("Bay");
  look.SetLocalEulerAngles({0, 90, 0});
  const auto show = [&look](const char* name, engine::MeshPtr mesh, Color tint = Color(1)) -> Object& {
    return look.AddChild(name).Add<MeshRenderer>(std::move(mesh), tint).GetObject();
  };
  slot.openTrans = show("Open", models::Bay(vip ? models::BayLook::Vip : models::BayLook::Normal));
  slot.lockedTrans = show("Locked", models::Bay(models::BayLook::Locked));
  slot.lockedTrans->SetActive(false);
  const Vec3 tapBox(kSlotLength, 1, kSlotPitch);
  if (vip) {
    slot.HighLightTrans = show("HighLight", models::BayGlow(), Rgb(0xFFF7C2));
    slot.HighLightTrans->SetActive(false);
    slot.vipCollider = object.AddChild("Tap").Add<BoxCollider>(tapBox, Vec3(0, 0.5f, 0));
  } else {
    slot.boxCollider = object.Add<BoxCollider>(tapBox, Vec3(0, 0.5f, 0));
    slot.boxCollider->SetEnabled(false);
  }
  // The entrance lies on the top lane, on the bay's axis, so that a car turns in straight.
  const float entrance = (kSlotRowZ - kLaneHalf.y) / std::cos(glm::radians(kSlotYaw));
  slot.entrancePointTrans = object.AddChild("Entrance", {-entrance, 0, 0});
  // The cats leave the head of the line along the walkway, up to the bay's far end.
  const Vec3 bayEnd = object.TransformPoint({kSlotLength / 2, 0, 0});
  for (Vec3 point : {Vec3(kQueueHead.x, 0, kWalkwayZ), Vec3(bayEnd.x - kOrigin.x, 0, kWalkwayZ)}) {
    slot.pathPickup.emplace_back(row.AddChild(fmt::format("Path_{}", index), point));
  }
  return slot;
}

PickupSlotManager& BuildSlotRow(Object& board) {
  Object& row = board.AddChild("PickupSlotManager");
  auto& manager = row.Add<PickupSlotManager>();
  for (int i = 0; i < kSlotCount; ++i) manager.ListPickupSlot.emplace_back(BuildSlot(row, i));
  return manager;
}

}  // namespace

RoadMapConfig MakeRoadMapConfig() {
  RoadMapConfig maps;
  for (int layout = 0; layout < models::kSceneryCount; ++layout) {
    maps.roadMap_SOs.push_back({RoadMapDefine(layout), RoadLayout(layout)});
  }
  return maps;
}

BoardParts BuildBoard(World& world, Object& board) {
  BuildCamera(world);
  board.AddChild("InputManager").Add<InputManager>();
  auto& ground = BuildBackGround(board);
  auto& slots = BuildSlotRow(board);

  Object& builder = world.Create("MapCreator");
  auto& creator = builder.Add<MapCreator>();
  creator.CarContainer = builder.AddChild("CarContainer");
  creator.mapBackGround = ground;
  creator.pickupSlotManager = slots;
  return {creator, slots};
}
