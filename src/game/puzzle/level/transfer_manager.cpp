/*
 * Matches the cat at the head of each line with a waiting car of its colour, and gives special
 * cats a route of their own. A normal head goes from TryFindMatches through TryBoard to
 * TransferCatToCar, which the other boarding routes share. A special head pauses the level and
 * opens an offer; when that closes, SendVIPCar brings in a car and BoardVIPCat fills it, or SeeOff
 * removes the cat. The jetpack's car is filled by a routine, one cat after another. Init has to
 * come first, since the jetpack and booster calls use the managers directly.
 */
#include "game/puzzle/level/transfer_manager.h"

#include "framework/screens/gui_manager.h"
#include "game/offers/lucky_cat_popups.h"
#include "game/offers/merchant_cat_offer.h"
#include "game/offers/muscle_cat_offer.h"
#include "game/puzzle/board/map_back_ground.h"
#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/board/pickup_slot_manager.h"
#include "game/puzzle/cars/car_body.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/lines/passenger_controller.h"
#include "game/puzzle/lines/passenger_manager.h"

using namespace engine;

namespace {

// Seconds that BoardInTurn waits after each cat. Three cats set off at about 0, 0.1 and 0.2, and
// the callback comes at about 0.3.
constexpr float kBoardingInterval = 0.1f;

// The offer that each special cat opens.
int OfferOf(CatType type) {
  switch (type) {
    case CatType::MuscleCat:
      return GUIName::GUI_MuscleCatOffer_PopupHandler;
    case CatType::MerchantCat:
      return GUIName::GUI_MerchantCatOffer_PopupHandler;
    default:
      return GUIName::GUI_LuckyCatOffer_PopupHandler;
  }
}

}  // namespace

void TransferManager::Init(PassengerManager& passengers, PickupSlotManager& slots, MapCreator& map) {
  passengerManager = &passengers;
  pickupSlotManager = &slots;
  mapCreator = &map;
}

