/*
 * Turns the running level into plain data and text, and checks its bookkeeping, without changing
 * the level itself. LevelView::Read takes a snapshot, TouchPointOfCar turns a car id from it into
 * a pixel to tap, two checks look for cats, seats and slots that do not add up, and DescribeLevel
 * writes a full report. The snapshot, the tap lookup and the report share one list of car ids per
 * world, which IdsFor brings up to date on each use, so an id keeps its meaning from one call to
 * the next within a level.
 */
#include "game/puzzle/level/level_view.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/ui/interface.h"
#include "game/puzzle/board/camera_controller.h"
#include "game/puzzle/board/input_manager.h"
#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/board/pickup_slot_manager.h"
#include "game/puzzle/boosters/booster_jet_pack.h"
#include "game/puzzle/cars/car_body.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/lines/line_passenger.h"
#include "game/puzzle/lines/passenger_controller.h"
#include "game/puzzle/lines/passenger_manager.h"
#include "game/puzzle/tutorial/game_play_tutorial.h"

using namespace engine;

namespace {

// Ids in the order in which the level first listed its cars, so that they stay put while cars leave.
struct CarIds {
  Ref<LevelManager> level;
  std::vector<Ref<CarController>> cars;

  // An id is a position in the list, so entries must never be removed. With cars A, B and C as 0,
  // 1 and 2, C stays 2 after B has gone, and a car not seen before becomes 3.
  int Of(CarController& car) {
    const auto found = std::ranges::find(cars, Ref<CarController>(&car));
    if (found != cars.end()) return int(found - cars.begin());
    cars.emplace_back(&car);
    return int(cars.size()) - 1;
  }
};

// Cars that the level lists for the first time get the next ids.
CarIds& IdsFor(LevelManager& level) {
  CarIds& ids = World::Local<CarIds>();
  // Another level empties the list, and its ids begin at 0 again.
  if (ids.level.Get() != &level) ids = {&level, {}};
  if (level.mapCreator) {
    for (const auto& car : level.mapCreator->GetListCar()) {
      if (car) ids.Of(*car);
    }
  }
  return ids;
}

const Camera* BoardCamera() {
  const CameraController* cameras = CameraController::Instance();
  return cameras ? cameras->GetGPCamera() : nullptr;
}

Vec2 ScreenPoint(Vec3 world) {
  const Camera* camera = BoardCamera();
  // Without a camera this gives (0, 0), which looks like a real pixel. InPicture and CarAtPixel
  // therefore test for the camera themselves.
  return camera ? camera->WorldToScreenPoint(world) : Vec2(0);
}

bool InPicture(Vec3 world) {
  const Camera* camera = BoardCamera();
  if (!camera) return false;
  const Vec2 pixel = camera->WorldToScreenPoint(world);
  const Vec2 size = camera->PixelSize();
  // The far edges are outside: in a picture 100 pixels wide, x = 99.5 is in and x = 100 is not.
  return pixel.x >= 0 && pixel.y >= 0 && pixel.x < size.x && pixel.y < size.y;
}

// The order of the tests decides. A car under way counts as on the road even if it already holds a
// slot, and the garage and conveyor marks in its data count only while it is not in the packing
// lot, so a car that has come out of a garage onto the lot is reported as lot.
CarPlace PlaceOf(const CarController& car) {
  if (car.IsMoving()) return CarPlace::road;
  if (car.PickupSlot()) return car.IsArrive() ? CarPlace::slot : CarPlace::road;
  if (car.Carrier()) return CarPlace::conveyor;
  // Queued, or still on its way out onto the lot.
  if (!car.IsInPackingLot() && car.Data().IsIngarage()) return CarPlace::garage;
  if (!car.IsInPackingLot() && car.Data().IsInCoveyor()) return CarPlace::conveyor;
  return CarPlace::lot;
}

// The car that a tap at that pixel would reach, as the board's input finds it.
CarController* CarAtPixel(Vec2 pixel) {
  const Camera* camera = BoardCamera();
  const InputManager* input = InputManager::Instance();
  // A tap on the interface does not reach the board, so a car under a button counts as out of
  // reach.
  if (!camera || !input || IsOverInterface(pixel)) return nullptr;
  const Vec2 size = camera->PixelSize();
  if (pixel.x < 0 || pixel.y < 0 || pixel.x >= size.x || pixel.y >= size.y) return nullptr;
  return input->Pick(pixel).car.Get();
}

CarView ViewOf(CarController& car, int id) {
  CarView view{.id = id, .type = car.Data().CarType(), .where = PlaceOf(car), .freeSeats = car.CountFreeSlot()};
  // A mystery car keeps its colour empty, so the view does not give away what the game hides. That
  // also keeps free false below.
  if (!car.IsMystery()) view.color = car.Data().CarColor();
  view.point = ScreenPoint(car.Position());
  // Cars elsewhere are not waiting to be sent off, so their blockedBy and free keep their
  // defaults.
  if (view.where != CarPlace::lot && view.where != CarPlace::conveyor) return view;
  CarIds& ids = IdsFor(*LevelManager::Instance());
  // A blocking car that has no id yet gets one here, so the shared list may grow during this call.
  for (CarController* other : car.CarsInTheWay()) view.blockedBy.push_back(ids.Of(*other));
  // On the first level only the car that the hand points at may leave.
  const GamePlayTutorial* tutorial = LevelManager::Instance()->gamePlayTutorial.Get();
  view.free = view.color && car.CanLeave() && (!tutorial || tutorial->IsClickCorrectCar(car));
  return view;
}

}  // namespace

