/*
 * Drives one car from its parking spot to the end of its life through chained tweens, each of
 * which calls the next step when it ends. A tap is first judged by `CheckIsCanMove`, which stores
 * the road point and road piece that `Move` then uses, so the two must run in that order.
 * `LoopMoveToTopRoad` follows the pieces to the end road and hands over to `LoopMoveToPickupSlot`,
 * which needs a slot set beforehand. Boarding is counted in `CheckIsFullPassenger`, and a full car
 * leaves through `Finish`. Flags such as `isInPackingLot`, `blockControl` and `isLeaving_` decide
 * which of these steps may still start.
 */
#include "game/puzzle/cars/car_controller.h"

#include "engine/scene/object_pool.h"
#include "framework/audio/audio_controller.h"
#include "framework/storage/config_reader.h"
#include "framework/utils/utils.h"
#include "game/constants/constants.h"
#include "game/constants/sound_name.h"
#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/board/road.h"
#include "game/puzzle/board/slot.h"
#include "game/puzzle/cars/car_body.h"
#include "game/puzzle/cars/conveyor_controller.h"
#include "game/puzzle/level/level_manager.h"

using namespace engine;

namespace {

constexpr float kArriveTolerance = 0.1f;
constexpr float kBumpHalf = 0.15f;
constexpr float kTurnSeconds = 0.12f;

bool IsNear(Vec3 a, Vec3 b) { return Utils::CalculateABDistance(a, b) <= kArriveTolerance; }

}  // namespace

void CarMovementDataConfig::Read(const GFramework::ConfigReader& in) {
  READ_FIELDS(in, CarNormalSpeed, CarPickupSpeed, CarHitSpeed, CarSpawnFromGarageSpeed);
  // These speeds are handed to `DoMove`, which derives a tween's duration from distance and speed,
  // so zero or less would give no usable time.
  in.Check(CarNormalSpeed > 0 && CarPickupSpeed > 0 && CarSpawnFromGarageSpeed > 0, "the cars' speeds must be above 0");
}

// Set-up and the flags.

CarController& CarController::SetData(CarData record) {
  data = std::move(record);
  return *this;
}

// Needs `SetData` first, since flags, colour and seat data all come from the record, and needs the
// seats linked, since `CountFreeSlot` gives 0 without them.
void CarController::Init(MapCreator& creator) {
  isInPackingLot = true;
  mapCreator = creator;
  originColor = data.CarColor();
  GetObject().SetLocalScale(Contanst::ScaleRatio);
  // Taken before a garage car is shrunk to 0 below, because `SpawnByGarage` grows the car back to
  // this scale.
  originScale = GetObject().LocalScale();
  isAlreadySpawned = !data.IsIngarage() && !data.IsInCoveyor();
  isMystery = data.IsMystery();
  OnIsMysteryCar(isMystery);
  if (data.IsIngarage()) GetObject().SetLocalScale(0);
  SetCollidersEnabled(true);
  OnInitEvent();
  OnCarMove(false);
  // A belt car counts as on the lot from the start, though not as spawned; a garage car joins the
  // lot only when `SpawnByGarage` has brought it out.
  isInPackingLot = !data.IsIngarage();
  // The distance from body to nose, by which a bump stops short so that the nose and not the
  // middle of the car meets the obstacle.
  offset = Root && CheckRoadRayCastTrans
               ? Utils::CalculateABDistance(CheckRoadRayCastTrans->Position(), Root->Position())
               : 0;
  colorDataSort = ::ColorDataSort(data.CarColor(), CountFreeSlot());
}

CarController& CarController::SetPickupSlot(Slot& pickupSlot) {
  slot = pickupSlot;
  return *this;
}

void CarController::SetCollidersEnabled(bool enabled) {
  for (const auto& collider : boxColliders) {
    if (collider) collider->SetEnabled(enabled);
  }
}

void CarController::SetCurrentRoad(Road* road) { currentRoad = road; }

void CarController::SetConveyorSlot(ConveyorSlot* carrier) { conveyorSlot = carrier; }

// A second call does nothing, as the link is cleared by the first. Without a container the car
// keeps its present parent.
void CarController::CheckIsStillInConveyor() {
  if (!conveyorSlot) return;
  conveyorSlot = nullptr;
  if (mapCreator && mapCreator->CarContainer) SetParent(mapCreator->CarContainer.Get());
}

void CarController::SetParent(Object* parent) {
  if (GetObject().Parent() != parent) GetObject().SetParent(parent);
}

void CarController::SetWorldPositionAndRotation(Vec3 position, Vec3 eulerAngles) {
  // A turn still running would go on writing its own angles over the ones set here.
  turn_.Kill();
  GetObject().SetPosition(position);
  GetObject().SetEulerAngles(eulerAngles);
}

