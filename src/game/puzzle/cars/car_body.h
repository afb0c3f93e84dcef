// What a car template carries beside its controller: the looks, the seats and the sounds. They follow the car's
// events; only the seats count for play, since they tell the car when it is full.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "framework/prelude.h"
#include "game/constants/enums.h"

class CarController;
class PassengerController;

class VehicleBody : public engine::Component {
 public:
  engine::Ref<engine::Animator> animController;
  // The first is the main one.
  std::vector<engine::Ref<engine::MeshRenderer>> listRenderer;
};

// The small closed body while parked, the big open one on the road and in the slot, the mystery look, the hit and
// cat-jump animations and the exhaust.
class CarBody : public VehicleBody {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void PlayHitAnim();
  void ChangeToBigBody();
  void ChangeToSmallBody();
  void PlayCatjumpIn();
  void MysteryCar(bool mystery);
  void CarMove(bool moving);
  engine::MeshRenderer* GetRenderer() const;

  engine::Ref<CarController> controller;
  // Any of these may be missing.
  engine::Ref<engine::Object> smallBody;
  engine::Ref<engine::Object> bigBody;
  engine::Ref<engine::Object> Arrow;
  engine::Ref<engine::Object> Line;
  engine::Ref<engine::Object> MysteryIcon;
  // State hashes.
  int hitAnimClip = 0;
  int catJumpInClip = 0;
  engine::Ref<engine::ParticleEffect> effectMove;
  engine::Color NormalColor{1};
  engine::Color MysteryColor{1};
};

// One seat.
class SlotInCar : public engine::Component {
 public:
  void SetOccupied(PassengerController* cat);
  bool IsOccupied() const { return bool(passengerController); }
  PassengerController* Passenger() const { return passengerController.Get(); }
  // Where the cat jumps to, and where the coin of a full car shows.
  engine::Vec3 GetWorldPosition() const { return Position(); }
  void ReturnPassengerTopool();

 private:
  engine::Ref<PassengerController> passengerController;
};

// A seat counts as taken once a cat is sent to it; the car is full once the last of them has jumped in.
class SlotInCarController : public engine::Component {
 public:
  // Before anything can board, even a car made during play.
  void Awake() override;

  SlotInCar* TryGetSlotIncar() const;
  int CountFreeSlot() const;
  bool IsHaveCatInCar() const;
  bool CheckIsFullPassenger(int amount);
  void ReturnPassengerToPool();
  const std::vector<engine::Ref<SlotInCar>>& ListSlotIncar() const { return listSlotIncar; }
  int CountPassenger() const { return countPassenger; }
  int MaxPassenger() const { return maxPassenger; }

  // In seat order.
  std::vector<engine::Ref<SlotInCar>> listSlotIncar;

 private:
  int maxPassenger = 0;
  int countPassenger = 0;
};

class CarAudioPlayer : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<CarController> carController;

 private:
  void OnCarClicked();
  void OnCarHited();
  void OnCatJumpToCar();
  void OnCarFinish();
  void OnCarArrive() {}
  void OnCarGetOutPickupSLot();
  void OnCarGetOutPackinglot() {}
};