// Gives nothing until InitLevel has built the board and the lines and the managers are there.
// Everything is copied out, so the view stays as it was read while the level runs on.
std::optional<LevelView> LevelView::Read() {
  LevelManager* level = LevelManager::Instance();
  if (!level || !level->IsInited() || !level->passengerManager || !level->mapCreator || !level->pickupSlotManager) {
    return std::nullopt;
  }
  LevelView view;
  view.state = level->State();
  // BlockInput does not cover EndGame, so that state is tested as well.
  view.takesTaps = !level->BlockInput() && view.state != LevelState::EndGame;
  view.coins = level->CointCount();
  view.catsLeft = level->passengerManager->GetTotalPassenger();
  // While a level starts again, its lines and cats are being replaced.
  for (const auto& line : level->passengerManager->listLinePassenger) {
    if (!line) continue;
    // Added before its cats are looked at, so a line with no cat in sight still has its empty
    // list.
    PassengerList& cats = view.lines.emplace_back();
    for (const auto& cat : line->Passengers()) {
      // Cats outside the picture are left out here, while catsLeft above still counts them.
      if (cat && InPicture(cat->Position())) cats.push_back(cat->Data());
    }
  }
  CarIds& ids = IdsFor(*level);
  // Goes by index because ViewOf may add cars to this list, which would break iterators into it. A
  // car added that way still gets its turn.
  for (std::size_t id = 0; id < ids.cars.size(); ++id) {
    // Destroyed and hidden cars are skipped but keep their ids. With car 1 gone the view holds 0
    // and 2, so look a car up by its id and not by its position in view.cars.
    if (ids.cars[id] && ids.cars[id]->GetObject().ActiveInHierarchy())
      view.cars.push_back(ViewOf(*ids.cars[id], int(id)));
  }
  for (const auto& slot : level->pickupSlotManager->ListPickupSlot) {
    if (!slot) continue;
    SlotView& seen = view.slots.emplace_back(SlotView{.isVIP = slot->IsVIP(), .locked = slot->IsLocked()});
    if (CarController* car = slot->GetCar()) seen.car = ids.Of(*car);
    seen.point = ScreenPoint(slot->Position());
  }
  return view;
}

// Finds a pixel at which a tap would reach this car, trying its own position first and then those
// of its colliders. An empty answer means that the id is unknown, the car is destroyed, or none of
// these points can be tapped now.
std::optional<engine::Vec2> TouchPointOfCar(int id) {
  LevelManager* level = LevelManager::Instance();
  if (!level) return std::nullopt;
  CarIds& ids = IdsFor(*level);
  if (id < 0 || id >= int(ids.cars.size()) || !ids.cars[id]) return std::nullopt;
  CarController& car = *ids.cars[id];
  std::vector<Vec3> points{car.Position()};
  for (const auto& box : car.boxColliders) {
    if (box) points.push_back(box->GetObject().Position());
  }
  for (Vec3 point : points) {
    const Vec2 pixel = ScreenPoint(point);
    // Another car or the interface may cover the point, so it counts only if the pick returns this
    // same car.
    if (CarAtPixel(pixel) == &car) return pixel;
  }
  return std::nullopt;
}

