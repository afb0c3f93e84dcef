/*
 * Builds a level's MapData from the diagram a designer drew. TryParseMap reads the file,
 * ParseMapText has XMLReader load the records, and Read turns each into a car, a garage or a
 * conveyor, throwing at the first fault; ParseMapText turns the exception into an empty result and
 * a reason. Cars of a storage join the map's common car list and are tied to their storage by its
 * random id. The list is sorted after the last piece is read, and FindFault judges the finished
 * map.
 */
#include "game/designer/parse_map.h"

#include <cmath>
#include <cstdlib>

#include "engine/ports/files.h"
#include "engine/random.h"
#include "framework/prelude.h"
#include "framework/utils/enum_names.h"
#include "framework/utils/text.h"

using namespace engine;

namespace ParseMap {
namespace {

struct MapFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A storage's queue from its Spawn text; a bad entry fails the map.
std::vector<CarTypeWithColor> SpawnQueue(const std::string& spawn) {
  std::vector<CarTypeWithColor> queue;
  if (spawn.empty()) return queue;
  // With X and Y as car types, "X;3/Y;5" gives two entries, of colours 3 and 5, in that order.
  for (std::string_view entry : Utils::Split(spawn, '/')) {
    const auto fields = Utils::Split(entry, ';');
    // Blanks around the type count as little as blanks around the colour.
    const auto type = TryGetCarType(Utils::Trim(fields[0]));
    // An unknown type skips its entry instead of failing the map. This comes before the colour
    // checks, so such an entry may lack a colour too.
    if (!type) continue;
    if (fields.size() < 2) throw MapFault(fmt::format("Spawn entry \"{}\" has no colour", entry));
    const auto color = Utils::ParseInt(fields[1]);
    // Only numbers outside 16 bits fail: 40000 throws, while 11 passes and becomes Undefine in
    // GetItemColor.
    if (!color || *color < -32768 || *color > 32767)
      throw MapFault(fmt::format("Spawn entry \"{}\" has no colour number", entry));
    queue.push_back({*type, GetItemColor(*color)});
  }
  return queue;
}

// A garage's or a conveyor's cars and queue, when the marker says "True".
std::optional<Storage> TryGetStorage(const Mxobject& object, const std::string& marker, bool garage, float rotation) {
  // The id is drawn before the marker is checked, so a conveyor, tried first as a garage, uses up
  // twelve random characters. Returning earlier would change the ids that follow.
  Storage storage{.id = RandomString(6)};
  if (marker != "True") return std::nullopt;
  storage.queue = SpawnQueue(object.Spawn);
  // One car for each queue entry, all standing at the storage's own position.
  for (const CarTypeWithColor& entry : storage.queue) {
    CarData car;
    car.WithCarType(entry.CarType)
        .WithColor(entry.CarColor)
        .SetStorageID(storage.id)
        .SetIsInGarage(garage)
        .SetIsInConveyor(!garage)
        .AtPositionAndRotation(object.MapPosition(), garage ? rotation : 0);
    storage.cars.push_back(car);
  }
  return storage;
}

MapData Read(const DiagramFile& file) {
  MapData map;
  for (const Mxobject& object : file.GetMxobjects()) {
    // Checked before the kind of piece is known, so even an object that is no car or storage fails
    // the map without a geometry.
    if (!object.Cell || !object.Cell->Geometry)
      throw MapFault(fmt::format("object {} has no mxCell with an mxGeometry", object.Id));
    const Vec3 position = object.MapPosition();
    if (!std::isfinite(position.x) || !std::isfinite(position.z)) throw MapFault("a position is not finite");
    const auto rotation = object.Rotation();
    if (!rotation) throw MapFault("a rotation is not finite");
    // A car type wins over the Garage marker, and Garage over Conveyor; an object with none of
    // them adds nothing.
    if (object.Car != CarType::Undefine) {
      CarData car;
      car.WithCarType(object.Car)
          .WithColor(GetItemColor(object.Color))
          .SetMystery(object.Label == "Mystery" || object.Label == "mystery")
          .AtPositionAndRotation(position, *rotation);
      map.listCarData.push_back(car);
    } else if (auto garage = TryGetGarage(object)) {
      map.listCarData.insert(map.listCarData.end(), garage->cars.begin(), garage->cars.end());
      GarageData record;
      record.SetGarageId(garage->id).WithTotalCarInGarage(int(garage->queue.size())).WithListCarColor(garage->queue);
      record.AtPositionAndRotation(position, *rotation);
      map.listGarageData.push_back(record);
    } else if (auto belt = TryGetConveyor(object)) {
      map.listCarData.insert(map.listCarData.end(), belt->cars.begin(), belt->cars.end());
      ConveyorData record;
      record.SetGarageId(belt->id)
          .WithTotalCarInConveyor(int(belt->queue.size()))
          .WithListCarColor(belt->queue)
          .WithMovingDirection(object.ConveyorDirection);
      record.AtPositionAndRotation(position, *rotation);
      map.listConveyorData.push_back(record);
    }
  }
  // Orders by type, then colour: (1,5), (0,7), (1,2) becomes (0,7), (1,2), (1,5). Equal cars keep
  // the order of the drawing, as do garages and conveyors, which are not sorted.
  std::ranges::stable_sort(map.listCarData, [](const CarData& a, const CarData& b) {
    return std::pair(int(a.carType), int(a.carColor)) < std::pair(int(b.carType), int(b.carColor));
  });
  // A drawing without a car, read as a map, would be a level won before it starts.
  if (const auto fault = map.FindFault()) throw MapFault(*fault);
  return map;
}

}  // namespace

std::optional<float> Rotation(std::string_view style) {
  constexpr std::string_view kKey = "rotation=";
  // In "rotation=90;html=1" the number starts at 9 and ends before the ";" at 11, which gives
  // "90".
  const std::size_t at = style.find(kKey);
  if (at == std::string_view::npos) return 0.f;
  const std::size_t start = at + kKey.size();
  const std::size_t end = style.find(';', start);
  if (end == std::string_view::npos) {
    Log("rotation: no \";\" after \"{}\"", style.substr(start));
    return 0.f;
  }
  const std::string_view number = style.substr(start, end - start);
  if (const auto value = Utils::ParseFloat(number)) return *value;
  // A number that no board can hold, such as inf or nan, is no slip of typing: it fails the map.
  const std::string trimmed(Utils::Trim(number));
  char* parsedTo = nullptr;
  // strtof needs a terminated string, hence the copy. It must consume the whole text: "inf" yields
  // nothing, while "infx" is logged and counts as 0.
  const float value = std::strtof(trimmed.c_str(), &parsedTo);
  if (!trimmed.empty() && parsedTo == trimmed.c_str() + trimmed.size() && !std::isfinite(value)) return std::nullopt;
  Log("rotation: \"{}\" is not a number", number);
  return 0.f;
}

// Both ends are included: 0 and 10 are colours, -1 and 11 are not.
ItemColor GetItemColor(int value) { return value >= 0 && value <= 10 ? ItemColor(value) : ItemColor::Undefine; }

std::optional<CarType> TryGetCarType(std::string_view text) {
  const GFramework::EnumTable& table = GFramework::EnumTable::Of<CarType>();
  if (const auto value = table.Find(text)) return CarType(*value);
  if (const auto number = Utils::ParseInt(text)) {
    // A number counts only if the enum lists it, so the cast cannot make a value without a name.
    for (const auto& entry : table.Entries()) {
      if (entry.value == *number) return CarType(*number);
    }
  }
  return std::nullopt;
}

std::string RandomString(int length) {
  constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string text;
  // Relies on Range leaving out its upper bound: the 36 characters end at index 35.
  for (int i = 0; i < length; ++i) text += kCharacters[std::size_t(Random::Looks().Range(0, int(kCharacters.size())))];
  return text;
}

std::optional<Storage> TryGetGarage(const Mxobject& object) {
  // Read has already refused a rotation that is not finite; the 0 serves direct callers.
  return TryGetStorage(object, object.Garage, /*garage=*/true, object.Rotation().value_or(0));
}

// The belt's cars are not turned; Read gives the rotation to the conveyor's record alone.
std::optional<Storage> TryGetConveyor(const Mxobject& object) {
  return TryGetStorage(object, object.Conveyor, /*garage=*/false, 0);
}

std::optional<MapData> ParseMapText(std::string_view text, std::string* why) {
  try {
    // Faults of the XML and of the map both derive from std::exception and end here. On success
    // `why` is left untouched.
    return Read(XMLReader::LoadDiagram(text));
  } catch (const std::exception& error) {
    if (why) *why = error.what();
    return std::nullopt;
  }
}

std::optional<MapData> TryParseMap(const std::string& fileName) {
  const auto text = Ports().files->ReadData(fileName);
  // A file that cannot be read yields nothing without a log line; one that is no map is logged
  // with its reason.
  if (!text) return std::nullopt;
  std::string why;
  auto map = ParseMapText(*text, &why);
  if (!map) Log("{}: {}", fileName, why);
  return map;
}

}  // namespace ParseMap
