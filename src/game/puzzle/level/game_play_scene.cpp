#include "game/puzzle/level/game_play_scene.h"

#include "engine/render/camera.h"
#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/board/camera_controller.h"
#include "game/puzzle/board/input_manager.h"
#include "game/puzzle/board/map_back_ground.h"
#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/board/pickup_slot_manager.h"
#include "game/puzzle/level/game_play_manager.h"
#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/level/transfer_manager.h"
#include "game/puzzle/lines/line_passenger_ui.h"
#include "game/puzzle/lines/passenger_manager.h"

namespace {

// The places hang from the board, so that they share its origin.
LinePassenger& BuildLine(Object& parent, const LineLayout& layout, int index) {
  Object& object = parent.AddChild(fmt::format("Line_{}", index));
  auto& line = object.Add<LinePassenger>();
  line.poolKind = layout.poolKind;
  line.SLotForVIP = layout.firstHiddenPlace;
  for (std::size_t place = 0; place < layout.places.size(); ++place) {
    Object& slot = object.AddChild(fmt::format("Place_{}", place), layout.places[place]);
    line.ListSlotInLine.emplace_back(slot.Add<SlotInLine>());
  }
  return line;
}

// The row of bays along the top lane, the VIP bay first.
PickupSlotManager& BuildSlots(Object& board) {
  auto& slots = board.AddChild("PickupSlotManager").Add<PickupSlotManager>();
  for (int i = 0; i < board::kSlotCount; ++i) {
    Object& bay = slots.GetObject().AddChild(fmt::format("Slot_{}", i), board::SlotPosition(i));
    bay.SetLocalEulerAngles({0, board::kSlotYaw, 0});
    auto& slot = bay.Add<Slot>();
    if (i == 0) slot.slotType = SlotType::VIP;
    slots.ListPickupSlot.emplace_back(slot);
  }
  return slots;
}

MapCreator& BuildMap(Object& board, PickupSlotManager& slots) {
  Object& object = board.AddChild("MapCreator");
  auto& map = object.Add<MapCreator>();
  map.CarContainer = object.AddChild("Cars");
  map.mapBackGround = object.AddChild("MapBackGround").Add<MapBackGround>();
  map.pickupSlotManager = slots;
  return map;
}

void BuildCamera(World& world) {
  Object& rig = world.Create("CameraController");
  rig.SetPosition(board::kOrigin + board::kCameraFocus + Vec3(0, board::kCameraHeight, 0));
  rig.SetLocalEulerAngles({board::kCameraPitch, 0, 0});
  auto& cameras = rig.Add<CameraController>();
  cameras.OrthographicCamera = rig.AddChild("Orthographic").Add<Camera>();
  cameras.OrthographicCamera->orthographicSize = board::kViewWidth;
  cameras.GPCamera = cameras.OrthographicCamera;
}

}  // namespace

LineLayout PavementLine() {
  constexpr int kPlaces = 36;
  LineLayout line{.firstHiddenPlace = 28};
  for (int place = 0; place < kPlaces; ++place) line.places.push_back(board::QueuePlace(place));
  return line;
}

void BuildGamePlayScene(World& world, const std::vector<LineLayout>& lines) {
  Object& board = world.Create("Board");
  board.SetPosition(board::kOrigin);

  auto& passengers = board.AddChild("PassengerManager").Add<PassengerManager>();
  for (std::size_t i = 0; i < lines.size(); ++i)
    passengers.listLinePassenger.emplace_back(BuildLine(board, lines[i], int(i)));
  if (!lines.empty()) BuildLinePassengerUI(board.AddChild("LineCounter", board::kQueueCounter));

  auto& slots = BuildSlots(board);
  auto& map = BuildMap(board, slots);
  BuildCamera(world);

  Object& managers = world.Create("LevelManager");
  managers.Add<InputManager>();
  auto& level = managers.Add<LevelManager>();
  level.passengerManager = passengers;
  level.pickupSlotManager = slots;
  level.mapCreator = map;
  level.transferManager = managers.Add<TransferManager>();

  auto& run = world.Create("GamePlayManager").Add<GamePlayManager>();
  run.levelManager = level;
}