namespace {

// A level that is being left lets go of its cats before its lines.
bool IsCounting(const LevelManager* level) {
  // InitLevel lists the cars before it fills the lines, so a count taken before inited is set
  // could report seats without cats.
  return level && level->IsInited() && !level->IsStopped() && level->passengerManager && level->mapCreator;
}

}  // namespace

// For each colour the cats without a seat must equal the free seats in the listed cars. With 8 red
// cats and red cars that have 4 and 6 seats free, the balance is 8 - 4 - 6 = -2, so a negative
// number means too many seats. Only the first colour that is off is reported, in the order of the
// enum.
std::optional<std::string> FindSeatMismatch() {
  const LevelManager* level = LevelManager::Instance();
  if (!IsCounting(level)) return std::nullopt;
  std::map<ItemColor, int> balance;
  for (const auto& line : level->passengerManager->listLinePassenger) {
    for (ItemColor cat : line->Unseated()) {
      // Black is left out here and for the cars below, so that neither side of the balance counts
      // it.
      if (cat != ItemColor::Black) ++balance[cat];
    }
  }
  for (const auto& car : level->mapCreator->GetListCar()) {
    if (car && car->Data().CarColor() != ItemColor::Black) balance[car->Data().CarColor()] -= car->CountFreeSlot();
  }
  for (const auto& [color, difference] : balance) {
    if (difference != 0) {
      return fmt::format("{}: {} more cats than free seats", EnumName(color), difference);
    }
  }
  return std::nullopt;
}

std::optional<std::string> FindDoubleClaim() {
  const LevelManager* level = LevelManager::Instance();
  if (!IsCounting(level)) return std::nullopt;
  // Filled from the cars first and then from the lines, so one set catches a cat in two cars, in a
  // car and a line, or twice in the lines.
  std::set<const PassengerController*> cats;
  for (const auto& car : level->mapCreator->GetListCar()) {
    if (!car) continue;
    // Collects each cat of this car once. A special cat that holds all four seats of a car is one
    // rider, so the check across cars does not take it for a duplicate.
    std::set<const PassengerController*> riders;
    for (const auto& seat : car->GetListSlotInCar()) {
      const PassengerController* cat = seat ? seat->Passenger() : nullptr;
      // A special cat rides alone and holds every seat of its car.
      if (cat && !riders.insert(cat).second && !cat->Data().IsSpecial()) return "a cat holds two seats";
    }
    for (const PassengerController* cat : riders) {
      if (!cats.insert(cat).second) return "a cat holds seats in two cars";
    }
  }
  for (const auto& line : level->passengerManager->listLinePassenger) {
    for (const auto& cat : line->Passengers()) {
      if (cat && !cats.insert(cat.Get()).second) return "a cat both stands in a line and holds a seat, or stands twice";
    }
  }
  if (!level->pickupSlotManager) return std::nullopt;
  // Separate from the cats: here one car may stand in no more than one pickup slot.
  std::set<const CarController*> parked;
  for (const auto& slot : level->pickupSlotManager->ListPickupSlot) {
    const CarController* car = slot ? slot->GetCar() : nullptr;
    if (car && !parked.insert(car).second) return "a car holds two pickup slots";
  }
  return std::nullopt;
}

namespace {

// Lists the colours in the order of the cats, as in "Red Red Blue", with the type in brackets
// after a special cat.
std::string ColorsOf(const PassengerList& cats) {
  std::string text;
  for (const PassengerData& cat : cats) {
    text += (text.empty() ? "" : " ") + std::string(EnumName(cat.ItemColor));
    if (cat.IsSpecial()) text += fmt::format("({})", EnumName(cat.CatType));
  }
  return text.empty() ? "-" : text;
}

PassengerList RecordsOf(const Cats& cats) {
  PassengerList records;
  for (const auto& cat : cats) {
    // Empty places are skipped, so gaps in a line do not show in the text.
    if (cat) records.push_back(cat->Data());
  }
  return records;
}

// "Red 4, Blue 8": how many of each colour.
std::string CountsOf(const std::vector<ItemColor>& cats) {
  // The map sorts by the enum's order, so two such texts can be compared colour by colour,
  // whatever the order of the cats.
  std::map<ItemColor, int> counts;
  for (ItemColor cat : cats) ++counts[cat];
  std::string text;
  for (const auto& [color, count] : counts)
    text += fmt::format("{}{} {}", text.empty() ? "" : ", ", EnumName(color), count);
  return text.empty() ? "-" : text;
}

}  // namespace

