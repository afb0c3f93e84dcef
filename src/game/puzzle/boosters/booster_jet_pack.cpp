/*
 * Runs the jetpack booster as a chain: wait for a car to be chosen, fly it to the VIP slot, let
 * its passengers board, report the end. The waiting is done by a routine that polls a flag, which
 * a valid tap or a cancel clears. Later steps are driven by callbacks from the jetpack and the
 * transfer manager. Finish is the single way out for success and failure alike, and it clears the
 * state before it reports.
 */
#include "game/puzzle/boosters/booster_jet_pack.h"

#include "engine/scene/object_pool.h"
#include "framework/screens/gui_manager.h"
#include "game/constants/constants.h"
#include "game/puzzle/board/input_manager.h"
#include "game/puzzle/board/pickup_slot_manager.h"
#include "game/puzzle/board/slot.h"
#include "game/puzzle/boosters/guide_line_jet_pack_booster.h"
#include "game/puzzle/boosters/jet_pack_controller.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/level/transfer_manager.h"

using namespace engine;

void BoosterJetPack::OnDestroy() { ResetData(); }

bool BoosterJetPack::TryPlayBooster(ItemID booster, FinishCallback finish) {
  if (booster != ItemID::JETPACK) return false;
  // Stored only after the booster matched, so a refused call leaves a running flow untouched.
  finishBoosterCallBack = std::move(finish);
  if (InputManager* input = InputManager::Instance()) {
    input->ClickOnObjectEvent.Add(this, [this](InputManager&, const ClickOnObjectEventArgs& click) {
      if (click.ItemClicked) OnCarClicked(*click.ItemClicked);
    });
  }
  isStartingBooster = true;
  StartRoutine(IStartStep_1());
  return true;
}

void BoosterJetPack::OnCarClicked(CarController& car) {
  // The first valid tap settles the choice; later ones are ignored until the flow is reset.
  if (!isStartingBooster || !waitingChoseCar || choosenCar) return;
  // Only a parked car can be lifted: one on its way to a slot, or still leaving its garage, belongs to the road.
  if (!car.IsInPackingLot() || car.IsMoving() || car.IsLeaving()) return;
  choosenCar = car;
  waitingChoseCar = false;
}

// Only sets flags; the waiting routine sees them and does the clearing up. Once the flight has
// begun, a cancel has no effect, because the flag is read just once, right after the wait.
void BoosterJetPack::Cancel() {
  cancelled = true;
  waitingChoseCar = false;
}

Routine BoosterJetPack::IStartStep_1() {
  waitingChoseCar = true;
  cancelled = false;
  const LevelManager* level = LevelManager::Instance();
  VIPSlot = level && level->pickupSlotManager ? level->pickupSlotManager->GetVIPSlot() : nullptr;
  if (Object* jetpack = ObjectPool::Instance().GetObjectFromPool(Contanst::PoolObjectName::JetPack)) {
    jetPackController = jetpack->Get<JetPackController>();
    if (SpawnJetTrans) jetpack->SetPosition(SpawnJetTrans->Position());
    jetpack->SetActive(true);
  }
  GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_GuideLineJetPackBoosterHandler,
                                      GuideLineJetPackBooster::Data{.CancelCallBack = {this, &BoosterJetPack::Cancel}});
  while (waitingChoseCar) co_await NextFrame();
  GUIManagerBase::Instance()->HideGUI(GUIName::GUI_GuideLineJetPackBoosterHandler);
  // A cancel in the same frame as a choice wins over it. A flow that lacks its slot, jetpack or
  // end point ends here as well, before anything is lifted.
  if (cancelled || !choosenCar || !VIPSlot || !jetPackController || !EndJetTrans) {
    // The jetpack that was taken for the choice goes back unused.
    if (jetPackController) jetPackController->ReturnToPool();
    Finish(false);
    co_return;
  }
  jetPackController->StartAnim(*choosenCar, *VIPSlot, *EndJetTrans, {this, &BoosterJetPack::OnFlightEnd});
}

void BoosterJetPack::OnFlightEnd() {
  const LevelManager* level = LevelManager::Instance();
  // The car or the slot may have gone during the flight, so both are tested again before the
  // passengers are sent.
  if (!choosenCar || !VIPSlot || !level || !level->transferManager) {
    Finish(false);
    return;
  }
  level->transferManager->TransferPasengerToVIPCar(*choosenCar, *VIPSlot, {this, [this] { Finish(true); }});
}

void BoosterJetPack::Finish(bool success) {
  // Callback and car are taken out first, since ResetData drops the car. Reporting last lets the
  // receiver start a new flow without having its state wiped by this one.
  const FinishCallback finish = std::move(finishBoosterCallBack);
  CarController* car = success ? choosenCar.Get() : nullptr;
  ResetData();
  finish(success, car);
}

// Does not call the finish callback or return the jetpack to its pool; the listener is removed so
// that later taps on cars no longer arrive here.
void BoosterJetPack::ResetData() {
  if (InputManager* input = InputManager::Instance()) input->ClickOnObjectEvent.Remove(this);
  isStartingBooster = false;
  waitingChoseCar = false;
  choosenCar = {};
  VIPSlot = {};
  jetPackController = {};
}
