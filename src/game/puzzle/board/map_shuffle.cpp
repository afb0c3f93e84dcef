// The shuffle booster: cars trade places with cars of their own type, and at the end the colours that the lines want
// take the places whose way out is free.
#include <algorithm>

#include "framework/utils/utils.h"
#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/board/pickup_slot_manager.h"
#include "game/puzzle/cars/car_controller.h"

using namespace engine;

namespace {

void MoveCarTo(CarController& car, const CarInformation& place) {
  car.SetWorldPositionAndRotation(place.CarPosition(), place.CarEulerAgnles());
}

// Places whose way out was free come first.
bool GetInforPriority(const CarInformation& place) { return place.CanMove(); }

// The partition is stable, so within the free places and within the blocked ones the order in
// which the cars were collected is kept.
void SortListInformation(std::vector<CarInformation>& places) {
  std::stable_partition(places.begin(), places.end(), GetInforPriority);
}

// Cars of the colours that the lines want come first.
void SortListCarByCorlor(std::vector<Ref<CarController>>& cars, const std::vector<ItemColor>& colors) {
  const auto GetCarPriority = [&colors](const Ref<CarController>& car) {
    return car && std::find(colors.begin(), colors.end(), car->Data().CarColor()) != colors.end();
  };
  std::stable_partition(cars.begin(), cars.end(), GetCarPriority);
}

}  // namespace

// A car that fails one of these tests keeps its place, and that place is not offered to the other
// cars either.
bool MapCreator::CanShuffle(const CarController& car) const {
  return StandsInLot(car) && !car.IsMystery() && car.IsAlreadySpawned() && !car.Data().IsInCoveyor();
}

// Both lists of a group grow together, so at this point car i stands on place i. The third value
// stored with the place records whether its way out was free before anything moved.
void MapCreator::AddCarToShuffleGroup(CarController& car) {
  auto group = std::find_if(groupCarShuffle.begin(), groupCarShuffle.end(),
                            [&car](const GroupCarBytype& each) { return each.carType == car.Data().CarType(); });
  if (group == groupCarShuffle.end()) {
    groupCarShuffle.push_back({.carType = car.Data().CarType()});
    // The push may have moved the vector's storage, so the iterator is taken anew.
    group = std::prev(groupCarShuffle.end());
  }
  group->listCarControllers.emplace_back(&car);
  group->listCarInformationOrigin.push_back({car.GetWorldPosition(), car.GetEulerAgnles(), !car.IsCanNotMove()});
}

// A false answer means that no routine was started and the callback will not be called. Once there
// are two entries the answer is true, even when no car passes CanShuffle.
bool MapCreator::TryShuffleCar(std::vector<ItemColor> colorsNeed, Callback callback) {
  groupCarShuffle.clear();
  if (listCarController.size() < 2) return false;
  for (const auto& car : listCarController) {
    if (car && CanShuffle(*car)) AddCarToShuffleGroup(*car);
  }
  for (GroupCarBytype& group : groupCarShuffle) {
    // The original order serves the random rounds; the sorted copy is kept for the last one.
    group.listCarInformationShuffle = group.listCarInformationOrigin;
    SortListInformation(group.listCarInformationShuffle);
  }
  corlorNeed = std::move(colorsNeed);
  StartRoutine(IShuffle(std::move(callback)));
  return true;
}

// Runs one round per whole count, with a wait before each. A total of 3 gives random rounds at 3
// and 2 and the final one at 1. Without a config no round runs, and the callback comes after the
// quarter second alone.
Routine MapCreator::IShuffle(Callback callback) {
  const auto* config = GameConfigManager::Instance() ? GameConfigManager::Instance()->GamePlayConfig.get() : nullptr;
  const float interval = config ? config->ShuffleInterval : 0.f;
  for (float count = config ? config->ShuffleTotalTime : 0.f; count > 0; count -= 1) {
    co_await Seconds(interval);
    for (GroupCarBytype& group : groupCarShuffle) {
      if (count == 1) {
        Finalshuffle(group);
      } else {
        AnimShuffle(group);
      }
    }
  }
  co_await Seconds(0.25f);
  callback();
}

// Only the cars are mixed while the list of places stands still, so no two cars of a group land on
// one place. An empty entry just leaves its place unused for the round.
void MapCreator::AnimShuffle(GroupCarBytype& group) {
  Utils::Shuffle(group.listCarControllers);
  for (std::size_t i = 0; i < group.listCarControllers.size(); ++i) {
    if (group.listCarControllers[i]) MoveCarTo(*group.listCarControllers[i], group.listCarInformationOrigin[i]);
  }
}

// Both lists now have their best entries in front. With blue wanted, cars red, blue, green, blue
// become blue, blue, red, green; if places 1 and 3 were free, the places run 1, 3, 0, 2, and the
// blue cars get 1 and 3. Without wanted colours the order of the last random round is used.
void MapCreator::Finalshuffle(GroupCarBytype& group) {
  if (!corlorNeed.empty()) SortListCarByCorlor(group.listCarControllers, corlorNeed);
  for (std::size_t i = 0; i < group.listCarControllers.size(); ++i) {
    if (group.listCarControllers[i]) MoveCarTo(*group.listCarControllers[i], group.listCarInformationShuffle[i]);
  }
}
