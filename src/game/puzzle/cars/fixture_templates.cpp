// The garage and the two belts.
#include "engine/ui/canvas.h"
#include "game/art/models/board_models.h"
#include "game/config/game_config_manager.h"
#include "game/constants/constants.h"
#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/cars/car_templates.h"
#include "game/puzzle/cars/garage_controller.h"

using namespace engine;

namespace {

// Cancels the scale that GarageController::Init puts on the garage's root, so sizes and places
// under the model are in world units.
constexpr float kUnscale = 1 / Contanst::ScaleRatio;
// Path from the object that holds the garage's Animator.
constexpr const char* kDoor = "Model/Door";

// A dark count on a fixture's white dial, facing the camera.
Ref<Label> AddDial(Object& parent, Vec3 at) {
  Object& dial = parent.AddChild("Count", at);
  // Canvas units become hundredths: the 160 by 130 text box measures 1.6 by 1.3 units under an
  // unscaled parent.
  dial.SetLocalScale(0.01f);
  dial.Add<WorldCanvas>();
  const TextStyle style{
      .size = 110, .color = Rgb(0x2A3A5C), .outline = Rgb(0xFFFFFF), .outlineWidth = 0.05f, .drop = 0};
  return AddRect(dial, "Text", {0, 0}, {160, 130}).Add<Label>("", style);
}

// Scales the door's height alone, about the door's own origin, which BuildGarage puts at
// kGarageDoorTop.
ClipPtr DoorClip(std::string name, float from, float to, float seconds) {
  return MakeClip({.name = std::move(name),
                   .length = seconds,
                   .tracks = {{kDoor, Channel::Scale, {{0, {1, from, 1}}, {seconds, {1, to, 1}, Ease::OutQuad}}}}});
}

void BuildCarrier(Object& object) { object.Add<ConveyorSlot>(); }

void BuildConveyor(Object& object, bool special) {
  auto& conveyor = object.Add<ConveryorController>();
  // Each belt takes a copy when it is built, so the config manager must have its
  // ConveyorDataConfig loaded by then.
  conveyor.ConveyorConfig = *GameConfigManager::Instance()->ConveyorDataConfig;
  object.AddChild("Frame").Add<MeshRenderer>(models::ConveyorFrame(special));
  object.AddChild("Exit").Add<MeshRenderer>(models::ConveyorExit());
  // The belt's picture is turned as a flat sprite would be: upright by 90 and about by 180.1 or 0.1. The surface
  // beneath undoes the 90, and points its chevrons along the run.
  Object& picture = object.AddChild("Picture");
  Object& belt = picture.AddChild("Belt");
  belt.SetLocalEulerAngles({90, 0, 180});
  auto& surface = belt.Add<MeshRenderer>(models::ConveyorBelt());
  surface.texture = models::kBeltTexture;
  surface.textureTiling = {models::kBeltRepeats, 1};
  conveyor.ConveyorMovingSprite = picture;
  conveyor.listRender = {object.GetInChildren<MeshRenderer>(), surface};
  auto& scroll = belt.Add<ConveyorMoving>();
  scroll.renderers = surface;
  conveyor.ConveyorMoving = scroll;

  for (float side : {-1.f, 1.f}) {
    // Half the difference of the lengths sets each hood's outer face flush with the end of the
    // belt.
    Object& hood = object.AddChild("Hood", {side * (board::kBeltLength - board::kBeltHoodLength) / 2, 0, 0});
    // On this layer the hoods block a garage's exit rays, which test the same one. The stretch
    // between them gets no collider here.
    hood.layer = board::kObstacleLayer;
    // Raised by half its height, so that the box stands on the belt's base and is not sunk into
    // it.
    hood.Add<BoxCollider>(Vec3(board::kBeltHoodLength, board::kBeltHoodHeight, board::kBeltWidth),
                          Vec3(0, board::kBeltHoodHeight / 2, 0));
  }
  // The carriers wait under the hoods.
  conveyor.LeftTrans = object.AddChild("Left", {-board::kBeltEndX, 0, 0});
  conveyor.RightTrans = object.AddChild("Right", {board::kBeltEndX, 0, 0});
  conveyor.SlotHolder = object.AddChild("Slots");
  conveyor.SlotPrefab = BuildCarrier;

  // Made once and shared by all belts.
  static const ClipPtr kPop =
      MakeClip({.name = "Pop",
                .length = 0.2f,
                .tracks = {UniformTrack("Text", Channel::Scale, {{0, 1.3f}, {0.2f, 1, Ease::OutQuad}})}});
  Object& dial = object.AddChild("Label", models::kConveyorLabel);
  auto& label = dial.Add<ConveyorUI>();
  label.carCount = AddDial(dial, Vec3(0.05f, 0, 0));
  // LabelFar sits at the belt's origin, so ConveyorUI::Init can give this dial the near label's
  // local position with x mirrored.
  label.carCountFar = AddDial(object.AddChild("LabelFar"), Vec3(0));
  // The Animator sits on the Count object, where the clip's path "Text" finds the label. Only the
  // near dial pops; the far one just changes its number.
  label.animator = label.carCount->GetObject().Parent()->Add<Animator>().AddState(kPop);
  label.textAnim = StateHash(kPop->name);
  conveyor.ConveyorUI = label;
}

}  // namespace

