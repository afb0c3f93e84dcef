/*
 * Keeps preferences and the user's record in memory as text, and copies them to and from two keys
 * of the engine's store. Preferences travel together as one JSON object of strings, the user data
 * as a plain text. Setters touch memory only, so a change lasts only after one of the save
 * methods. LoadData replaces what is in memory, so it belongs before the first change.
 */
#include "framework/storage/web_communication.h"

#include <nlohmann/json.hpp>

#include "engine/ports/key_value_store.h"
#include "framework/utils/text.h"

using namespace engine;

namespace {

// A missing key and a value that is not text both read as an empty string.
std::string StoredText(std::string_view key) {
  const auto value = Ports().store->Get(key);
  const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text ? *text : std::string();
}

}  // namespace

void WebCommunication::AddPlayerPref(std::string_view key, std::string_view value) {
  playerPrefs.insert_or_assign(std::string(key), std::string(value));
}

void WebCommunication::SetPlayerPrefFloat(std::string_view key, float value) {
  AddPlayerPref(key, fmt::format("{}", value));
}

std::string WebCommunication::GetPlayerPref(std::string_view key) const {
  const auto entry = playerPrefs.find(key);
  return entry == playerPrefs.end() ? std::string() : entry->second;
}

int WebCommunication::GetPlayerPrefInt(std::string_view key, int defaultValue) const {
  return Utils::ParseInt(GetPlayerPref(key)).value_or(defaultValue);
}

float WebCommunication::GetPlayerPrefFloat(std::string_view key, float defaultValue) const {
  return Utils::ParseFloat(GetPlayerPref(key)).value_or(defaultValue);
}

std::string WebCommunication::GetPlayerPrefString(std::string_view key, std::string_view defaultValue) const {
  const std::string text = GetPlayerPref(key);
  return text.empty() ? std::string(defaultValue) : text;
}

void WebCommunication::DeletePlayerPrefKey(std::string_view key) {
  // Looks the entry up first because find accepts a string_view, so no key string has to be built.
  if (const auto entry = playerPrefs.find(key); entry != playerPrefs.end()) playerPrefs.erase(entry);
}

void WebCommunication::SavePlayerPref() {
  Ports().store->Set(kPrefsKey, nlohmann::json(playerPrefs).dump());
  Ports().store->Save();
}

void WebCommunication::SaveUserData() {
  Ports().store->Set(kUserDataKey, userData);
  Ports().store->Save();
}

void WebCommunication::SaveAllData() {
  SavePlayerPref();
  SaveUserData();
}

void WebCommunication::ClearAllData() {
  userData.clear();
  playerPrefs.clear();
  // Empties the engine's whole store, not just the two keys used here.
  Ports().store->DeleteAll();
}

// Clears memory, asks once, then waits only while no answer has come. OnHostData sets the flag
// before it returns, so the loop is normally skipped. Without an answer it would ask again after
// 5, 10 and 15 seconds, and give up at 20.
Routine WebCommunication::LoadData() {
  constexpr float kAnswerTime = 5;
  constexpr int kTries = 3;
  playerPrefs.clear();
  userData.clear();
  isLoadDataCompleted = false;
  OnHostData();
  for (int tries = 0; !isLoadDataCompleted; ++tries) {
    co_await Seconds(kAnswerTime);
    // The answer may have come during the wait; asking again would then be needless.
    if (isLoadDataCompleted) break;
    if (tries == kTries) {
      // Giving up also counts as completed, so that whoever waits on the flag can go on with empty
      // data.
      isLoadDataCompleted = true;
      break;
    }
    OnHostData();
  }
}

void WebCommunication::OnHostData() {
  // With exceptions off, a missing or broken text parses to a discarded value, which is not an
  // object, so the preferences stay empty.
  const auto stored = nlohmann::json::parse(StoredText(kPrefsKey), nullptr, /*allow_exceptions=*/false);
  if (stored.is_object()) {
    for (const auto& [key, value] : stored.items()) {
      if (value.is_string()) AddPlayerPref(key, value.get<std::string>());
    }
  }
  userData = StoredText(kUserDataKey);
  // Set last, once both texts are in place.
  isLoadDataCompleted = true;
}