void CarController::SetLocalPositionAndRotation(Vec3 position, Vec3 eulerAngles) {
  GetObject().SetLocalPosition(position);
  GetObject().SetLocalEulerAngles(eulerAngles);
}

MeshRenderer* CarController::GetRenderer() const { return carBody ? carBody->GetRenderer() : nullptr; }

float CarController::CalculateDistanceToTarget(Vec3 target) const {
  return Utils::CalculateABDistance(Position(), target);
}

// Seats.

SlotInCar* CarController::TryGetSlotInCar() {
  return slotInCarController ? slotInCarController->TryGetSlotIncar() : nullptr;
}

int CarController::CountFreeSlot() const { return slotInCarController ? slotInCarController->CountFreeSlot() : 0; }

bool CarController::IsHaveCatInCar() const { return slotInCarController && slotInCarController->IsHaveCatInCar(); }

std::vector<Ref<SlotInCar>> CarController::GetListSlotInCar() const {
  return slotInCarController ? slotInCarController->ListSlotIncar() : std::vector<Ref<SlotInCar>>{};
}

ColorDataSort CarController::ColorDataSort() {
  // Seats fill after `Init`, so the count is refreshed on each request before the copy is handed
  // out.
  colorDataSort.UpdateCount(CountFreeSlot());
  return colorDataSort;
}

void CarController::ReturnPassengerToPool() {
  if (slotInCarController) slotInCarController->ReturnPassengerToPool();
}

// Rays and the tap test.

CarRays CarController::Rays() const {
  CarRays rays{.position = Position(),
               .forward = GetObject().Right(),
               .roadMask = movementData.roadlayerMask,
               .obstacleMask = movementData.obstacleLayerMask};
  if (CheckRoadRayCastTrans) rays.road = CheckRoadRayCastTrans->Position();
  for (const auto& origin : CheckCarRayCastTrans) {
    if (origin) rays.obstacles.push_back(origin->Position());
  }
  return rays;
}

// On a hit it overwrites `hitPoint` and `currentRoad`, the start of the route; on a miss both keep
// their former values.
bool CarController::IsHitRoad(const CarRays& rays) {
  const auto road = FindRoad(rays);
  if (!road) return false;
  hitPoint = road->point;
  currentRoad = road->road;
  return true;
}

std::optional<Obstacle> CarController::IsHitObstacle(const CarRays& rays) const { return FirstObstacle(rays); }

// Asks only whether the obstacle rays report something, without weighing it against the road point
// as the tap test does.
bool CarController::IsCanNotMove() { return IsHitObstacle(Rays()).has_value(); }

bool CarController::CanLeave() const { return TakesTaps() && WayIsOpen(Rays()); }

std::vector<CarController*> CarController::CarsInTheWay() const {
  std::vector<CarController*> inTheWay;
  for (const Ref<Object>& object : InTheWay(Rays())) {
    CarController* other = object ? object->GetInParent<CarController>() : nullptr;
    // Several rays can meet the same car, so it is listed once; the car itself and objects that
    // belong to no car are dropped.
    if (other && other != this && std::ranges::count(inTheWay, other) == 0) inTheWay.push_back(other);
  }
  return inTheWay;
}

bool CarController::CheckIsCanMove() {
  if (!TakesTaps()) return false;
  const CarRays rays = Rays();
  // Looked up before the road, as it serves twice: to compare with `hitPoint`, which `IsHitRoad`
  // has to fill first, and as the target of the bump.
  const auto obstacle = IsHitObstacle(rays);
  // Without a road ahead there is no route: such a car stays where it is.
  if (IsHitRoad(rays) && RoadComesFirst(rays, hitPoint, obstacle)) return true;
  if (obstacle) AnimColliWithObstacle(*obstacle);
  return false;
}

