/*
 * Sends analytics events and settles which remote values the game runs on. Init puts the stored or
 * shipped text into defaultsConfig, then asks the server; the answer comes back later in
 * OnFetched, which replaces and stores the text or leaves it as it was. Success and failure both
 * end in Settle, which raises onRemoteConfigFetchComplete. ParseConfig reads whatever text is held
 * at the moment of the call, so its result can differ before and after the fetch.
 */
#include "framework/services/firebase_manager.h"

#include <nlohmann/json.hpp>

#include "engine/ports/files.h"
#include "engine/ports/platform.h"
#include "framework/services/service_settings.h"
#include "framework/storage/player_prefs_helper.h"
#include "framework/utils/dates.h"

using namespace engine;

namespace {

ServiceKeys KeysOf(const ServiceSettings& settings) {
  return {.adsKey = settings.adsKey,
          .rewardId = settings.rewardId,
          .interstitialId = settings.interstitialId,
          .bannerId = settings.bannerId,
          .attributionKey = settings.attributionKey,
          .attributionAppId = settings.attributionAppId};
}

}  // namespace

void FirebaseManager::LogEvent(const std::string& name) {
  AnalyticService::Send("backend", AnalyticService::CleanName(name), "{}");
}

void FirebaseManager::LogEvent(const std::string& name, const AnalyticParams& parameters) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) {
    std::visit(
        [&params, &key](const auto& v) {
          // Chosen at compile time, so the JSON object is not asked to convert a monostate. Two
          // keys that clean to the same name share one member, and the later value wins.
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
            Log("LogEvent:: Parameter {} is null", key);
          } else {
            params[AnalyticService::CleanName(key)] = v;
          }
        },
        value);
  }
  AnalyticService::Send("backend", AnalyticService::CleanName(name), params.dump());
}

void FirebaseManager::Init() {
  // The local back end has no dependencies to check: it is available at once.
  isInitialized = true;
  if (enableFirebaseAnalytic) isFirebaseAnalyticInitSuccess = true;
  if (enableFirebaseRemoteConfig) {
    EnableRemoteConfigModule();
  } else {
    Settle(false);
  }
}

void FirebaseManager::EnableRemoteConfigModule() {
  Log("Load EnableRemoteConfigModule");
  // The text saved by an earlier fetch outranks the shipped asset. A failed fetch leaves this
  // choice in place.
  if (PlayerPrefsHelper::HasKey(CONFIG_FIREBASE_LOCAL)) {
    defaultsConfig = PlayerPrefsHelper::GetString(CONFIG_FIREBASE_LOCAL);
  } else if (auto shipped = Ports().files->FindAsset("config/firebaseconfig.json")) {
    defaultsConfig = std::move(*shipped);
  } else {
    defaultsConfig.clear();
  }
  const std::string& url = ServiceSettings::Current().remoteConfigUrl;
  if (url.empty()) {
    Log("[RemoteConfig] No address: the values in store stand.");
    Settle(false);
    return;
  }
  if (!Ports().http) {
    Settle(false);
    return;
  }
  Ports().http->Get(url, {this, &FirebaseManager::OnFetched});
}

void FirebaseManager::OnFetched(const HttpResponse& response) {
  if (!response.Ok()) {
    Log("[RemoteConfig] Fetch encountered an error. {}", response.error);
    Settle(false);
    return;
  }
  std::string json;
  try {
    json = GetRemoteConfigJson(response.text);
  } catch (const std::exception& error) {
    Log("GetRemoteConfigJson: {}", error.what());
    Log("[RemoteConfig] Fetch encountered an error.");
    Settle(false);
    return;
  }
  Log("[RemoteConfig] Fetch completed successfully!");
  Log("[RemoteConfig] Remote data loaded and ready (last fetch time {}).", Utils::FormatDateTime(Utils::UtcNow()));
  Log("ShowAllConfigs::: {}", MaskedForLog(json));
  // The answer {} arrives here as "": the text in hand stays, is stored, and the fetch still
  // counts as a success.
  if (!json.empty()) defaultsConfig = json;
  PlayerPrefsHelper::SetString(CONFIG_FIREBASE_LOCAL, defaultsConfig);
  PlayerPrefsHelper::Save();
  isRemoteConfigFetchComplete = true;
  Settle(true);
}

// The flag is set first, so a listener that asks IsFetchSettled sees true. Without an address this
// runs inside Init, so a listener must be added before Init or it misses the event.
void FirebaseManager::Settle(bool success) {
  fetchSettled = true;
  onRemoteConfigFetchComplete(success);
}

std::string FirebaseManager::GetRemoteConfigJson(const std::string& answer) {
  const auto values = nlohmann::ordered_json::parse(answer);
  // Valid JSON such as [1] parses but has no keys; the throw sends OnFetched down its failure path
  // before anything is stored.
  if (!values.is_object()) throw std::invalid_argument("the answer is not one JSON object");
  return values.empty() ? "" : values.dump();
}

std::string FirebaseManager::MaskedForLog(const std::string& json) {
  if (json.empty()) return json;
  auto values = nlohmann::ordered_json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (values.is_discarded() || !values.is_object()) return "(unreadable)";
  for (const char* record : {"AdsMaxData", "AppsFlyerData"}) {
    auto found = values.find(record);
    if (found == values.end() || !found->is_object()) continue;
    for (auto& [key, value] : found->items()) {
      // An empty text stays visible, so the log shows which keys are unset: "abc" becomes "***",
      // "" stays "".
      if (value.is_string() && !value.get<std::string>().empty()) value = "***";
    }
  }
  return values.dump();
}

FirebaseConfig FirebaseManager::ParseConfig() const {
  const ServiceKeys keys = KeysOf(ServiceSettings::Current());
  try {
    return ParseFirebaseConfig(defaultsConfig, keys);
  } catch (const std::exception& error) {
    Log("ParseConfig: error: {}", error.what());
    return FirebaseConfig(keys);
  }
}
