// One pickup slot of the row along the top lane: a bay where a car waits for its cats. The VIP slot takes the cars that
// the jetpack brings and the black cars of special cats; a locked slot can be bought with coins or an advert.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/box_collider.h"
#include "framework/events/event_asset.h"
#include "framework/events/message_bus.h"
#include "game/puzzle/board/booster_need_play_data.h"
#include "game/puzzle/board/input_manager.h"

class CarController;

NAMED_ENUM(SlotType, Normal = 1, VIP = 2)

// Raised when a tapped car cannot leave, so that the VIP slot draws the eye to the jetpack.
struct TutorialVIPSLotWhenCarStuckEvent : EventAsset<TutorialVIPSLotWhenCarStuckEvent> {};

class Slot : public engine::Component, public IClickable {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void Init(bool locked);

  ::SlotType SlotType() const { return slotType; }
  bool IsVIP() const { return slotType == ::SlotType::VIP; }
  bool IsVIPSlot() const { return IsVIP(); }
  bool IsLocked() const { return isLocked; }
  bool IsFree() const { return !carController; }
  bool IsCanPick() const { return IsFree() && !isLocked; }
  bool IsCarArrive() const;
  bool TryGetCarWithColor(ItemColor color) const;
  bool PredictIsCarCanMatchWithColor(ItemColor color) const;

  void SetCarPickup(CarController& car);
  void ResetCar() { carController = nullptr; }
  CarController* GetCar() const { return carController.Get(); }

  engine::Vec3 GetWorldPostion() const { return Position(); }
  engine::Vec3 GetEntrancePostion() const;
  engine::Vec3 GetEulerAngle() const { return GetObject().EulerAngles(); }
  const std::vector<engine::Ref<engine::Object>>& GetPickupPath() const { return pathPickup; }

  void Unlock();
  void UnlokByAds();
  void UnlockbyCoin();
  void OnClicked() override;
  void OnCarStuck();
  bool IsPlayingHighLight() const { return isPlayingHighLight; }

  // Set by the layout.
  engine::Ref<engine::BoxCollider> boxCollider;
  // The VIP slot is never locked, so it has a tap box of its own.
  engine::Ref<engine::BoxCollider> vipCollider;
  ::SlotType slotType = ::SlotType::Normal;
  engine::Ref<engine::Object> entrancePointTrans;
  engine::Ref<engine::Object> lockedTrans;
  // The bay's open floor, shown while the lock is not.
  engine::Ref<engine::Object> openTrans;
  engine::Ref<engine::Object> HighLightTrans;
  // The event that a refused tap raises; the VIP slot lights up on it.
  using StuckEvent = TutorialVIPSLotWhenCarStuckEvent;
  std::vector<engine::Ref<engine::Object>> pathPickup;
  engine::Vec3 scaleAdd{-0.1f, 0, -0.1f};
  float highlightInterval = 5;

 private:
  static constexpr float duration = 0.2f;

  void EffectClick();
  void RefreshLocked();
  void PlayHighLine();
  void EnableHighLight();
  void DisableHighLight();

  engine::Ref<CarController> carController;
  std::optional<Message> boosterNeedPlayMessage;
  std::optional<BOOSTER_NEEDPLAY_DATA> boosterNeedPlayData;
  bool isLocked = false;
  bool isPlayingHighLight = false;
  engine::Vec3 currentScale{1};
  engine::RoutineHandle highlight_;
  engine::TweenHandle glow_;
};
