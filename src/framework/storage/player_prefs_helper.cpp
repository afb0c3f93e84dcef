/*
 * Forwards typed reads and writes to the engine's key-value store, which gets ints as 64-bit
 * integers and floats as doubles. The getters ask for those same wide types and narrow the result,
 * so each setter and its getter must agree on the stored type. Setters only change the store's
 * contents; Save is the separate step that makes them last.
 */
#include "framework/storage/player_prefs_helper.h"

#include <fmt/core.h>

#include "engine/ports/key_value_store.h"
#include "framework/utils/utils.h"

using namespace engine;

namespace GFramework::PlayerPrefsHelper {
namespace {

KeyValueStore& Store() { return *Ports().store; }

template <class T>
T Get(std::string_view key, T defaultValue) {
  // The type must match exactly, with no conversion: a key written by SetInt gives GetFloat its
  // default.
  auto value = Store().Get(key);
  T* stored = value ? std::get_if<T>(&*value) : nullptr;
  return std::move(stored ? *stored : defaultValue);
}

}  // namespace

bool HasKey(std::string_view key) { return Store().Get(key).has_value(); }
int GetInt(std::string_view key, int defaultValue) { return Utils::Saturate(Get<std::int64_t>(key, defaultValue)); }
float GetFloat(std::string_view key, float defaultValue) { return float(Get<double>(key, defaultValue)); }
std::string GetString(std::string_view key, std::string_view defaultValue) {
  return Get(key, std::string(defaultValue));
}

std::string GetText(std::string_view key) {
  const auto value = Store().Get(key);
  if (!value) return {};
  if (const auto* text = std::get_if<std::string>(&*value)) return *text;
  // Text has already returned above, so only the other kinds are formatted here.
  return std::visit([](const auto& number) { return fmt::format("{}", number); }, *value);
}

void SetInt(std::string_view key, int value) { Store().Set(key, std::int64_t(value)); }
void SetFloat(std::string_view key, float value) { Store().Set(key, double(value)); }
void SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }
void DeleteKey(std::string_view key) { Store().Delete(key); }
void DeleteAll() { Store().DeleteAll(); }

bool Save() { return Store().Save(); }

}  // namespace GFramework::PlayerPrefsHelper
