// The analytics back end's remote values: fetched by HTTP GET from the `remoteConfigUrl` setting, kept in the
// key-value store for the next start, and parsed into FirebaseConfig. Without an address no connection is made.
#pragma once

#include <string>

#include "engine/ports/http.h"
#include "framework/services/analytic_service.h"
#include "framework/services/firebase_config.h"
#include "framework/singleton.h"

namespace GFramework::Services {

class FirebaseManager : public SingletonMono<FirebaseManager> {
 public:
  static constexpr const char* CONFIG_FIREBASE_LOCAL = "CONFIG_FIREBASE_LOCAL";

  void Init();
  bool IsInitialized() const { return isInitialized; }
  bool IsRemoteConfigFetchComplete() const { return isRemoteConfigFetchComplete; }
  // The fetch has ended, one way or the other.
  bool IsFetchSettled() const { return fetchSettled; }
  const std::string& DefaultsRemoteConfig() const { return defaultsConfig; }
  const std::string& GetDefaultConfig() const { return defaultsConfig; }

  // Code defaults for an empty or malformed text.
  FirebaseConfig ParseConfig() const;

  // The analytics back end's sink. Names and keys are cleaned as it wants them; a missing value is left out.
  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const AnalyticParams& parameters);

  // The remote values as one JSON object, as they are stored; "" for none. Keys keep the server's order.
  static std::string GetRemoteConfigJson(const std::string& answer);
  // The same with the account keys hidden, for the log.
  static std::string MaskedForLog(const std::string& json);

  static inline bool isFirebaseAnalyticInitSuccess = false;
  engine::Event<bool> onRemoteConfigFetchComplete;
  bool enableFirebaseRemoteConfig = true;
  bool enableFirebaseAnalytic = true;

 private:
  void EnableRemoteConfigModule();
  void OnFetched(const engine::HttpResponse& response);
  void Settle(bool success);

  bool isInitialized = false;
  bool isRemoteConfigFetchComplete = false;
  bool fetchSettled = false;
  std::string defaultsConfig;
};

}  // namespace GFramework::Services

using GFramework::Services::FirebaseManager;
