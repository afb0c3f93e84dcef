// Turns a level's map record into the board, and then serves the level as the registry of its cars: it hands queued
// cars to garages and conveyors, makes the black cars of special cats, answers the colour and range queries of the
// line strategies, counts the cars that have left, and performs the shuffle booster.
#pragma once

#include <map>
#include <vector>

#include "engine/render/bounds.h"
#include "framework/prelude.h"
#include "game/config/level_config.h"
#include "game/config/map_data.h"
#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/level/color_data_sort.h"

class CarController;
class ConveryorController;
class GarageController;
class MapBackGround;
class PickupSlotManager;

class GroupCarByRange {
 public:
  void AddCar(CarController& car);
  const std::vector<engine::Ref<CarController>>& GetAllCar() const { return listCar; }

 private:
  std::vector<engine::Ref<CarController>> listCar;
};

// A place that a car stood on when the shuffle began.
struct CarInformation {
  engine::Vec3 carPosition{0};
  engine::Vec3 carEulerAgnles{0};
  // The car that stood there had no obstacle in front.
  bool canMove = false;

  engine::Vec3 CarPosition() const { return carPosition; }
  engine::Vec3 CarEulerAgnles() const { return carEulerAgnles; }
  bool CanMove() const { return canMove; }
};

// The cars of one type, which only trade places with each other.
struct GroupCarBytype {
  CarType carType = CarType::Undefine;
  std::vector<engine::Ref<CarController>> listCarControllers;
  std::vector<CarInformation> listCarInformationOrigin;
  std::vector<CarInformation> listCarInformationShuffle;
};

class MapCreator : public engine::Component {
 public:
  static constexpr float Map_Range_1 = 5;
  static constexpr float Map_Range_2 = 8;

  engine::Routine Init(SubLevelConfig subLevel, MapData map);

  CarController* GetCarForGarage(const std::string& storageID, CarType type, ItemColor color);
  CarController* GetCarForConveyor(const std::string& storageID, CarType type, ItemColor color);
  CarController* GetCarForVIPCat();
  void RemoveCar(CarController& car);
  int GetTotalCar() const;
  const std::vector<engine::Ref<CarController>>& GetListCar() const { return listCarController; }
  float MapCompletePercent() const { return totalCar > 0 ? float(countCarComplete) / float(totalCar) : 0.f; }
  std::vector<ColorDataSort> GetListCarColorCanMove() const;
  std::vector<engine::Ref<CarController>> GetAllCarByRange(float range) const;
  // False, with no callback to come, when the board holds fewer than two cars.
  bool TryShuffleCar(std::vector<ItemColor> colorsNeed, engine::Callback callback);

  engine::Object& CarContainerTrans() const { return *CarContainer; }
  MapBackGround* GetMapBackGround() const { return mapBackGround.Get(); }
  bool IsHaveGarage() const { return !listGarageController.empty(); }
  bool IsHaveConveyor() const { return !listConveyorController.empty(); }
  const engine::Bounds& GetBounds() const { return bounds; }

  // Set in the scene.
  engine::Ref<engine::Object> CarContainer;
  engine::Ref<MapBackGround> mapBackGround;
  // The shuffle leaves alone the cars that stand in a slot.
  engine::Ref<PickupSlotManager> pickupSlotManager;

 private:
  CarController* CreateCar(const CarData& carData);
  void CreateGarage(const GarageData& garageData);
  void CreateConveyor(const ConveyorData& conveyorData);
  void SpawnAllCar();
  void SpawnGarage();
  void SpawnConveyor();
  void GetAllBounds();
  // How much lower than the margin the pieces hang: on the player's first level, 5.
  float Drop() const;
  board::Lot LotForPieces();
  void ArangeMapPivot();
  void SetCamera();
  void AddCarToDictRange(float range, CarController& car);
  CarController* FindQueuedCar(const std::string& storageID, CarType type, ItemColor color, bool inGarage);
  // Not a car that the jetpack has set in a slot, nor a special cat's black car: both only seem to stand in the lot.
  bool StandsInLot(const CarController& car) const;
  bool CanShuffle(const CarController& car) const;
  void AddCarToShuffleGroup(CarController& car);
  engine::Routine IShuffle(engine::Callback callback);
  void AnimShuffle(GroupCarBytype& group);
  void Finalshuffle(GroupCarBytype& group);

  MapData mapData;
  SubLevelConfig subLevelConfig;
  engine::Bounds bounds;
  std::vector<engine::Ref<CarController>> listCarController;
  std::vector<engine::Ref<GarageController>> listGarageController;
  std::vector<engine::Ref<ConveryorController>> listConveyorController;
  std::vector<GroupCarBytype> groupCarShuffle;
  std::vector<ItemColor> corlorNeed;
  std::map<float, GroupCarByRange> groupCarByReangeDict;
  engine::Ref<CarController> VIP_car_for_cat;
  int countCarComplete = 0;
  int totalCar = 0;
};
