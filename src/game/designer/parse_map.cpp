#include "game/designer/parse_map.h"

#include <pugixml.hpp>

#include "engine/ports/files.h"
#include "engine/random.h"
#include "framework/prelude.h"
#include "framework/utils/enum_names.h"
#include "framework/utils/text.h"

namespace ParseMap {
namespace {

struct MapFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

int IntAttribute(const pugi::xml_node& node, const char* name, int absent = 0) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return absent;
  const auto value = Utils::ParseInt(attribute.value());
  if (!value) throw MapFault(fmt::format("{}=\"{}\" is not a whole number", name, attribute.value()));
  return *value;
}

float FloatAttribute(const pugi::xml_node& node, const char* name) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) return 0;
  const auto value = Utils::ParseFloat(attribute.value());
  if (!value) throw MapFault(fmt::format("{}=\"{}\" is not a finite number", name, attribute.value()));
  return *value;
}

struct Shape {
  Vec3 position;
  float rotation = 0;
};

Shape ShapeOf(const pugi::xml_node& object) {
  const pugi::xml_node cell = object.child("mxCell");
  if (!cell) throw MapFault(fmt::format("object {} has no mxCell", object.attribute("id").value()));
  const pugi::xml_node geometry = cell.child("mxGeometry");
  if (!geometry) throw MapFault(fmt::format("object {} has no mxGeometry", object.attribute("id").value()));
  const float x = FloatAttribute(geometry, "x"), y = FloatAttribute(geometry, "y");
  const float width = FloatAttribute(geometry, "width"), height = FloatAttribute(geometry, "height");
  const Vec3 position((x + width / 2) / kPixelsPerUnit, 0, -(y + height / 2) / kPixelsPerUnit);
  if (!std::isfinite(position.x) || !std::isfinite(position.z)) throw MapFault("a position is not finite");
  const auto rotation = Rotation(cell.attribute("style").value());
  if (!rotation) throw MapFault("a rotation is not finite");
  return {position, *rotation};
}

// A garage's or conveyor's queue; nothing when the attribute does not mark one.
std::optional<std::vector<CarTypeWithColor>> Queue(const pugi::xml_node& object, const char* marker) {
  if (std::string_view(object.attribute(marker).value()) != "True" || !object.attribute(marker)) return std::nullopt;
  std::vector<CarTypeWithColor> queue;
  const std::string spawn = object.attribute("Spawn").value();
  if (spawn.empty()) return queue;
  for (std::string_view entry : Utils::Split(spawn, '/')) {
    const auto fields = Utils::Split(entry, ';');
    const auto type = TryGetCarType(fields[0]);
    if (!type) continue;
    if (fields.size() < 2) throw MapFault(fmt::format("Spawn entry \"{}\" has no colour", entry));
    const auto color = Utils::ParseInt(fields[1]);
    if (!color || *color < -32768 || *color > 32767)
      throw MapFault(fmt::format("Spawn entry \"{}\" has no colour number", entry));
    queue.push_back({*type, GetItemColor(*color)});
  }
  return queue;
}

std::vector<CarData> QueuedCars(const std::vector<CarTypeWithColor>& queue, const Shape& shape,
                                const std::string& storage, bool garage) {
  std::vector<CarData> cars;
  for (const CarTypeWithColor& entry : queue) {
    CarData car;
    car.WithCarType(entry.CarType)
        .WithColor(entry.CarColor)
        .SetStorageID(storage)
        .SetIsInGarage(garage)
        .SetIsInConveyor(!garage)
        .AtPositionAndRotation(shape.position, garage ? shape.rotation : 0);
    cars.push_back(car);
  }
  return cars;
}