// The bump runs in the body's own space, so that a car moved meanwhile takes its body along.
void CarController::AnimColliWithObstacle(const Obstacle& obstacle) {
  if (!Root || !CheckRoadRayCastTrans) return;
  carHitPoint = obstacle.point;
  // The contact may lie to the side of the car's axis; projecting it onto the line from body to
  // nose keeps the bump straight ahead, and the body's own height keeps it level.
  newPoint = Utils::ProjectPointOntoLine3D(Root->Position(), CheckRoadRayCastTrans->Position(), carHitPoint);
  offsetPoint = Utils::OffsetPointInLine(Root->Position(), newPoint, offset);
  offsetPoint.y = Root->Position().y;
  // Makes `TakesTaps` false until the body is back, 0.15 s out plus 0.15 s home, 0.3 s in all.
  blockControl = true;
  initPosition = Position();

  Object* parent = Root->Parent();
  const Vec3 rest = Root->LocalPosition();
  const Vec3 forward = parent ? parent->InverseTransformPoint(offsetPoint) : offsetPoint;
  const Ref<Object> hitObject = obstacle.object;
  const Vec3 smokeAt = newPoint;
  bump_ = Tween(*Root).LocalMove(forward, kBumpHalf).Ease(Ease::Linear).OnComplete([this, hitObject, smokeAt, rest] {
    // The obstacle is tested only now, when the forward half is over, because it may have gone in
    // the meantime.
    if (hitObject) {
      if (auto* other = hitObject->GetInParent<IInteractable>()) other->Interact();
    }
    if (Object* smoke = ObjectPool::Instance().GetObjectFromPool(EffectName::Effect_Hit_Smoke)) {
      smoke->SetPosition(smokeAt);
      smoke->SetActive(true);
    }
    // The same handle takes over the way back, so `StopBump` can end whichever half is running.
    bump_ = Tween(*Root).LocalMove(rest, kBumpHalf).Ease(Ease::Linear).OnComplete([this] { blockControl = false; });
  });
  restOfRoot_ = rest;
}

void CarController::StopBump() {
  // Without a running bump nothing changes, so a block set through `BlockControl` stays in force.
  if (!bump_.IsActive()) return;
  bump_.Kill();
  if (Root) Root->SetLocalPosition(restOfRoot_);
  blockControl = false;
}

void CarController::Interact() { OnInteractedEvent(); }

// Polls twice a second, not every frame, whether a mystery car has come free. Once revealed it
// stops polling unless `SetMystery` marks it again.
void CarController::Update() {
  if (!isMystery) return;
  timer += DeltaTime();
  if (timer < intervalCheck) return;
  timer = 0;
  if (IsCanNotMove()) return;
  isMystery = false;
  OnIsMysteryCar(false);
}

// Driving.

void CarController::UpdateRotation(Vec3 target) {
  Vec3 direction = target - Position();
  // Only the heading matters; a difference in height would otherwise tilt the direction and
  // shorten its flat part.
  direction.y = 0;
  const float length = glm::length(direction);
  // A car told to drive to where it stands keeps its heading.
  if (length < 0.00001f) return;
  finalEulerAngles = {0, Utils::GetAngleIndegreeFromVector3(direction / length) - 90, 0};
  // Swung round quickly rather than snapped, so that corners read as turns.
  turn_.Kill();
  turn_ = Tween().Rotate(finalEulerAngles, kTurnSeconds).Ease(Ease::OutQuad);
}

void CarController::DoMove(Vec3 target, float speed, bool turn, Callback next) {
  // The heading is worked out from the present position, so it has to come before the car sets
  // off.
  if (turn) UpdateRotation(target);
  const float seconds = Utils::CalculateTravelTime(Utils::CalculateABDistance(Position(), target), speed);
  move_ = Tween().Move(target, seconds).Ease(Ease::Linear).OnComplete([next = std::move(next)] { next(); });
}

// Expects a `CheckIsCanMove` that returned true just before, as `hitPoint` is its result. The bump
// is ended first so the body does not drive off displaced from its car.
void CarController::Move() {
  StopBump();
  isMoving_ = true;
  GetOutParkingLot(hitPoint);
}

void CarController::GetOutParkingLot(Vec3 target) {
  OnCarMove(true);
  // The box is what other cars' rays meet, so from here on this car no longer blocks them.
  SetCollidersEnabled(false);
  firstMove = true;
  isInPackingLot = false;
  DoMove(target, movementData.CarNormalSpeed, true, {this, &CarController::LoopMoveToTopRoad});
  OnCarClickedEvent();
}

Vec3 CarController::NextRoadPoint(Vec3 from) const { return currentRoad ? currentRoad->GetNextPoint(from) : Vec3(0); }

void CarController::LoopMoveToTopRoad() {
  // The car has just reached the point where its ray met the road, somewhere along the piece. It
  // finishes that piece first; later calls fetch the next piece instead. If the piece met is
  // already the end road, this step is skipped and the car goes straight for its slot.
  if (firstMove && currentRoad && !currentRoad->IsEnd()) {
    firstMove = false;
    DoMove(NextRoadPoint(Position()), movementData.CarNormalSpeed, true, {this, &CarController::LoopMoveToTopRoad});
    return;
  }
  firstMove = false;
  if (currentRoad && !currentRoad->IsEnd()) currentRoad = currentRoad->GetNextRoad(Position());
  if (currentRoad && currentRoad->IsEnd()) {
    OnPickupPassengerEvent();
    LoopMoveToPickupSlot();
    return;
  }
  // A road that leads nowhere leaves the car where it is.
  if (!currentRoad) return;
  DoMove(NextRoadPoint(Position()), movementData.CarNormalSpeed, true, {this, &CarController::LoopMoveToTopRoad});
}

