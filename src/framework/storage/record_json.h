// Turns records with SAVED_FIELDS into JSON and back. Enumerations are saved as their numbers.
#pragma once

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "framework/storage/player_prefs_helper.h"
#include "framework/storage/storage_data_base.h"
#include "framework/utils/text.h"

namespace GFramework {
namespace record_json {

template <class T>
concept List = !std::same_as<T, std::string> && requires(T list) {
  list.emplace_back();
};

template <class Record, class Visit>
void ForEachField(Record& record, const Visit& visit) {
  record.VisitSavedFields([&visit](std::string_view names, auto&... fields) {
    const auto keys = Utils::Split(names, ',');
    auto key = keys.begin();
    (visit(std::string(Utils::Trim(*key++)), fields), ...);
  });
}

template <class T>
nlohmann::ordered_json Write(const T& value) {
  if constexpr (List<T>) {
    auto items = nlohmann::ordered_json::array();
    for (const auto& item : value) items.push_back(Write(item));
    return items;
  } else if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string>) {
    return value;
  } else {
    auto members = nlohmann::ordered_json::object();
    ForEachField(value, [&members](const std::string& key, const auto& field) { members[key] = Write(field); });
    return members;
  }
}

// Reads what it can. A value of another kind keeps what it held, and so does each member of a record that does not
// read; a list keeps the items that read. False when the value itself is of another kind; `whole` is cleared
// whenever anything within it did not read.
template <class T>
bool Read(const nlohmann::json& json, T& value, bool& whole) {
  if (json.is_null()) return true;
  try {
    if constexpr (List<T>) {
      T items;
      for (const auto& item : json.get_ref<const nlohmann::json::array_t&>()) {
        if (!Read(item, items.emplace_back(), whole)) items.pop_back();
      }
      value = std::move(items);
    } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
      using Limits = std::numeric_limits<int>;
      value = T(int(std::clamp<double>(json.get<double>(), Limits::min(), Limits::max())));
    } else if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string>) {
      value = json.get<T>();
    } else {
      const auto& members = json.get_ref<const nlohmann::json::object_t&>();
      ForEachField(value, [&members, &whole](const std::string& key, auto& field) {
        if (const auto member = members.find(key); member != members.end()) Read(member->second, field, whole);
      });
    }
    return true;
  } catch (const nlohmann::json::type_error&) {
    whole = false;
    return false;
  }
}

// Bytes that are not UTF-8 become U+FFFD, as the writer does, so that one stray byte does not hide the whole text.
inline std::string RepairedText(std::string_view text) {
  const std::string quoted =
      nlohmann::json(std::string(text)).dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
  return nlohmann::json::parse(quoted).get<std::string>();
}

}  // namespace record_json

template <class Record>
std::string Utils::StorageDataBase<Record>::ToJSonString() const {
  // A stray byte in some text must not cost the player a save.
  return record_json::Write(static_cast<const Record&>(*this))
      .dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

template <class Record>
std::optional<Record> Utils::StorageDataBase<Record>::FromJSonString(std::string_view json, bool* whole) {
  bool read = true;
  std::optional<Record> record;
  try {
    auto document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
      document = nlohmann::json::parse(record_json::RepairedText(json));
      read = false;
    }
    if (document.is_object()) record_json::Read(document, record.emplace(), read);
  } catch (const nlohmann::json::exception&) {
  }
  if (whole) *whole = read && record;
  return record;
}

template <class Record>
bool Utils::StorageDataBase<Record>::SaveData(std::string_view name) const {
  PlayerPrefsHelper::SetString(name, ToJSonString());
  return PlayerPrefsHelper::Save();
}

template <class Record>
std::optional<Record> Utils::StorageDataBase<Record>::LoadData(std::string_view name, bool* whole) {
  return FromJSonString(PlayerPrefsHelper::GetText(name), whole);
}

}  // namespace GFramework
