// The jetpack booster's flow: the player picks any car, a jetpack flies it onto the VIP pickup slot, and the cats of
// its colour board it from wherever they wait. The level is paused until the flow reports its end.
#pragma once

#include "framework/prelude.h"
#include "game/constants/enums.h"

class CarController;
class JetPackController;
class Slot;

class BoosterJetPack : public engine::Component {
 public:
  using FinishCallback = engine::Action<bool, CarController*>;

  void OnDestroy() override;

  // False, and nothing else, for any booster but the jetpack.
  bool TryPlayBooster(ItemID booster, FinishCallback finish);
  // The player's tap on a car while the flow waits for one.
  void OnCarClicked(CarController& car);
  // The guide screen's way out; a win cancels the same way.
  void Cancel();

  bool IsWaitingChoseCar() const { return waitingChoseCar; }

  engine::Ref<engine::Object> SpawnJetTrans;
  engine::Ref<engine::Object> EndJetTrans;

 private:
  engine::Routine IStartStep_1();
  void OnFlightEnd();
  void Finish(bool success);
  void ResetData();

  bool isStartingBooster = false;
  bool waitingChoseCar = false;
  bool cancelled = false;
  engine::Ref<CarController> choosenCar;
  engine::Ref<Slot> VIPSlot;
  engine::Ref<JetPackController> jetPackController;
  FinishCallback finishBoosterCallBack;
};
