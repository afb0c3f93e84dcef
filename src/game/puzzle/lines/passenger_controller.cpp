/*
 * Moves one cat from the line's entry to its seat. In RunInline, Update walks it place by place
 * until its current index reaches its target, and it then claims that place and goes Idle.
 * MoveToCar hands it over to tweens: a run along the pickup path, a jump, and SitIn, which reports
 * to the car. step_ holds the present movement, and Init and ReturnToPool bracket each use of the
 * pooled object.
 */
#include "game/puzzle/lines/passenger_controller.h"

#include "engine/scene/object_pool.h"
#include "framework/utils/utils.h"
#include "game/puzzle/board/slot.h"
#include "game/puzzle/cars/car_body.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/lines/line_passenger.h"
#include "game/puzzle/lines/passenger_body.h"

using namespace engine;

using GFramework::Utils::CalculateABDistance;
using GFramework::Utils::CalculateTravelTime;

void PassengerController::Init(LinePassenger& line, PassengerData record) {
  // An object from the pool may still know the car and the line of an earlier level, and still be shrinking into a
  // seat.
  Tween().KillAll();
  isMovingInLine = false;
  carController = nullptr;
  isInCar = false;
  path.clear();
  linePassenger = line;
  data = record;
  defaultScale = 1;
  GetObject().SetLocalScale(defaultScale);
  GetObject().SetEulerAngles(Vec3(0));
  root->SetLocalEulerAngles(Vec3(0));

  // The last place is the entry: index 7 in a line of 8. Current and target index start equal, so
  // the cat stays there until it is given another target.
  const int entry = line.GetTotalSlotInLineCount() - 1;
  spawnIndexInLine = currentIndexInline = targetIndexInLine = entry;
  currentSlotInLine = line.GetSlotInLineByIndex(entry);
  // The body paints itself from the data and the line, so both are set above.
  passengerBody->Init(line);
  SetPosition(line.GetSlotInLineByIndex(entry)->GetWordPosition());
  // Set directly, without telling the listeners. A cat that was pooled while running would
  // otherwise already be in the run state, and SetPassengerState ignores a state that does not
  // change.
  passengerState = PassengerState::Idle;
  SetRunInlineState();
}

PassengerController& PassengerController::SetData(PassengerData record) {
  data = record;
  return *this;
}

PassengerController& PassengerController::SetTargetIndex(int index) {
  targetIndexInLine = index;
  return *this;
}

// The spawn index is also what ResetData returns the other two indexes to.
PassengerController& PassengerController::SetSpawnIndex(int index) {
  spawnIndexInLine = currentIndexInline = index;
  return *this;
}

PassengerController& PassengerController::UpdateCurentIndexImedialy(int index) {
  currentIndexInline = index;
  return *this;
}

void PassengerController::SetCurentSlotInline(SlotInLine* place) { currentSlotInLine = place; }

void PassengerController::ResetData() {
  path.clear();
  currentIndexInline = targetIndexInLine = spawnIndexInLine;
}

// Gives up the place even when the index stays the same; the cat claims it again when WalkInLine
// finds it arrived. A step under way is not cut short, and the new target counts from the next
// one.
void PassengerController::UpdateTargetIndex(int index) {
  ClearSlot();
  targetIndexInLine = index;
  SetRunInlineState();
}

// The order matters: UpdateTargetIndex frees the old place through currentSlotInLine, so
// UpdateSlot may overwrite that only afterwards. With current and target index equal, the next
// walk update claims the place without a step.
void PassengerController::PlaceInLine(int index, Vec3 position, Vec3 eulerAngles) {
  SetPositionAndRotation(position, eulerAngles);
  UpdateTargetIndex(index);
  currentIndexInline = index;
  UpdateSlot();
}

void PassengerController::SetPosition(Vec3 position) {
  // A running tween would go on writing the position and undo the move.
  StopStep();
  GetObject().SetPosition(position);
}

