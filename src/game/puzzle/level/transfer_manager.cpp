#include "game/puzzle/level/transfer_manager.h"

#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/lines/passenger_controller.h"
#include "game/puzzle/lines/passenger_manager.h"

void TransferManager::Init(PassengerManager& passengers, PickupSlotManager& slots, MapCreator& map) {
  passengerManager = &passengers;
  (void)slots;  // PENDING(PickupSlotManager): keep it
  (void)map;    // PENDING(MapCreator): keep it
}

bool TransferManager::TryFindMatches(MatchesState& result) {
  result = MatchesState::NoMorePassenger;
  if (!passengerManager) return false;
  for (const auto& line : passengerManager->listLinePassenger) {
    PassengerController* cat = line->TryGetFirstPassenger();
    if (!cat) continue;
    if (cat->Data().IsSpecial()) {
      CheckVIPCat(*cat);
      result = MatchesState::Matches;
      return false;
    }
    result = TryBoard(*cat);
    if (result == MatchesState::Matches) {
      LevelManager::Instance()->NotifiLineChange();
      return true;
    }
  }
  return false;
}

MatchesState TransferManager::TryBoard(PassengerController& cat) {
  (void)cat;
  // PENDING(PickupSlotManager): TryGetSlotWithCarColor, TryGetSlotInCar, then TransferCatToCar.
  return MatchesState::NoCarMatch;
}

bool TransferManager::PredictIsHaveAnyMatch() {
  if (!passengerManager) return false;
  for (const auto& line : passengerManager->listLinePassenger) {
    // A special cat at a head, even one still walking up, opens its offer rather than waiting for a car.
    if (!line->Passengers().empty() && line->Passengers().front()->Data().IsSpecial()) return true;
    // PENDING(PickupSlotManager): PredictIsCarCanMatchWithColor(line->GetFirstColor())
  }
  return false;
}

void TransferManager::CheckVIPCat(PassengerController& cat) {
  (void)cat;
  Log("---> check vip cat");
  LevelManager::Instance()->Pause();
  // PENDING(MapCreator): GetCarForVIPCat, and the offer of the cat's kind, whose close sends the car.
}

void TransferManager::TransferPasengerToVIPCar(CarController& car, Slot& slot, Callback callback) {
  (void)car;
  (void)slot;
  // PENDING(CarController): board the cats from GetPassengerForVIPCar one by one.
  callback();
}

bool TransferManager::TrySortLine(Callback callback) {
  // PENDING(PickupSlotManager): the colours of the cars in the slots, else of the movable cars on the board.
  std::vector<ColorDataSort> needs;
  return passengerManager && passengerManager->TrySortAllLine(std::move(needs), std::move(callback));
}

bool TransferManager::TryShuffleCar(Callback callback) {
  (void)callback;
  // PENDING(MapCreator): TryShuffleCar with the colours standing in the lines.
  return false;
}
