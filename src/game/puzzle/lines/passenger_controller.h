// One cat. It walks up its line place by place, then runs along a pickup slot's path and jumps into a seat.
#pragma once

#include <vector>

#include "framework/prelude.h"
#include "game/config/passenger_config.h"
#include "game/puzzle/cars/item_asset_config.h"
#include "game/puzzle/lines/passenger_data.h"

class CarController;
class LinePassenger;
class PassengerBody;
class Slot;
class SlotInCar;
class SlotInLine;

class PassengerController : public engine::Component {
 public:
  void Update() override;

  // Starts a cat that comes from the object pool afresh, at the line's last place.
  void Init(LinePassenger& line, PassengerData record);
  // Gives up its place and walks on to that one.
  void UpdateTargetIndex(int index);
  // Stands there at once, as the line's cat at that index, and takes that place.
  void PlaceInLine(int index, engine::Vec3 position, engine::Vec3 eulerAngles);
  // Breaks off its step and waits at that point, to board from there.
  void SetPosition(engine::Vec3 position);
  void SetPositionAndRotation(engine::Vec3 position, engine::Vec3 eulerAngles);
  // Runs along the slot's path and jumps into the seat. The car must already count the seat as taken.
  void MoveToCar(CarController& car, const Slot& slot, SlotInCar& seat);
  // Does nothing for a cat that is back already.
  void ReturnToPool();

  // A special cat keeps its look.
  void ChangeBodyColorRandom(bool random);
  void CheckAndPlayEmoji();

  void PlayEmoji(EmojiType type);

  const PassengerData& Data() const { return data; }
  PassengerState CurrentPassengerState() const { return passengerState; }
  int CurrentIndexInline() const { return currentIndexInline; }
  int TargetIndexInLine() const { return targetIndexInLine; }
  bool IsArriveTarget() const { return currentIndexInline == targetIndexInLine; }
  bool IsHaveCar() const { return bool(carController); }
  bool IsInCar() const { return isInCar; }
  bool IsMovingInLine() const { return isMovingInLine; }
  engine::Vec3 GetWorldPosition() const { return Position(); }
  engine::Vec3 GetEulerAngle() const { return root->EulerAngles(); }
  float CalculateDistanceToTarget(engine::Vec3 point) const;

  PassengerController& SetData(PassengerData record);
  void SetCar(CarController* car);
  // These three return the cat, so that they chain.
  PassengerController& SetTargetIndex(int index);
  // The place that it entered at, and stands at now.
  PassengerController& SetSpawnIndex(int index);
  PassengerController& UpdateCurentIndexImedialy(int index);
  void SetCurentSlotInline(SlotInLine* place);
  void SetStopMovingInline() { isMovingInLine = false; }
  void ResetPath() { path.clear(); }
  void ResetData();
  void SetScale(float ratio, bool animated);
  void SetRunInlineState() { SetPassengerState(PassengerState::RunInline); }
  void SetRunToCarState() { SetPassengerState(PassengerState::MoveToCar); }
  void SetIdleState() { SetPassengerState(PassengerState::Idle); }

  engine::Event<PassengerState> OnPassengerStateChange;

  engine::Ref<PassengerBody> passengerBody;
  // The part that turns.
  engine::Ref<engine::Object> root;
  PassengerMovementDataConfig movementData;
  // The height of the jump into a seat, as a share of its length.
  float jumpPower = 1;
  int jumpNumber = 1;

 private:
  void SetPassengerState(PassengerState next);
  void WalkInLine();
  void DoMove(engine::Vec3 point, bool rotate, std::function<void()> callback);
  void StopStep();
  void JumpInto(SlotInCar& seat);
  void SitIn(SlotInCar& seat);
  void UpdateRotation(engine::Vec3 point);
  void ResetRotation();
  void UpdateSlot();
  void ClearSlot();

  float defaultScale = 1;
  float jumpDuration = 0;
  float travelTime = 0;
  // The place it stands at or is stepping to. It never rises: a cat only walks toward the head.
  int currentIndexInline = 0;
  int targetIndexInLine = 0;
  int spawnIndexInLine = 0;
  bool isMovingInLine = false;
  bool isInCar = false;
  engine::Vec3 target{0};
  engine::Vec3 finalEulerAngles{0};
  // The way to a car, while it boards.
  std::vector<engine::Vec3> path;
  engine::Ref<LinePassenger> linePassenger;
  engine::Ref<CarController> carController;
  engine::Ref<SlotInLine> currentSlotInLine;
  PassengerData data;
  PassengerState passengerState = PassengerState::Idle;
  engine::TweenHandle step_;
};
