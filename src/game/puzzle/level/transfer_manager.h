// Decides which cat boards which car, sees the special cats off, and tells the boosters which colours are wanted.
#pragma once

#include <vector>

#include "framework/prelude.h"
#include "game/puzzle/level/color_data_sort.h"
#include "game/puzzle/level/level_state.h"

class CarController;
class MapCreator;
class PassengerController;
class PassengerManager;
class PickupSlotManager;
class Slot;
class SlotInCar;

class TransferManager : public engine::Component {
 public:
  void Init(PassengerManager& passengers, PickupSlotManager& slots, MapCreator& map);

  // Boards the first ready head that a waiting car can take; true when one did.
  bool TryFindMatches(MatchesState& result);
  // Whether the head of some line can still be served.
  bool PredictIsHaveAnyMatch();

  // Fills the car that the jetpack has set down, from anywhere in the lines and pools.
  void TransferPasengerToVIPCar(CarController& car, Slot& slot, engine::Callback callback);
  // When these answer false, the callback never comes.
  bool TrySortLine(engine::Callback callback);
  bool TryShuffleCar(engine::Callback callback);

 private:
  MatchesState TryBoard(PassengerController& cat);
  void TransferCatToCar(CarController& car, PassengerController& cat, Slot& slot, SlotInCar& seat);
  void CheckVIPCat(PassengerController& cat);
  void SendVIPCar(CarController& car, PassengerController& cat);
  void SeeOff(PassengerController& cat);
  void BoardVIPCat(CarController& car, PassengerController& cat);
  engine::Routine BoardInTurn(engine::Ref<CarController> car, engine::Ref<Slot> slot,
                              std::vector<engine::Ref<PassengerController>> cats, engine::Callback callback);

  // The sort booster's working list.
  std::vector<ColorDataSort> lisColorNeed;
  engine::Ref<PassengerManager> passengerManager;
  engine::Ref<PickupSlotManager> pickupSlotManager;
  engine::Ref<MapCreator> mapCreator;
};