bool CarController::CheckIsArriveSlot() const { return slot && IsNear(Position(), slot->GetWorldPostion()); }

bool CarController::CheckIsArriveEntrance() const { return slot && IsNear(Position(), slot->GetEntrancePostion()); }

// Runs twice on a normal approach: the first call drives to the entrance, the second finds the car
// there and drives into the bay. Going by the entrance keeps the car from cutting across
// neighbouring bays.
void CarController::LoopMoveToPickupSlot() {
  if (!slot || CheckIsArriveSlot()) return;
  if (CheckIsArriveEntrance()) {
    DoMove(slot->GetWorldPostion(), movementData.CarNormalSpeed, true,
           {this, [this] {
              // A bay's +z points at the cats, and so does the nose of the car in it.
              turn_.Kill();
              // Sets the exact heading in place of the eased one: a slot turned by 180 degrees
              // gives a car yaw of 90, which points its +x nose along the slot's +z.
              if (slot) GetObject().SetEulerAngles({0, slot->GetEulerAngle().y - 90, 0});
              isMoving_ = false;
              OnCarMove(false);
              OnCarArrive();
              // Set last, after the arrival event has been raised.
              isArrive = true;
            }});
    return;
  }
  DoMove(slot->GetEntrancePostion(), movementData.CarNormalSpeed, true, {this, &CarController::LoopMoveToPickupSlot});
}

void CarController::SpawnByGarage(float startScale, Vec3 target, Callback callback) {
  GetObject().SetLocalScale(startScale);
  SetActive(true);
  // Until it stands on the lot, neither a tap nor the jetpack can take it.
  SetCollidersEnabled(false);
  const auto arrive = [this, callback = std::move(callback)] {
    isInPackingLot = true;
    SetCollidersEnabled(true);
    callback();
  };
  DoMove(target, movementData.CarSpawnFromGarageSpeed, true, {this, arrive});
  DoScale(originScale, 0.2f);
}

void CarController::DoScale(Vec3 scale, float seconds) { Tween().Scale(scale, seconds).Ease(Ease::Linear); }

// Takes no road route, so the slot must be set before the call, and `currentRoad` too if the car
// is to find its way off the board later.
void CarController::VIPCar() {
  isMoving_ = true;
  OnCarMove(true);
  SetCollidersEnabled(false);
  OnPickupPassengerEvent();
  LoopMoveToPickupSlot();
  AudioController::PlaySFX(SoundName::vipCarSound, 1, false, 0.1f);
}

void CarController::PlaceByJetPack() {
  StopBump();
  isInPackingLot = false;
  SetCollidersEnabled(false);
  // A car lifted off a belt is set down on its carrier again: it stays linked, for the belt's count, but no longer
  // rides it.
  if (conveyorSlot && mapCreator && mapCreator->CarContainer) SetParent(mapCreator->CarContainer.Get());
  OnPickupPassengerEvent();
}

// Boarding and leaving.

void CarController::CheckIsFullPassenger(int amount) {
  OnCatJumpInVehicleEvent();
  // The seats count the cats before `isLeaving_` is looked at, so late boarders are still counted
  // while the departure starts only once.
  if (!slotInCarController || !slotInCarController->CheckIsFullPassenger(amount) || isLeaving_) return;
  isLeaving_ = true;
  if (auto* level = LevelManager::Instance()) level->CarMoveOutPickupSlot(*this);
  if (slot) slot->ResetCar();
  OnCarMove(true);
  isMoving_ = true;
  // Without a slot the car's own position stands in, so the first leg has no length and the chain
  // goes on.
  const Vec3 entrance = slot ? slot->GetEntrancePostion() : Position();
  // No turn on this leg: the nose stays towards the cats and the car backs out of the bay.
  DoMove(entrance, movementData.CarPickupSpeed, false,
         {this, [this] {
            OnCarGetOutPickupSlot();
            DoMove(NextRoadPoint(Vec3(0)), movementData.CarNormalSpeed, true, {this, &CarController::Finish});
          }});
}

void CarController::Finish() {
  // The level hears of it while the cats are still seated; they go back to their pool before the
  // car is switched off.
  if (auto* level = LevelManager::Instance()) level->CarComplete(*this);
  StopPickingup();
  ReturnPassengerToPool();
  OnCarMove(false);
  isMoving_ = false;
  // Ends leftover turns or scaling, which would otherwise still act on a finished car.
  Tween().KillAll();
  OnCarFinish();
  SetActive(false);
}
