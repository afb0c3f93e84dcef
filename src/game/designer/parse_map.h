// Reads a level's map from the diagram that a designer drew: every car, garage and conveyor is one labelled shape.
// Any fault yields no map, and the level keeps the map of its asset.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "game/config/map_data.h"
#include "game/designer/diagram_file.h"

namespace ParseMap {

// A diagram pixel is 1/80 of a map unit; the diagram's y points down.
inline constexpr float kPixelsPerUnit = 80;

// The map of the diagram text; nothing, with the reason in `why`, when the text is no map.
std::optional<MapData> ParseMapText(std::string_view text, std::string* why = nullptr);
// The file of that name in the data folder.
std::optional<MapData> TryParseMap(const std::string& fileName);

// 0 without "rotation=" in the style, or with a value that does not read; nothing when it is not finite.
std::optional<float> Rotation(std::string_view style);

// A storage of the map: its id, its cars and its queue.
struct Storage {
  std::string id;
  std::vector<CarData> cars;
  std::vector<CarTypeWithColor> queue;
};
// Nothing unless the object's Garage (Conveyor) attribute is exactly "True". Throws on a bad Spawn entry.
std::optional<Storage> TryGetGarage(const Mxobject& object);
std::optional<Storage> TryGetConveyor(const Mxobject& object);
ItemColor GetItemColor(int value);
// A name of CarType, or the number of one.
std::optional<CarType> TryGetCarType(std::string_view text);
// Six of A to Z and 0 to 9.
std::string RandomString(int length);

}  // namespace ParseMap