// Tells more than LevelView::Read: it includes destroyed and hidden cars, cats outside the picture
// and the colours of mystery cars. It also works before the level is ready, and stops after the
// first line if the cars or the lines have no manager yet.
std::string DescribeLevel() {
  LevelManager* level = LevelManager::Instance();
  if (!level) return "no level is running\n";
  std::string text = fmt::format(
      "level state {}, the last booster asked for {}{}, inited {}, stopped {}, coins {}\n", EnumName(level->State()),
      level->CurrentBooster() == ItemID{} ? "none" : EnumName(level->CurrentBooster()),
      level->boosterJetPack && level->boosterJetPack->IsWaitingChoseCar() ? ", waiting for its car" : "",
      level->IsInited(), level->IsStopped(), level->CointCount());
  if (!level->mapCreator || !level->passengerManager) return text;
  CarIds& ids = IdsFor(*level);
  const auto& listed = level->mapCreator->GetListCar();
  for (std::size_t id = 0; id < ids.cars.size(); ++id) {
    CarController* car = ids.cars[id].Get();
    if (!car) {
      // Still listed, so that the remaining ids read the same as in the view.
      text += fmt::format("car {}: destroyed\n", id);
      continue;
    }
    // A car can be off the level's list while its object still exists. The free seats at the end
    // go by the list, so such a car adds none to them.
    const bool counted = std::ranges::count(listed, ids.cars[id]) > 0;
    text += fmt::format("car {}: {} {}, seats {} free {}, {}{}{}{}{}{}\n", id, EnumName(car->Data().CarColor()),
                        EnumName(car->Data().CarType()), car->GetListSlotInCar().size(), car->CountFreeSlot(),
                        EnumName(PlaceOf(*car)), counted ? "" : ", gone from the list",
                        car->GetObject().ActiveInHierarchy() ? "" : ", hidden", car->IsLeaving() ? ", leaving" : "",
                        car->IsPickingUp() ? ", picking up" : "", car->IsMystery() ? ", mystery" : "");
  }
  const auto& lines = level->passengerManager->listLinePassenger;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LinePassenger& line = *lines[i];
    text += fmt::format("line {}: standing {}\n", i, ColorsOf(RecordsOf(line.Passengers())));
    if (line.IsSortPending()) text += fmt::format("  sort pending: {}\n", ColorsOf(RecordsOf(line.PendingOrder())));
    if (!line.Fetched().empty())
      text += fmt::format("  drawn for the jetpack: {}\n", ColorsOf(RecordsOf(line.Fetched())));
    const auto& pool = line.GetAllPassenger();
    text += fmt::format("  pool {}: {}\n", pool.size(), CountsOf(pool));
  }
  if (level->pickupSlotManager) {
    const auto& slots = level->pickupSlotManager->ListPickupSlot;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (!slots[i]) continue;
      const CarController* car = slots[i]->GetCar();
      text += fmt::format("slot {}: {}{}, {}\n", i, slots[i]->IsVIP() ? "VIP" : "Normal",
                          slots[i]->IsLocked() ? " locked" : "",
                          car ? fmt::format("car {}", ids.Of(*slots[i]->GetCar())) : "free");
    }
  }
  // Gathers the same cats and seats as FindSeatMismatch, but shows both sides. "Red 8" above "Red
  // 6" means two red cats too many.
  std::vector<ItemColor> unseated;
  for (const auto& line : lines) {
    for (ItemColor cat : line->Unseated()) {
      if (cat != ItemColor::Black) unseated.push_back(cat);
    }
  }
  std::vector<ItemColor> seats;
  for (const auto& car : listed) {
    // One entry per free seat: a car with 3 free seats adds its colour three times, which CountsOf
    // then adds up.
    if (car && car->Data().CarColor() != ItemColor::Black)
      seats.insert(seats.end(), car->CountFreeSlot(), car->Data().CarColor());
  }
  text += fmt::format("cats without a seat: {}\nfree seats: {}\n", CountsOf(unseated), CountsOf(seats));
  return text;
}
