// Reads small delimited tables into records, by field name or by a second column name, and two-column key/value
// texts. A record lists the fields it takes:
//
//   struct Row {
//     std::string Name;
//     int Count = 0;
//     static auto TinyFields() { return std::tuple{TinyField{"Name", &Row::Name}, TinyField{"Count", &Row::Count,
//     "N"}}; }
//   };
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/math.h"
#include "engine/type_name.h"
#include "framework/utils/enum_names.h"

namespace GFramework {

// The other column name that a field answers to.
struct TinyName {
  std::string_view name;
  std::string_view Name() const { return name; }
};

// One field of a record.
template <class T, class V>
struct TinyField {
  std::string_view name;
  V T::*member;
  // Left empty, the field answers to its own name only.
  TinyName tinyName = {};
};

// Load maps column names to setters, then walks the text once and feeds each cell to the setter of
// its column. GetValue reads a lone value instead, with its own rules for text that does not
// parse.
class TinyReader {
 public:
  static constexpr char EndLine = '\n';

  // The record is an argument rather than a capture, so one map of setters serves all rows.
  template <class T>
  using Setter = std::function<bool(T&, std::string_view)>;
  // The transparent comparison lets a name be looked up without building a std::string.
  template <class T>
  using FieldMap = std::map<std::string, Setter<T>, std::less<>>;

  // Nothing for an empty text.
  template <class T>
  static std::optional<std::vector<T>> Load(std::string_view content, char separateChar);

  // Fills both maps from the tuple that T::TinyFields() returns: the first by field name, the
  // second by the other column name, for fields that have one.
  template <class T>
  static void InitField(FieldMap<T>& fieldMapper, FieldMap<T>& customAttrMapper) {
    std::apply([&](const auto&... fields) { (AddField(fieldMapper, customAttrMapper, fields), ...); }, T::TinyFields());
  }

  // False when the cell leaves the field as it was.
  template <class T, class V>
  static bool ParseField(T& record, V T::*field, std::string_view value) {
    return ParseValue(record.*field, value);
  }
  template <class T>
  static bool VectorParse(T& record, engine::Vec3 T::*field, std::string_view text) {
    return ParseVector(record.*field, text);
  }

  template <class V>
  static std::optional<V> GetValue(std::string_view text);
  // Zero unless the text holds exactly three comma-separated parts.
  static engine::Vec3 GetVector3(std::string_view text);

  // One key/value pair per line; delimiters after the first are dropped.
  static std::vector<std::pair<std::string, std::string>> GetHorizontalData(std::string_view csv, char Delimiter);

 private:
  // Wraps the member pointer in a setter whose ParseValue overload is picked at compile time from
  // the member's type. When two fields share a name, the later one in the tuple replaces the
  // earlier.
  template <class T, class V>
  static void AddField(FieldMap<T>& fields, FieldMap<T>& custom, const TinyField<T, V>& field) {
    Setter<T> setter = [member = field.member](T& record, std::string_view value) {
      return ParseValue(record.*member, value);
    };
    // The setter is copied here before the next line moves it away; in the other order this map
    // would get an empty function.
    if (!field.tinyName.Name().empty()) custom.insert_or_assign(std::string(Trimmed(field.tinyName.Name())), setter);
    fields.insert_or_assign(std::string(Trimmed(field.name)), std::move(setter));
  }

  static std::string_view Trimmed(std::string_view text);
  static void Unsupported(std::string_view type) { engine::Log("Unsupported type: {}", type); }

