// A car on the board. It decides whether a tapped car may leave its spot, bumps when it may not, drives along the
// road into its pickup slot, counts the cats that board it and, full, drives off the board. Its looks, seats and
// sounds only follow its events.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/prelude.h"
#include "game/config/map_data.h"
#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/cars/way_out.h"
#include "game/puzzle/level/color_data_sort.h"

namespace GFramework {
class ConfigReader;
}

class CarBody;
class ConveyorSlot;
class MapCreator;
class Road;
class Slot;
class SlotInCar;
class SlotInCarController;

// Whatever a refused car bumps into and that answers: another car, a garage.
class IInteractable {
 public:
  virtual void Interact() = 0;

 protected:
  ~IInteractable() = default;
};

class IMoveable {
 public:
  virtual void Move() = 0;

 protected:
  ~IMoveable() = default;
};

// Speeds in world units a second, which assets/config/cars.json gives, and the layers of the two kinds of rays.
struct CarMovementDataConfig {
  float CarNormalSpeed = 0;
  float CarPickupSpeed = 0;
  float CarHitSpeed = 0;
  float CarSpawnFromGarageSpeed = 0;
  engine::LayerMask roadlayerMask = engine::MaskOf(board::kRoadLayer);
  engine::LayerMask obstacleLayerMask = engine::MaskOf(board::kObstacleLayer);

  void Read(const GFramework::ConfigReader& in);
};

class Vehicle : public engine::Component, public IInteractable, public IMoveable {
 public:
  void SetActive(bool flag) { engine::Component::SetActive(flag); }

  std::vector<engine::Ref<engine::BoxCollider>> boxColliders;
  // The part that bumps.
  engine::Ref<engine::Object> Root;
  // At the nose, where the road ray starts.
  engine::Ref<engine::Object> CheckRoadRayCastTrans;
  std::vector<engine::Ref<engine::Object>> CheckCarRayCastTrans;
};

class CarController : public Vehicle {
 public:
  static constexpr float rayDistance = board::kRayDistance;

  void Update() override;

  // Another car bumped into this one.
  void Interact() override;
  // Leaves the parking spot for the slot that the level gave it.
  void Move() override;

  virtual void Init(MapCreator& creator);
  virtual CarController& SetData(CarData record);
  // Drives out of a garage to `target`, growing from `startScale`.
  virtual void SpawnByGarage(float startScale, engine::Vec3 target, engine::Callback callback);
  virtual void SetHasBeenSpawned() { isAlreadySpawned = true; }
  virtual bool IsAlreadySpawned() const { return isAlreadySpawned; }
  virtual bool IsArrive() const { return isArrive; }
  virtual bool IsBlockControl() const { return blockControl; }
  virtual bool IsPickingUp() const { return isPickingup; }
  virtual void StartPickingup() { isPickingup = true; }
  virtual void StopPickingup() { isPickingup = false; }
  virtual bool IsInPackingLot() const { return isInPackingLot; }
  virtual CarController& SetPickupSlot(Slot& pickupSlot);
  // The first free seat.
  virtual SlotInCar* TryGetSlotInCar();
  // An obstacle ray hits.
  virtual bool IsCanNotMove();
  // The road ray meets a road piece: its point and piece become the start of the car's route.
  bool IsHitRoad(const CarRays& rays);
  // The nearest of what the obstacle rays meet, if any.
  std::optional<Obstacle> IsHitObstacle(const CarRays& rays) const;
  virtual bool IsMystery() const { return isMystery; }
  virtual int CountFreeSlot() const;
  virtual bool IsHaveCatInCar() const;
  virtual std::vector<engine::Ref<SlotInCar>> GetListSlotInCar() const;
  virtual engine::Vec3 GetWorldPosition() const { return Position(); }
  virtual engine::Vec3 GetEulerAgnles() const { return GetObject().EulerAngles(); }
  // Counts the cats that have just jumped in; a full car leaves.
  virtual void CheckIsFullPassenger(int amount);
  virtual void SetWorldPositionAndRotation(engine::Vec3 position, engine::Vec3 eulerAngles);
  virtual void SetLocalPositionAndRotation(engine::Vec3 position, engine::Vec3 eulerAngles);
  virtual void SetConveyorSlot(ConveyorSlot* carrier);
  // Off its carrier, the car belongs to the board again.
  virtual void CheckIsStillInConveyor();
  // The tap test: the car takes the road that its ray met as the start of its route, and a car refused by an
  // obstacle bumps toward it. `CanLeave` asks the same without either.
  virtual bool CheckIsCanMove();
  // The jetpack has set the car down in the VIP slot.
  virtual void PlaceByJetPack();
  // The black car of a special cat drives from the top road into the VIP slot.
  virtual void VIPCar();
  virtual void SetParent(engine::Object* parent);
  virtual engine::MeshRenderer* GetRenderer() const;
  virtual void CatJumpIn() { OnCatJumpInVehicleEvent(); }
  virtual void SetCurrentRoad(Road* road);

