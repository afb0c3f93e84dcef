// Writes plain records as the JSON that ConfigReader reads back, for the tools that make the game's assets. A record
// takes part by having a Write that names its fields as its Read does:
//
//   void BoosterData::Write(ConfigWriter& out) const {
//     WRITE_FIELDS(out, Booster, Price);
//     WRITE_OPTIONAL(out, Bonus);
//   }
//
// Keys stand in the order written. An optional field is left out while it is false, 0, empty or an enumeration's
// first value. A float is written in the fewest digits that read back as the same float, a whole one without a point.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/storage/config_reader.h"

// Each field is written under the key of its own name. An optional one is left out while it holds its default.
#define WRITE_FIELDS(out, ...) (out).WriteFields</*always=*/true>(#__VA_ARGS__, __VA_ARGS__)
#define WRITE_OPTIONAL(out, ...) (out).WriteFields</*always=*/false>(#__VA_ARGS__, __VA_ARGS__)

namespace GFramework {

class ConfigWriter {
 public:
  using Json = nlohmann::ordered_json;

  template <class T>
  static Json Write(const T& value) {
    Json json;
    Into(json, value);
    return json;
  }

  template <bool always, class... Fields>
  void WriteFields(std::string_view keys, const Fields&... fields) {
    (WriteField<always>(ConfigReader::TakeKey(keys), fields), ...);
  }
  // The text of a file, a record to a line: an object that holds only objects and lists has a member to a line, and
  // its lists an item to a line. With `openLastList`, a record whose last member is a list of records stands on the
  // line up to that list, whose items follow, each laid out the same way.
  static std::string Text(const Json& document, bool openLastList);

  // A value under a key that is not the name of a field.
  template <class T>
  void Put(std::string_view key, const T& value) {
    Into(object_[std::string(key)], value);
  }

 private:
  explicit ConfigWriter(Json& object) : object_(object) {}

  template <class T>
  static bool IsDefault(const T& value) {
    if constexpr (requires { value.empty(); }) {
      return value.empty();
    } else {
      return value == T{};
    }
  }
  template <bool always, class T>
  void WriteField(std::string_view key, const T& field) {
    if constexpr (always) {
      Put(key, field);
    } else if (!IsDefault(field)) {
      Put(key, field);
    }
  }

  static void Into(Json& json, bool value) { json = value; }
  static void Into(Json& json, int value) { json = value; }
  // Throws std::domain_error for a value that JSON cannot hold.
  static void Into(Json& json, float value);
  static void Into(Json& json, const std::string& value) { json = value; }
  static void Into(Json& json, engine::Vec2 value);
  static void Into(Json& json, engine::Vec3 value);
  template <class T>
  static void Into(Json& json, const std::vector<T>& list) {
    json = Json::array();
    for (const T& item : list) Into(json.emplace_back(), item);
  }
  template <class T>
  static void Into(Json& json, const T& value) {
    if constexpr (NamedEnum<T>) {
      json = EnumName(value);
    } else {
      json = Json::object();
      ConfigWriter out(json);
      value.Write(out);
    }
  }

  Json& object_;
};

}  // namespace GFramework

using GFramework::ConfigWriter;