void PassengerController::SetPositionAndRotation(Vec3 position, Vec3 eulerAngles) {
  SetPosition(position);
  root->SetEulerAngles(eulerAngles);
}

void PassengerController::StopStep() {
  step_.Kill();
  // The step's completion callback normally clears this; a killed step needs it done here, or
  // WalkInLine would wait for good.
  isMovingInLine = false;
}

void PassengerController::Update() {
  switch (passengerState) {
    case PassengerState::RunInline:
      WalkInLine();
      break;
    case PassengerState::Idle:
      // A seated cat is Idle too, but keeps the heading of its jump.
      if (!isInCar) ResetRotation();
      break;
    case PassengerState::MoveToCar:
      // The tweens started in MoveToCar do the work in this state.
      break;
  }
}

// From index 7 to target 4 the cat takes three steps, to 6, 5 and 4, and claims place 4 on the
// update after the last. The index drops when a step begins, not when it ends. The target is read
// again before each step, so it may change on the way.
void PassengerController::WalkInLine() {
  if (isMovingInLine || !linePassenger) return;
  if (currentIndexInline > targetIndexInLine) {
    isMovingInLine = true;
    --currentIndexInline;
    UpdateSlot();
    target = currentSlotInLine->GetWordPosition();
    DoMove(target, /*rotate=*/true, [this] { isMovingInLine = false; });
    return;
  }
  // A sort may have set the cat down behind its new place; it waits there for the next re-targeting.
  if (currentSlotInLine) currentSlotInLine->SetPassenger(*this);
  SetIdleState();
}

void PassengerController::DoMove(Vec3 point, bool rotate, std::function<void()> callback) {
  if (rotate) UpdateRotation(point);
  const float seconds =
      CalculateTravelTime(CalculateABDistance(GetWorldPosition(), point), movementData.CatNormalSpeed);
  step_ = Tween().Move(point, seconds).Ease(Ease::Linear).OnComplete(std::move(callback));
}

void PassengerController::UpdateRotation(Vec3 point) {
  Vec3 direction = point - GetWorldPosition();
  // Normalizing a zero vector would give NaN angles, so a point at the cat's own position yields a
  // zero direction.
  direction = glm::length(direction) < 0.00001f ? Vec3(0) : glm::normalize(direction);
  finalEulerAngles = {0, GFramework::Utils::GetAngleIndegreeFromVector3(direction), 0};
  root->SetEulerAngles(finalEulerAngles);
}

// The body eases itself round, so the root may turn at once.
void PassengerController::ResetRotation() {
  if (passengerState == PassengerState::Idle) root->SetEulerAngles(movementData.CatIdleRotation);
}

void PassengerController::UpdateSlot() { currentSlotInLine = linePassenger->GetSlotInLineByIndex(currentIndexInline); }

void PassengerController::ClearSlot() {
  // While the cat walks, currentSlotInLine can be a place that another cat holds, so it is freed
  // only by its holder.
  if (currentSlotInLine && currentSlotInLine->Passenger() == this) currentSlotInLine->ResetPassenger();
}

void PassengerController::SetScale(float ratio, bool animated) {
  Tween().Scale(ratio, animated ? 0.1f : 0).Ease(Ease::InBack);
}

// Dropping a repeated state keeps a re-targeted runner from starting its run clip again. The field
// is set first, so listeners that read it see the new state.
void PassengerController::SetPassengerState(PassengerState next) {
  if (next == passengerState) return;
  passengerState = next;
  OnPassengerStateChange(next);
}

void PassengerController::ReturnToPool() {
  // A cat already in the pool is inactive, so a second call does not return the same object twice.
  if (!GetObject().ActiveSelf()) return;
  if (linePassenger) linePassenger->ReturnToPool(*this);
  Tween().KillAll();
  isMovingInLine = false;
  // Has to come before currentSlotInLine is cleared below, or the place would stay taken.
  ClearSlot();
  isInCar = false;
  carController = nullptr;
  linePassenger = nullptr;
  currentSlotInLine = nullptr;
  passengerBody->ReturnToPool();
  GetObject().SetEulerAngles(Vec3(0));
  root->SetLocalEulerAngles(Vec3(0));
  GetObject().SetLocalScale(defaultScale);
  ObjectPool::Instance().Return(GetObject());
}

