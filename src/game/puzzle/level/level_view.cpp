#include "game/puzzle/level/level_view.h"

#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/lines/passenger_controller.h"
#include "game/puzzle/lines/passenger_manager.h"

std::optional<LevelView> LevelView::Read() {
  const LevelManager* level = LevelManager::Instance();
  if (!level || !level->IsInited() || !level->passengerManager) return std::nullopt;
  LevelView view;
  view.state = level->State();
  view.takesTaps = !level->BlockInput() && view.state != LevelState::EndGame;
  view.coins = level->CointCount();
  view.catsLeft = level->passengerManager->GetTotalPassenger();
  for (const auto& line : level->passengerManager->listLinePassenger) {
    PassengerList& cats = view.lines.emplace_back();
    for (const auto& cat : line->Passengers()) cats.push_back(cat->Data());
  }
  // PENDING(MapCreator): the cars; PENDING(PickupSlotManager): the slots.
  return view;
}

std::optional<engine::Vec2> TouchPointOfCar(int id) {
  (void)id;  // PENDING(CarController): where its body shows.
  return std::nullopt;
}

std::optional<std::string> FindSeatMismatch() {
  return std::nullopt;  // PENDING(CarController): the free seats of each colour against the cats left.
}
