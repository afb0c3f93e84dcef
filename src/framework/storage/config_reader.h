// Reads JSON assets into plain records, and refuses a bad one with its file and place:
// `levels.json: level 12: no map "M_12"`. A record takes part by having a Read:
//
//   void BoosterData::Read(const ConfigReader& in) {
//     READ_FIELDS(in, Booster, Price);
//     READ_OPTIONAL(in, Bonus);
//     in.Check(Price > 0, "{} must cost something", EnumName(Booster));
//   }
//
// A field may be a bool, int, float, text, named enum, Vec2 or Vec3 ([x, y, z]), Color ("#RRGGBB" or "#RRGGBBAA"),
// another record, or a vector of these. A key that no Read asks for is refused, as it is most likely misspelt.
#pragma once

#include <fmt/core.h>

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "framework/utils/enum_names.h"

// Each field is read from the key of its own name. An optional one keeps its value when the key is absent.
#define READ_FIELDS(in, ...) (in).ReadFields(/*required=*/true, #__VA_ARGS__, __VA_ARGS__)
#define READ_OPTIONAL(in, ...) (in).ReadFields(/*required=*/false, #__VA_ARGS__, __VA_ARGS__)

namespace GFramework {

// One value of a JSON document. Every failure is thrown as engine::AssetError.
class ConfigReader {
 public:
  // "config/levels.json"
  static ConfigReader Open(std::string_view asset);
  static ConfigReader Parse(std::string_view text, std::string fileName);

  template <class T>
  T As() const {
    T value{};
    Into(value);
    return value;
  }
  bool Has(std::string_view key) const;
  ConfigReader operator[](std::string_view key) const;
  std::vector<ConfigReader> Items() const;

  // What errors call this value from now on, in place of its path.
  void Label(std::string label) const;
  [[noreturn]] void Fail(std::string_view problem) const;
  template <class... Args>
  void Check(bool holds, fmt::format_string<Args...> problem, Args&&... args) const {
    if (!holds) Fail(fmt::vformat(problem, fmt::make_format_args(args...)));
  }

  template <class... Fields>
  void ReadFields(bool required, std::string_view keys, Fields&... fields) const {
    (ReadField(required, TakeKey(keys), fields), ...);
  }
  // The first name of a list such as "a, row.b", taken off the list: "a".
  static std::string_view TakeKey(std::string_view& keys);

 private:
  struct Document;

  ConfigReader(std::shared_ptr<Document> document, const nlohmann::json& value);

  template <class T>
  void ReadField(bool required, std::string_view key, T& field) const {
    if (required || Has(key)) (*this)[key].Into(field);
  }

  void Into(bool& value) const;
  void Into(int& value) const;
  void Into(float& value) const;
  void Into(std::string& value) const;
  void Into(engine::Vec2& value) const;
  void Into(engine::Vec3& value) const;
  void Into(engine::Color& value) const;
  template <class T>
  void Into(std::vector<T>& list) const {
    list.clear();
    for (const ConfigReader& item : Items()) item.Into(list.emplace_back());
  }
  template <class T>
  void Into(T& value) const {
    if constexpr (NamedEnum<T>) {
      value = T(EnumValue(EnumTable::Of<T>()));
    } else {
      value.Read(*this);
      RefuseUnreadKeys();
    }
  }

  int EnumValue(const EnumTable& table) const;
  void RefuseUnreadKeys() const;

  std::shared_ptr<Document> document_;
  const nlohmann::json* value_;
  mutable std::vector<const nlohmann::json*> membersRead_;
};

// LoadConfig<LevelConfig>("levels") reads assets/config/levels.json.
template <class T>
std::shared_ptr<const T> LoadConfig(std::string_view name) {
  return std::make_shared<const T>(ConfigReader::Open("config/" + std::string(name) + ".json").As<T>());
}

}  // namespace GFramework

using GFramework::ConfigReader;
using GFramework::LoadConfig;