// The answer and the result say different things. A special head gives Matches with false, because
// nobody has boarded yet. When no head can board, the result is that of the last ready head:
// NoMoreSeat in one line and then NoCarMatch in the next leaves NoCarMatch. NoMorePassenger
// remains only when no line had a ready head.
bool TransferManager::TryFindMatches(MatchesState& result) {
  result = MatchesState::NoMorePassenger;
  if (!passengerManager || !pickupSlotManager) return false;
  for (const auto& line : passengerManager->listLinePassenger) {
    PassengerController* cat = line->TryGetFirstPassenger();
    if (!cat) continue;
    if (cat->Data().IsSpecial()) {
      // The scan ends here because CheckVIPCat pauses the level, and can take the cat out of its
      // line before it returns if the popup did not open.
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
  const SlotWithCar target = pickupSlotManager->TryGetSlotWithCarColor(cat.Data().ItemColor);
  if (!target) return MatchesState::NoCarMatch;
  SlotInCar* seat = target.car->TryGetSlotInCar();
  if (!seat) return MatchesState::NoMoreSeat;
  TransferCatToCar(*target.car, cat, *target.slot, *seat);
  return MatchesState::Matches;
}

void TransferManager::TransferCatToCar(CarController& car, PassengerController& cat, Slot& slot, SlotInCar& seat) {
  car.StartPickingup();
  // The seat is marked before the cat leaves its line and sets off, so it already counts as
  // occupied while the cat is on its way.
  seat.SetOccupied(&cat);
  passengerManager->RemovePassenger(cat);
  cat.MoveToCar(car, slot, seat);
}

bool TransferManager::PredictIsHaveAnyMatch() {
  if (!passengerManager || !pickupSlotManager) return false;
  for (const auto& line : passengerManager->listLinePassenger) {
    // A special cat at a head, even one still walking up, opens its offer rather than waiting for a car.
    const Cats& cats = line->Passengers();
    if (!cats.empty() && cats.front() && cats.front()->Data().IsSpecial()) return true;
    if (pickupSlotManager->PredictIsCarCanMatchWithColor(line->GetFirstColor())) return true;
  }
  return false;
}

void TransferManager::CheckVIPCat(PassengerController& cat) {
  Log("---> check vip cat");
  LevelManager::Instance()->Pause();
  CarController* car = mapCreator->GetCarForVIPCat();
  const Ref<CarController> vipCar = car;
  const Ref<PassengerController> special = &cat;
  // This runs when the popup closes, perhaps much later, so it holds the car and cat as Refs and
  // tests them again. A car that has gone by then is treated like one that was never found, and
  // the cat is seen off.
  const Callback closed{this, [this, vipCar, special] {
                          if (!special || LevelManager::Instance()->IsStopped()) return;
                          if (vipCar) {
                            SendVIPCar(*vipCar, *special);
                          } else {
                            SeeOff(*special);
                          }
                        }};
  GUIParameter offer;
  // The popup's data must fit the popup that OfferOf names for the same cat. A new kind of special
  // cat needs a case in both switches, or it gets the lucky cat's offer.
  switch (cat.Data().CatType) {
    case CatType::MerchantCat:
      offer = MerchantCatOffer_Popup::Data{.CloseAction = closed, .ContentIndex = -1};
      break;
    case CatType::MuscleCat:
      offer = MuscleCatOffer_Popup::Data{.CloseAction = closed};
      break;
    default:
      offer = LuckyCatOffer_Popup::Data{.CloseAction = closed};
      break;
  }
  GUIManagerBase::instance()->ShowGUI(OfferOf(cat.Data().CatType), offer);
  // If the popup did not open, no closing would ever call the action and the paused level would
  // wait for it, so it is called at once.
  if (!GUIManagerBase::instance()->IsOpen(OfferOf(cat.Data().CatType))) closed();
}

// Without a car of its own the special cat simply leaves its line, so that the level goes on.
void TransferManager::SeeOff(PassengerController& cat) {
  Log("---> no car for the special cat");
  passengerManager->RemovePassenger(cat);
  cat.ReturnToPool();
  LevelManager::Instance()->NotifiLineChange();
  LevelManager::Instance()->SetUpdatePassenger();
}

void TransferManager::SendVIPCar(CarController& car, PassengerController& cat) {
  Slot* vipSlot = pickupSlotManager->GetVIPSlot();
  Road* top = mapCreator->GetMapBackGround() ? mapCreator->GetMapBackGround()->TopRoad() : nullptr;
  if (!vipSlot || !top) {
    Log("---> no VIP slot or top road for the special cat's car");
    LevelManager::Instance()->SetUpdatePassenger();
    return;
  }
  car.SetWorldPositionAndRotation(top->GetNextPoint(Vec3(0)), Vec3(0));
  car.SetCurrentRoad(top);
  // Slot and car are told of each other. BoardVIPCat later reads the slot back from the car, so
  // the link must exist before the car arrives.
  vipSlot->SetCarPickup(car);
  car.SetPickupSlot(*vipSlot);
  const Ref<PassengerController> special = &cat;
  const Ref<CarController> vipCar = &car;
  // The handler is added before VIPCar is called, so that even an arrival reported during that
  // call is heard. It takes itself off again, so a later arrival of the same car does not board
  // the cat twice.
  car.OnCarArrive.Add(this, [this, vipCar, special] {
    if (!vipCar || LevelManager::Instance()->IsStopped()) return;
    vipCar->OnCarArrive.Remove(this);
    if (special) BoardVIPCat(*vipCar, *special);
  });
  car.VIPCar();
}

void TransferManager::BoardVIPCat(CarController& car, PassengerController& cat) {
  // The special cat fills every seat, so the car leaves with it alone.
  for (const auto& seat : car.GetListSlotInCar()) {
    if (seat && !seat->IsOccupied()) seat->SetOccupied(&cat);
  }
  const auto seats = car.GetListSlotInCar();
  // One cat makes one walk. In an empty car with four seats all four name this cat, but it is sent
  // only to the first.
  if (!seats.empty() && seats.front()) TransferCatToCar(car, cat, *car.PickupSlot(), *seats.front());
  LevelManager::Instance()->NotifiLineChange();
  LevelManager::Instance()->SetUpdatePassenger();
}

void TransferManager::TransferPasengerToVIPCar(CarController& car, Slot& slot, Callback callback) {
  // No more cats are asked for than the car has free seats, whatever place in the lines they come
  // from.
  Cats cats = passengerManager->GetPassengerForVIPCar(car.Data().CarColor(), car.CountFreeSlot());
  car.SetPickupSlot(slot);
  if (Road* top = mapCreator->GetMapBackGround() ? mapCreator->GetMapBackGround()->TopRoad() : nullptr) {
    car.SetCurrentRoad(top);
  }
  StartRoutine(BoardInTurn(&car, &slot, std::move(cats), std::move(callback)));
}

// Cat i goes to seat i, and a cat that has vanished leaves its seat unfilled. The car and slot are
// tested again after each wait. If either has gone the boarding stops early, but the callback
// still comes, so the caller is not left waiting.
Routine TransferManager::BoardInTurn(Ref<CarController> car, Ref<Slot> slot, std::vector<Ref<PassengerController>> cats,
                                     Callback callback) {
  for (std::size_t i = 0; i < cats.size(); ++i) {
    if (!car || !slot) break;
    const auto seats = car->GetListSlotInCar();
    if (cats[i] && i < seats.size() && seats[i]) {
      TransferCatToCar(*car, *cats[i], *slot, *seats[i]);
      LevelManager::Instance()->NotifiLineChange();
    }
    co_await Seconds(kBoardingInterval);
  }
  callback();
}

bool TransferManager::TrySortLine(Callback callback) {
  lisColorNeed = pickupSlotManager->GetAllColorInPickupSLot();
  // With no colour waiting in the pickup slots, the sort works towards the cars that could drive
  // out next.
  if (lisColorNeed.empty()) lisColorNeed = mapCreator->GetListCarColorCanMove();
  return passengerManager->TrySortAllLine(lisColorNeed, std::move(callback));
}

bool TransferManager::TryShuffleCar(Callback callback) {
  return mapCreator->TryShuffleCar(passengerManager->GetAllColor(), std::move(callback));
}