  const CarData& Data() const { return data; }
  ::ColorDataSort ColorDataSort();
  void SetScale(float ratio) { GetObject().SetLocalScale(ratio); }
  void BlockControl(bool flag) { blockControl = flag; }
  void SetMystery(bool flag) { isMystery = flag; }
  void CarMove(bool moving) { OnCarMove(moving); }
  void ChangeSmallBody() { OnInitEvent(); }
  void CheckIsMystery() { OnIsMysteryCar(isMystery); }
  float CalculateDistanceToTarget(engine::Vec3 target) const;
  void ReturnPassengerToPool();
  Slot* PickupSlot() const { return slot.Get(); }
  ConveyorSlot* Carrier() const { return conveyorSlot.Get(); }
  // Driving from the spot, along the road, into the slot or off the board.
  bool IsMoving() const { return isMoving_; }
  bool IsLeaving() const { return isLeaving_; }

  // Whether a tap would let the car leave now: it takes taps, and its way out is open (way_out.h). Looking moves
  // nothing: the level's strategies, the driver, the bots and the level tools ask this, the tap alone asks
  // `CheckIsCanMove`.
  bool CanLeave() const;
  // The cars that its obstacle rays meet before its road point: those that must leave before it can. Fixtures such
  // as a garage may stand in the way too, unlisted.
  std::vector<CarController*> CarsInTheWay() const;

  engine::Event<> OnInitEvent;
  engine::Event<> OnPickupPassengerEvent;
  engine::Event<> OnInteractedEvent;
  engine::Event<> OnCatJumpInVehicleEvent;
  engine::Event<> OnCarClickedEvent;
  engine::Event<> OnCarFinish;
  engine::Event<> OnCarArrive;
  engine::Event<> OnCarGetOutPickupSlot;
  engine::Event<> OnCarGetOutPackinglot;
  engine::Event<bool> OnCarMove;
  engine::Event<bool> OnIsMysteryCar;

  engine::Ref<SlotInCarController> slotInCarController;
  engine::Ref<CarBody> carBody;
  CarMovementDataConfig movementData;

 protected:
  // A car that is still driving out of its garage is not yet on the lot, and a mystery or bumping car takes no tap.
  bool TakesTaps() const { return !isMystery && !blockControl && isInPackingLot; }
  // From where its ray points stand now.
  CarRays Rays() const;
  void AnimColliWithObstacle(const Obstacle& obstacle);
  // Ends a bump at once, with the body back in its place.
  void StopBump();
  void DoMove(engine::Vec3 target, float speed, bool turn, engine::Callback next);
  void DoScale(engine::Vec3 scale, float seconds);
  void UpdateRotation(engine::Vec3 target);
  void GetOutParkingLot(engine::Vec3 target);
  void LoopMoveToTopRoad();
  void LoopMoveToPickupSlot();
  bool CheckIsArriveSlot() const;
  bool CheckIsArriveEntrance() const;
  void Finish();
  void SetCollidersEnabled(bool enabled);
  engine::Vec3 NextRoadPoint(engine::Vec3 from) const;

  CarData data;
  engine::Ref<MapCreator> mapCreator;
  engine::Ref<Slot> slot;
  engine::Ref<Road> currentRoad;
  engine::Ref<ConveyorSlot> conveyorSlot;
  ::ColorDataSort colorDataSort;
  ItemColor originColor = ItemColor::Undefine;
  bool firstMove = false;
  bool isArrive = false;
  bool blockControl = false;
  bool isPickingup = false;
  bool isAlreadySpawned = false;
  bool isMystery = false;
  bool isInPackingLot = false;
  float offset = 0;
  float timer = 0;
  float intervalCheck = 0.5f;
  engine::Vec3 hitPoint{0};
  engine::Vec3 carHitPoint{0};
  engine::Vec3 newPoint{0};
  engine::Vec3 offsetPoint{0};
  engine::Vec3 initPosition{0};
  engine::Vec3 finalEulerAngles{0};
  engine::Vec3 originScale{1};
  bool isMoving_ = false;
  bool isLeaving_ = false;
  engine::TweenHandle move_;
  engine::TweenHandle bump_;
  engine::TweenHandle turn_;
  engine::Vec3 restOfRoot_{0};
};

// The concrete car of every template.
class CarNormalController : public CarController {};