MapData Read(std::string_view text) {
  pugi::xml_document document;
  // Doctypes are read only to refuse them: nothing of the file may bring in other text.
  const pugi::xml_parse_result parsed =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_doctype);
  if (!parsed) throw MapFault(fmt::format("malformed XML: {}", parsed.description()));
  for (const pugi::xml_node& node : document.children()) {
    if (node.type() == pugi::node_doctype) throw MapFault("a doctype is not allowed");
  }
  // Of several pages, the first.
  const pugi::xml_node root = document.child("mxfile").child("diagram").child("mxGraphModel").child("root");
  if (!root) throw MapFault("no mxfile > diagram > mxGraphModel > root (a compressed diagram?)");

  MapData map;
  for (const pugi::xml_node& object : root.children("object")) {
    const Shape shape = ShapeOf(object);
    if (const pugi::xml_attribute carAttribute = object.attribute("car")) {
      const auto type = Utils::TryParseEnum<CarType>(carAttribute.value());
      if (!type || EnumName(*type) != carAttribute.value())
        throw MapFault(fmt::format("car=\"{}\" is no type of car", carAttribute.value()));
      if (*type != CarType::Undefine) {
        const std::string_view label = object.attribute("label").value();
        CarData car;
        car.WithCarType(*type)
            .WithColor(GetItemColor(IntAttribute(object, "color")))
            .SetMystery(label == "Mystery" || label == "mystery")
            .AtPositionAndRotation(shape.position, shape.rotation);
        map.listCarData.push_back(car);
        continue;
      }
    }
    IntAttribute(object, "color");
    IntAttribute(object, "ConveyorDirection");
    if (auto queue = Queue(object, "Garage")) {
      const std::string id = RandomString(6);
      for (CarData& car : QueuedCars(*queue, shape, id, /*garage=*/true)) map.listCarData.push_back(car);
      GarageData garage;
      garage.SetGarageId(id).WithTotalCarInGarage(int(queue->size())).WithListCarColor(*queue);
      garage.AtPositionAndRotation(shape.position, shape.rotation);
      map.listGarageData.push_back(garage);
    } else if (auto belt = Queue(object, "Conveyor")) {
      const std::string id = RandomString(6);
      for (CarData& car : QueuedCars(*belt, shape, id, /*garage=*/false)) map.listCarData.push_back(car);
      ConveyorData conveyor;
      conveyor.SetGarageId(id)
          .WithTotalCarInConveyor(int(belt->size()))
          .WithListCarColor(*belt)
          .WithMovingDirection(IntAttribute(object, "ConveyorDirection"));
      conveyor.AtPositionAndRotation(shape.position, shape.rotation);
      map.listConveyorData.push_back(conveyor);
    }
  }
  std::ranges::stable_sort(map.listCarData, [](const CarData& a, const CarData& b) {
    return std::pair(int(a.carType), int(a.carColor)) < std::pair(int(b.carType), int(b.carColor));
  });
  return map;
}

}  // namespace

std::optional<float> Rotation(std::string_view style) {
  constexpr std::string_view kKey = "rotation=";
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
  // A word of infinity is no mistake of typing but a value that no board can hold.
  const std::string lower = [&] {
    std::string text(Utils::Trim(number));
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }();
  if (lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos) return std::nullopt;
  Log("rotation: \"{}\" is not a number", number);
  return 0.f;
}

ItemColor GetItemColor(int value) { return value >= 0 && value <= 10 ? ItemColor(value) : ItemColor::Undefine; }

std::optional<CarType> TryGetCarType(std::string_view text) {
  const GFramework::EnumTable& table = GFramework::EnumTable::Of<CarType>();
  if (const auto value = table.Find(text)) return CarType(*value);
  if (const auto number = Utils::ParseInt(text)) {
    for (const auto& entry : table.Entries()) {
      if (entry.value == *number) return CarType(*number);
    }
  }
  return std::nullopt;
}

std::string RandomString(int length) {
  constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string text;
  for (int i = 0; i < length; ++i) text += kCharacters[std::size_t(Random::Looks().Range(0, int(kCharacters.size())))];
  return text;
}

std::optional<MapData> ParseMapText(std::string_view text, std::string* why) {
  try {
    return Read(text);
  } catch (const std::exception& error) {
    if (why) *why = error.what();
    return std::nullopt;
  }
}

std::optional<MapData> TryParseMap(const std::string& fileName) {
  const auto text = Ports().files->ReadData(fileName);
  if (!text) return std::nullopt;
  std::string why;
  auto map = ParseMapText(*text, &why);
  if (!map) Log("{}: {}", fileName, why);
  return map;
}

}  // namespace ParseMap
