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

// Throws nlohmann::json::type_error for a value of another kind.
template <class T>
void Read(const nlohmann::json& json, T& value) {
  if (json.is_null()) return;
  if constexpr (List<T>) {
    value.clear();
    for (const auto& item : json.get_ref<const nlohmann::json::array_t&>()) Read(item, value.emplace_back());
  } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
    using Limits = std::numeric_limits<int>;
    value = T(int(std::clamp<double>(json.get<double>(), Limits::min(), Limits::max())));
  } else if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string>) {
    json.get_to(value);
  } else {
    const auto& members = json.get_ref<const nlohmann::json::object_t&>();
    ForEachField(value, [&members](const std::string& key, auto& field) {
      if (const auto member = members.find(key); member != members.end()) Read(member->second, field);
    });
  }
}

}  // namespace record_json

template <class Record>
std::string StorageDataBase<Record>::ToJSonString() const {
  // A stray byte in some text must not cost the player a save.
  return record_json::Write(static_cast<const Record&>(*this))
      .dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

template <class Record>
std::optional<Record> StorageDataBase<Record>::FromJSonString(std::string_view json) {
  try {
    const auto document = nlohmann::json::parse(json);
    if (!document.is_object()) return std::nullopt;
    Record record;
    record_json::Read(document, record);
    return record;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

template <class Record>
bool StorageDataBase<Record>::SaveData(std::string_view name) const {
  PlayerPrefsHelper::SetString(name, ToJSonString());
  return PlayerPrefsHelper::Save();
}

template <class Record>
std::optional<Record> StorageDataBase<Record>::LoadData(std::string_view name) {
  return FromJSonString(PlayerPrefsHelper::GetString(name));
}

}  // namespace GFramework