void BuildGarage(Object& object) {
  auto& garage = object.Add<GarageController>();
  Object& model = object.AddChild("Model");
  model.SetLocalScale(kUnscale);
  model.Add<MeshRenderer>(models::Garage());
  model.AddChild("Door", models::kGarageDoorTop).Add<MeshRenderer>(models::GarageDoor());
  auto& arrow = model.AddChild("Arrow").Add<MeshRenderer>(models::GarageArrow());

  Object& solid = model.AddChild("Collider");
  // The garage blocks exit rays as well, its own included, which is why those start just outside
  // this box.
  solid.layer = board::kObstacleLayer;
  solid.Add<BoxCollider>(Vec3(board::kGarageLength, board::kGarageHeight, board::kGarageWidth),
                         Vec3(0, board::kGarageHeight / 2, 0));

  // Open shows the car coming out; a bump rattles the door.
  const ClipPtr open = DoorClip("Open", 1, 0.12f, 0.2f), close = DoorClip("Close", 0.12f, 1, 0.25f);
  const ClipPtr hit = MakeClip(
      {.name = "Hit",
       .length = 0.3f,
       .tracks = {{"Model", Channel::Scale, {{0, Vec3(1)}, {0.08f, {0.94f, 1.06f, 1.04f}}, {0.3f, Vec3(1)}}}}});
  garage.garageAnim = object.Add<Animator>().AddState(open).AddState(close).AddState(hit, close->name);
  // GarageController::Init hashes these names to play the states, so they must match the clips
  // added above.
  garage.openAnimClip = open->name;
  garage.closeAnimClip = close->name;
  garage.hitAnimClip = hit->name;

  const float door = board::kGarageLength / 2;
  garage.InitCarTrans = model.AddChild("InitCar");
  // The spot for a car of no length; GetNextCar adds half the car's length to it, which leaves the
  // tail kGarageGap clear of the door.
  garage.SpawnCarTrans = model.AddChild("SpawnCar", {door + board::kGarageGap, 0, 0});
  // Three parallel rays cover the middle and both sides of the lane. They start 0.02 past the
  // door's face, so that the garage's own collider does not block them.
  for (float side : {-0.6f, 0.f, 0.6f})
    garage.CheckCarRayCastTrans.emplace_back(model.AddChild("ExitRay", {door + 0.02f, 0.5f, side}));
  for (CarType type : {CarType::Car_4_seat, CarType::Car_6_seat, CarType::Car_10_seat}) {
    const float length = board::CarLength(SeatCount(type));
    // The distance is divided by the map scale here and multiplied back by rayDistance(). The ray
    // thus ends at 0.02 + gap + length + 0.1 from the door, which is 0.12 beyond the nose of the
    // car once it stops. A type without a row gets zero for both values.
    garage.ListSpawnCarData.push_back({type, (board::kGarageGap + length + 0.1f) * kUnscale, length / 2});
  }

  auto& label = model.Add<GarageUI>();
  label.garageController = garage;
  label.countCar = AddDial(model, models::kGarageLabel + Vec3(0, 0.05f, 0));
  label.nextCarIcon = arrow;
}

// The entries are build functions, so nothing is made until a belt is needed. The two kinds differ
// only in the frame's model.
ConveyorPrefabConfig MakeConveyorPrefabConfig() {
  return {{
      {ConveyorDefine::Default, [](Object& object) { BuildConveyor(object, false); }},
      {ConveyorDefine::Specical, [](Object& object) { BuildConveyor(object, true); }},
  }};
}
