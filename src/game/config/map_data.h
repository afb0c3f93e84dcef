// What stands in a level's parking lot. Positions are map units; rotations are degrees about the vertical axis.
#pragma once

#include "engine/math.h"
#include "game/constants/enums.h"

namespace GFramework {
class ConfigReader;
class ConfigWriter;
}  // namespace GFramework

struct ItemData {
  engine::Vec3 position{0};
  float rotation = 0;

  engine::Vec3 Position() const { return position; }
  float Rotation() const { return rotation; }
};

// Builder calls chain: each sets a field and answers the record.
template <class Record>
struct PlacedData : ItemData {
  Record& AtPositionAndRotation(engine::Vec3 at, float degrees) {
    position = at;
    return With(rotation, degrees);
  }

 protected:
  template <class Field>
  Record& With(Field& field, Field value) {
    field = std::move(value);
    return static_cast<Record&>(*this);
  }
};

struct CarData : PlacedData<CarData> {
  ::CarType carType = ::CarType::Undefine;
  ItemColor carColor = ItemColor::Undefine;
  bool isMystery = false;
  bool isIngarage = false;
  bool isInConveyor = false;
  // The garage or conveyor that holds the car; empty for a parked one.
  std::string storageID;

  ::CarType CarType() const { return carType; }
  ItemColor CarColor() const { return carColor; }
  bool IsMystery() const { return isMystery; }
  bool IsIngarage() const { return isIngarage; }
  bool IsInCoveyor() const { return isInConveyor; }
  const std::string& StorageID() const { return storageID; }

  CarData& WithCarType(::CarType type) { return With(carType, type); }
  CarData& WithColor(ItemColor color) { return With(carColor, color); }
  CarData& SetMystery(bool mystery) { return With(isMystery, mystery); }
  CarData& SetIsInGarage(bool inGarage) { return With(isIngarage, inGarage); }
  CarData& SetIsInConveyor(bool inConveyor) { return With(isInConveyor, inConveyor); }
  CarData& SetStorageID(std::string id) { return With(storageID, std::move(id)); }

  void Read(const GFramework::ConfigReader& in);
  void Write(GFramework::ConfigWriter& out) const;
};

// An entry of a garage's or a conveyor's queue.
struct CarTypeWithColor {
  ::CarType CarType = ::CarType::Undefine;
  ItemColor CarColor = ItemColor::Undefine;

  void Read(const GFramework::ConfigReader& in);
  void Write(GFramework::ConfigWriter& out) const;
  bool operator==(const CarTypeWithColor&) const = default;
};

struct GarageData : PlacedData<GarageData> {
  std::string garageID;
  int totalCarInGarage = 0;
  // First out first.
  std::vector<CarTypeWithColor> listCarColor;

  const std::string& GarageID() const { return garageID; }
  int TotalCarInGarage() const { return totalCarInGarage; }
  const std::vector<CarTypeWithColor>& ListCarColor() const { return listCarColor; }

  GarageData& SetGarageId(std::string id) { return With(garageID, std::move(id)); }
  GarageData& WithTotalCarInGarage(int total) { return With(totalCarInGarage, total); }
  GarageData& WithListCarColor(std::vector<CarTypeWithColor> queue) { return With(listCarColor, std::move(queue)); }

  void Read(const GFramework::ConfigReader& in);
  void Write(GFramework::ConfigWriter& out) const;
};

struct ConveyorData : PlacedData<ConveyorData> {
  std::string conveyorID;
  int totalCarInConveyor = 0;
  // The belt runs from left to right when x is above 0, and from right to left otherwise.
  engine::Vec2 movingDir{0};
  std::vector<CarTypeWithColor> listCarColor;

  const std::string& ConveyorID() const { return conveyorID; }
  int TotalCarInConveyor() const { return totalCarInConveyor; }
  engine::Vec2 MovingDirection() const { return movingDir; }
  const std::vector<CarTypeWithColor>& ListCarColor() const { return listCarColor; }

  ConveyorData& SetGarageId(std::string id) { return With(conveyorID, std::move(id)); }
  ConveyorData& WithTotalCarInConveyor(int total) { return With(totalCarInConveyor, total); }
  ConveyorData& WithMovingDirection(int dir) { return With(movingDir, engine::Vec2(dir, 0)); }
  ConveyorData& WithListCarColor(std::vector<CarTypeWithColor> queue) { return With(listCarColor, std::move(queue)); }

  void Read(const GFramework::ConfigReader& in);
  void Write(GFramework::ConfigWriter& out) const;
};

struct MapData {
  // Every car: the parked ones, and those that the garages and conveyors queue.
  std::vector<CarData> listCarData;
  std::vector<GarageData> listGarageData;
  std::vector<ConveyorData> listConveyorData;

  const std::vector<CarData>& GetCarDatas() const { return listCarData; }
  const std::vector<GarageData>& GetListGarageData() const { return listGarageData; }
  const std::vector<ConveyorData>& GetListConvetorData() const { return listConveyorData; }

  MapData& WithCarDatas(std::vector<CarData> cars);
  MapData& WithGarageDatas(std::vector<GarageData> garages);
  MapData& WithConveyorDatas(std::vector<ConveyorData> conveyors);

  // Why the map cannot be played, when its queues and its cars disagree or it has no car.
  std::optional<std::string> FindFault() const;

  void Read(const GFramework::ConfigReader& in);
  void Write(GFramework::ConfigWriter& out) const;
};

// A file of assets/maps.
struct MapDesign {
  static constexpr const char* kDefaultMap = "Map_Default";

  static bool Exists(std::string_view mapDataID);
  // The default map stands in for one that does not exist. Throws engine::AssetError for a malformed one.
  static MapDesign Load(std::string_view mapDataID);

  MapData mapData;

  const MapData& GetMapData() const { return mapData; }
  void SetData(MapData data) { mapData = std::move(data); }

  void Read(const GFramework::ConfigReader& in);
  void Write(GFramework::ConfigWriter& out) const;
};
