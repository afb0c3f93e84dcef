/*
 * Reads and writes a parking lot as a JSON asset, and rejects one whose cars and queues disagree.
 * Loading a design reads its map, and the map ends its own read with the cross-check, so a map
 * that came from an asset has passed it. A map put together through the With calls, or one being
 * written, is not checked here; FindFault has to be called for it.
 */
#include "game/config/map_data.h"

#include <algorithm>
#include <set>

#include "engine/ports/files.h"
#include "framework/prelude.h"
#include "framework/storage/config_reader.h"
#include "framework/storage/config_writer.h"

using namespace engine;

namespace {

std::string AssetName(std::string_view mapDataID) { return fmt::format("maps/{}.json", mapDataID); }

// A garage or a conveyor.
struct CarQueue {
  std::string id;
  bool isGarage;
  // The total as the record states it. FindFault compares it with unmatched before the first car
  // is matched, because Match shrinks that list.
  int total;
  std::vector<CarTypeWithColor> unmatched;

  // Strikes one equal entry off the queue, so two cars alike need two entries. The place in the
  // queue is not compared, and a refused car leaves the list as it was.
  bool Match(const CarData& car) {
    // A garage's car must have isIngarage set and isInConveyor clear, a conveyor's car the
    // reverse; a car with both flags or neither fits no queue.
    if (car.storageID != id || car.isIngarage != isGarage || car.isInConveyor == isGarage) return false;
    const auto entry = std::ranges::find(unmatched, CarTypeWithColor{car.carType, car.carColor});
    if (entry == unmatched.end()) return false;
    unmatched.erase(entry);
    return true;
  }
};

// The lists are copied, so matching can erase entries while the map stays as it is.
std::vector<CarQueue> QueuesOf(const MapData& map) {
  std::vector<CarQueue> queues;
  for (const GarageData& garage : map.listGarageData) {
    queues.push_back({garage.garageID, true, garage.totalCarInGarage, garage.listCarColor});
  }
  for (const ConveyorData& conveyor : map.listConveyorData) {
    queues.push_back({conveyor.conveyorID, false, conveyor.totalCarInConveyor, conveyor.listCarColor});
  }
  return queues;
}

}  // namespace

void CarData::Read(const ConfigReader& in) {
  READ_FIELDS(in, carType, carColor);
  READ_OPTIONAL(in, position, rotation, isMystery, isIngarage, isInConveyor, storageID);
  // Undefine is a value of both enums, so the presence of the fields does not prove that they are
  // set.
  in.Check(carType != ::CarType::Undefine && carColor != ItemColor::Undefine, "a car needs a type and a colour");
}

void CarData::Write(ConfigWriter& out) const {
  WRITE_FIELDS(out, carType, carColor, position, rotation);
  WRITE_OPTIONAL(out, isMystery, isIngarage, isInConveyor, storageID);
}

void CarTypeWithColor::Read(const ConfigReader& in) { READ_FIELDS(in, CarType, CarColor); }

void CarTypeWithColor::Write(ConfigWriter& out) const { WRITE_FIELDS(out, CarType, CarColor); }

void GarageData::Read(const ConfigReader& in) {
  READ_FIELDS(in, garageID, position, listCarColor);
  // The length stands in for a total that the asset leaves out. It is set before the optional
  // read, so a stated total replaces it and is later held against the list.
  totalCarInGarage = int(listCarColor.size());
  READ_OPTIONAL(in, rotation, totalCarInGarage);
}

void GarageData::Write(ConfigWriter& out) const {
  WRITE_FIELDS(out, garageID, position, rotation, totalCarInGarage, listCarColor);
}

void ConveyorData::Read(const ConfigReader& in) {
  READ_FIELDS(in, conveyorID, position, listCarColor);
  totalCarInConveyor = int(listCarColor.size());
  // Without movingDir the direction stays zero, which counts as right to left.
  READ_OPTIONAL(in, rotation, movingDir, totalCarInConveyor);
}

void ConveyorData::Write(ConfigWriter& out) const {
  WRITE_FIELDS(out, conveyorID, position, rotation, movingDir, totalCarInConveyor, listCarColor);
}

MapData& MapData::WithCarDatas(std::vector<CarData> cars) {
  listCarData = std::move(cars);
  return *this;
}

MapData& MapData::WithGarageDatas(std::vector<GarageData> garages) {
  listGarageData = std::move(garages);
  return *this;
}

MapData& MapData::WithConveyorDatas(std::vector<ConveyorData> conveyors) {
  listConveyorData = std::move(conveyors);
  return *this;
}

std::optional<std::string> MapData::FindFault() const {
  if (listCarData.empty()) return "no car";
  std::vector<CarQueue> queues = QueuesOf(*this);
  std::set<std::string> ids;
  for (const CarQueue& queue : queues) {
    // Garages and conveyors share one set of ids, so a garage and a conveyor cannot have the same
    // one either.
    if (!ids.insert(queue.id).second) return fmt::format("the id \"{}\" is used twice", queue.id);
    if (queue.total != std::ssize(queue.unmatched)) return fmt::format("the total of \"{}\" is wrong", queue.id);
  }
  for (const CarData& car : listCarData) {
    // A car with an id but no flag is not parked, and since no queue takes it, it is reported.
    const bool isParked = !car.isIngarage && !car.isInConveyor && car.storageID.empty();
    if (isParked || std::ranges::any_of(queues, [&car](CarQueue& queue) { return queue.Match(car); })) continue;
    return fmt::format("\"{}\" does not queue its {} {}", car.storageID, EnumName(car.carColor), EnumName(car.carType));
  }
  // The other direction: if a garage lists two red four-seaters and the map has one, the car
  // strikes off one entry and the second is found here.
  for (const CarQueue& queue : queues) {
    if (!queue.unmatched.empty()) return fmt::format("\"{}\" queues a car that the map lacks", queue.id);
  }
  return std::nullopt;
}

void MapData::Read(const ConfigReader& in) {
  READ_FIELDS(in, listCarData);
  READ_OPTIONAL(in, listGarageData, listConveyorData);
  if (const auto fault = FindFault()) in.Fail(*fault);
}

void MapData::Write(ConfigWriter& out) const {
  WRITE_FIELDS(out, listCarData);
  WRITE_OPTIONAL(out, listGarageData, listConveyorData);
}

bool MapDesign::Exists(std::string_view mapDataID) { return Ports().files->HasAsset(AssetName(mapDataID)); }

MapDesign MapDesign::Load(std::string_view mapDataID) {
  // Only a missing map falls back to the default; one that exists but fails its read does not.
  return ConfigReader::Open(AssetName(Exists(mapDataID) ? mapDataID : kDefaultMap)).As<MapDesign>();
}

void MapDesign::Read(const ConfigReader& in) { READ_FIELDS(in, mapData); }

void MapDesign::Write(ConfigWriter& out) const { WRITE_FIELDS(out, mapData); }