  // Unlike the other overloads, this one accepts an empty cell, which therefore clears the string.
  static bool ParseValue(std::string& field, std::string_view value) {
    field = value;
    return true;
  }
  static bool ParseValue(int& field, std::string_view value);
  static bool ParseValue(float& field, std::string_view value);
  static bool ParseValue(bool& field, std::string_view value);
  static bool ParseValue(engine::Vec3& field, std::string_view value) {
    return !value.empty() && ParseVector(field, value);
  }
  static bool ParseValue(std::vector<int>& field, std::string_view value);
  static bool ParseValue(std::vector<std::string>& field, std::string_view value);
  // Catches the types without an overload of their own, since a plain function wins over a
  // template on an equal match. Enumerations go through their name table; any other type is logged
  // and its field left alone, so a new cell type needs an overload.
  template <class V>
  static bool ParseValue(V& field, std::string_view value) {
    if (value.empty()) return false;
    if constexpr (NamedEnum<V>) {
      if (const auto number = EnumNumber(EnumTable::Of<V>(), value)) {
        // The number is not checked against the named values, so a cell may set one that has no
        // name.
        field = V(*number);
        return true;
      }
    } else {
      Unsupported(engine::TypeName<V>());
    }
    return false;
  }
  static bool ParseVector(engine::Vec3& field, std::string_view text);
  // By name, case counting, or by number.
  static std::optional<int> EnumNumber(const EnumTable& table, std::string_view value);
  static std::optional<float> ParseBritishNumber(std::string_view value);
  template <class V>
  static std::optional<V> ParseNumber(std::string_view text);
};

// Reads the first line as column names and each later line as one record. For "Name,N\nA,2" the
// header gives two columns, "A" goes to the first, and "2", closed by the end of the text, goes to
// the second. A header alone gives an empty list, not nothing.
template <class T>
std::optional<std::vector<T>> TinyReader::Load(std::string_view content, char separateChar) {
  if (content.empty()) return std::nullopt;
  FieldMap<T> fields, custom;
  InitField(fields, custom);

  std::vector<T> records;
  std::vector<std::string> columns;
  std::string lineLog;
  T record{};
  int row = 0;
  std::size_t column = 0;
  std::string cell;
  for (std::size_t i = 0; i < content.size(); ++i) {
    const char letter = content[i];
    const bool last = i + 1 == content.size();
    // The last character ends the line too, so a text without a final line end still yields its
    // last record, and one with it gains no extra row.
    const bool endsLine = letter == EndLine || last;
    if (letter != separateChar && letter != EndLine) cell += letter;
    if (letter != separateChar && !endsLine) continue;

    const std::string value(Trimmed(cell));
    cell.clear();
    if (row == 0) {
      if (!value.empty()) columns.push_back(value);
    } else if (column < columns.size()) {
      const std::string& name = columns[column];
      // A field's own name wins over another field's second name. The setter's result is ignored:
      // a cell that does not read keeps the default, and a column that no field claims is only
      // logged.
      if (const auto own = fields.find(name); own != fields.end()) {
        own->second(record, value);
      } else if (const auto other = custom.find(name); other != custom.end()) {
        other->second(record, value);
      }
      lineLog += name + ": " + value + " - ";
      ++column;
    } else {
      // Cells beyond the header are logged and dropped.
      engine::Log("Songthing wrong, value out of attribute range");
    }
    if (!endsLine) continue;
    if (row > 0) {
      // Hands over the finished record and starts the next from defaults, so that no value carries
      // over into a row with fewer cells.
      records.push_back(std::exchange(record, T{}));
      engine::Log("line[{}]: {}", row, lineLog);
    }
    lineLog.clear();
    column = 0;
    ++row;
  }
  return records;
}

template <class V>
std::optional<V> TinyReader::GetValue(std::string_view text) {
  // Stands before the empty check so that an empty text is still a valid string.
  if constexpr (std::is_same_v<V, std::string>) return std::string(text);
  if (text.empty()) return std::nullopt;
  V value{};
  if constexpr (std::is_same_v<V, int> || std::is_same_v<V, float>) {
    const auto number = ParseNumber<V>(text);
    if (!number) engine::Log("{}{}", std::is_same_v<V, int> ? "Parse int fail: val " : "Parse float fail: val ", text);
    // A number that does not parse gives 0 rather than nothing, whereas a bool or enumeration that
    // does not read gives nothing. A float here also skips the handling of separators and pound
    // signs that table cells get.
    return number.value_or(V{});
  } else if constexpr (std::is_same_v<V, engine::Vec3>) {
    return GetVector3(text);
  } else if constexpr (std::is_same_v<V, bool> || NamedEnum<V>) {
    if (!ParseValue(value, text)) return std::nullopt;
  } else {
    return std::nullopt;
  }
  return value;
}

// The specializations are defined in the source file. Declaring them here keeps callers from
// instantiating the primary template, which has no body.
template <>
std::optional<int> TinyReader::ParseNumber<int>(std::string_view text);
template <>
std::optional<float> TinyReader::ParseNumber<float>(std::string_view text);

}  // namespace GFramework

using GFramework::TinyField;
using GFramework::TinyName;
using GFramework::TinyReader;
