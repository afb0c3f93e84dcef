#include "game/puzzle/board/map_creator.h"

#include "game/puzzle/board/map_back_ground.h"
#include "game/puzzle/board/pickup_slot_manager.h"
#include "game/puzzle/cars/car_controller.h"

void GroupCarByRange::AddCar(CarController& car) { listCar.emplace_back(&car); }

Routine MapCreator::Init(SubLevelConfig subLevel, MapData map) {
  mapData = std::move(map);
  subLevelConfig = std::move(subLevel);
  groupCarByReangeDict.clear();
  groupCarByReangeDict[Map_Range_1];
  groupCarByReangeDict[Map_Range_2];
  if (mapBackGround) mapBackGround->Init(subLevelConfig);
  // PENDING(CarController): the cars, garages and conveyors, their placement and the camera's fit
  co_await NextFrame();
}

CarController* MapCreator::GetCarForGarage(const std::string&, CarType, ItemColor) { return nullptr; }
CarController* MapCreator::GetCarForConveyor(const std::string&, CarType, ItemColor) { return nullptr; }
CarController* MapCreator::GetCarForVIPCat() { return nullptr; }

void MapCreator::RemoveCar(CarController& car) {
  std::erase_if(listCarController, [&car](const Ref<CarController>& listed) { return listed.Get() == &car; });
  ++countCarComplete;
}

int MapCreator::GetTotalCar() const { return int(listCarController.size()); }

std::vector<ColorDataSort> MapCreator::GetListCarColorCanMove() const { return {}; }

std::vector<Ref<CarController>> MapCreator::GetAllCarByRange(float range) const {
  const auto group = groupCarByReangeDict.find(range);
  return group == groupCarByReangeDict.end() ? std::vector<Ref<CarController>>{} : group->second.GetAllCar();
}

bool MapCreator::TryShuffleCar(std::vector<ItemColor>, Callback) { return false; }
