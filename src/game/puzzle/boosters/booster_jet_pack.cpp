#include "game/puzzle/boosters/booster_jet_pack.h"

#include "framework/screens/gui_manager.h"
#include "game/puzzle/boosters/guide_line_jet_pack_booster.h"
#include "game/puzzle/boosters/jet_pack_controller.h"

void BoosterJetPack::OnDestroy() { ResetData(); }

bool BoosterJetPack::TryPlayBooster(ItemID booster, FinishCallback finish) {
  if (booster != ItemID::JETPACK) return false;
  finishBoosterCallBack = std::move(finish);
  // PENDING(InputManager): listen to the board's car taps.
  isStartingBooster = true;
  StartRoutine(IStartStep_1());
  return true;
}

void BoosterJetPack::OnCarClicked([[maybe_unused]] CarController& car) {
  if (!isStartingBooster || !waitingChoseCar) return;
  // PENDING(CarController): choosenCar = car;
  waitingChoseCar = false;
}

Routine BoosterJetPack::IStartStep_1() {
  waitingChoseCar = true;
  cancelled = false;
  // PENDING(PickupSlotManager): VIPSlot = the slot manager's VIP slot; the jetpack from its pool.
  GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_GuideLineJetPackBoosterHandler,
                                      GuideLineJetPackBooster::Data{.CancelCallBack = {this, &BoosterJetPack::Cancel}});
  while (waitingChoseCar) co_await NextFrame();
  if (cancelled) {
    Finish(false);
    co_return;
  }
  GUIManagerBase::Instance()->HideGUI(GUIName::GUI_GuideLineJetPackBoosterHandler);
  StartFlight();
}

void BoosterJetPack::StartFlight() {
  // PENDING(CarController): jetPackController->StartAnim(*choosenCar, *VIPSlot, *EndJetTrans, OnFlightEnd).
  OnFlightEnd();
}

void BoosterJetPack::OnFlightEnd() {
  // PENDING(TransferManager): TransferPasengerToVIPCar(*choosenCar, *VIPSlot, Finish(true)).
  Finish(true);
}

void BoosterJetPack::Finish(bool success) {
  const FinishCallback finish = std::move(finishBoosterCallBack);
  CarController* car = choosenCar.Get();
  ResetData();
  finish(success, car);
}

void BoosterJetPack::ResetData() {
  isStartingBooster = false;
  waitingChoseCar = false;
  choosenCar = {};
  VIPSlot = {};
}