void PassengerController::ChangeBodyColorRandom(bool random) {
  if (!data.IsSpecial()) passengerBody->ChangeBodyColor(random);
}

void PassengerController::CheckAndPlayEmoji() {
  if (GetObject().ActiveInHierarchy() && !isMovingInLine)
    PlayEmoji(isInCar ? EmojiType::HappyExpression : EmojiType::NegativeExpression);
}

void PassengerController::PlayEmoji(EmojiType type) { passengerBody->PlayEmoji(type); }

void PassengerController::SetCar(CarController* car) { carController = car; }

void PassengerController::MoveToCar(CarController& car, const Slot& slot, SlotInCar& seat) {
  StopStep();
  // A boarding cat holds no place, so the line can bring in the next one.
  ClearSlot();
  currentSlotInLine = nullptr;
  carController = car;
  SetRunToCarState();
  // The path starts with the cat's own position, and pickup points that are gone are left out.
  path = {GetWorldPosition()};
  for (const auto& point : slot.GetPickupPath()) {
    if (point) path.push_back(point->Position());
  }

  const float speed = movementData.CatMoveToCarSpeed;
  // Worked out now for JumpInto, from the end of the run and not from where the cat stands.
  jumpDuration = CalculateTravelTime(CalculateABDistance(path.back(), seat.GetWorldPosition()), speed);
  travelTime = CalculateTravelTime(GFramework::Utils::CalculatePathDistance(path), speed);
  // Without a pickup point there is nothing to run along, so the cat jumps from where it is.
  if (path.size() < 2) {
    JumpInto(seat);
    return;
  }
  UpdateRotation(path[1]);
  // The seat may be gone by the time the run ends, so the callbacks hold a Ref and test it.
  const Ref<SlotInCar> toSeat = seat;
  step_ = Tween()
              .Path({path.begin() + 1, path.end()}, travelTime)
              .Ease(Ease::Linear)
              .OnWaypoint([this](int reached) {
                // The tween's points leave out path[0], so point 0 is path[1] and the next heading
                // is path[2]. With four entries in the path, reaching point 2 turns nothing, as
                // path[4] does not exist.
                if (reached + 2 < int(path.size())) UpdateRotation(path[reached + 2]);
              })
              .OnComplete([this, toSeat] {
                if (toSeat) JumpInto(*toSeat);
              });
}

void PassengerController::JumpInto(SlotInCar& seat) {
  const Vec3 point = seat.GetWorldPosition();
  UpdateRotation(point);
  // The height grows with the distance: a jump twice as long goes twice as high.
  const float height = jumpPower * CalculateABDistance(path.back(), point);
  const Ref<SlotInCar> toSeat = seat;
  step_ = Tween().Jump(point, height, jumpNumber, jumpDuration).Ease(Ease::Linear).OnComplete([this, toSeat] {
    if (toSeat) SitIn(*toSeat);
  });
}

void PassengerController::SitIn(SlotInCar& seat) {
  isMovingInLine = false;
  // Set before the Idle state, so that Update does not turn the cat to its standing rotation.
  isInCar = true;
  // Parented first, so that the zero position is the seat's and the cat then rides with the car.
  GetObject().SetParent(&seat.GetObject());
  GetObject().SetLocalPosition(Vec3(0));
  SetScale(movementData.CatIncarScaleRatio, /*animated=*/true);
  passengerBody->Sit();
  SetIdleState();
  ResetData();
  if (!carController) return;
  // A special cat rides alone and fills every seat.
  carController->CheckIsFullPassenger(data.IsSpecial() ? int(carController->GetListSlotInCar().size()) : 1);
}

float PassengerController::CalculateDistanceToTarget(Vec3 point) const {
  return CalculateABDistance(GetWorldPosition(), point);
}
