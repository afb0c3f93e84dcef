/*
 * Turns configured durations into expiry times and answers how long a pack has left. Starting a
 * pack writes its expiry both to iapExpireList and to the player prefs; reads try the map first
 * and fall back to the prefs, which is how a countdown carries over to the next run. Awake has to
 * run before a pack is started or tested, since the config is used without a null check.
 */
#include "game/offers/iap_expire_manager.h"

#include "framework/storage/config_reader.h"
#include "framework/storage/player_prefs_helper.h"
#include "framework/utils/dates.h"
#include "game/config/game_config_manager.h"

using namespace engine;

// Needs IAPPackageConfig loaded first, as the store id comes from there. The three durations add
// up: 1 day, 12 hours and 30 minutes give 86400 + 43200 + 1800 = 131400 seconds.
void IAP_Expire_Data_SO::Read(const GFramework::ConfigReader& in) {
  READ_FIELDS(in, packageData);
  READ_OPTIONAL(in, DurationInDay, DurationInHour, DurationInMinute);
  totalDurationInSecond = double(DurationInDay) * 86400 + double(DurationInHour) * 3600 + double(DurationInMinute) * 60;
  const auto* pack = GameConfigManager::Instance()->IAPPackageConfig->GetPackageDataByName(packageData);
  in.Check(pack != nullptr, "{} is not a pack of the shop", EnumName(packageData));
  packageID = pack->PackageID();
}

void IAP_Expire_Config::Read(const GFramework::ConfigReader& in) { READ_FIELDS(in, listIAPExprite); }

bool IAP_Expire_Config::Contain(const std::string& productId) const {
  return std::ranges::any_of(listIAPExprite, [&](const IAP_Expire_Data_SO& e) { return e.packageID == productId; });
}

// If a product is listed twice, the first entry wins.
double IAP_Expire_Config::GetPackDuration(const std::string& productId) const {
  for (const IAP_Expire_Data_SO& entry : listIAPExprite) {
    if (entry.packageID == productId) return entry.TotalDurationInSecond();
  }
  return 0;
}

void IAPExpireManager::Awake() {
  SceneSingleton::Awake();
  if (!iAP_Expire_Config) iAP_Expire_Config = LoadConfig<IAP_Expire_Config>("offer_expiry");
}

// Expiries are stored under this key, so changing its format loses the countdowns players already
// have.
std::string IAPExpireManager::GetPackId(const std::string& productId) {
  return fmt::format("IAP_Expire_{}", productId);
}

// Restarts the countdown from now even if one is running, so callers must check first if it should
// go on. Fractions of a second are dropped: 90.5 becomes 90.
void IAPExpireManager::SetPackExpire(const std::string& productId) {
  const auto seconds = std::chrono::seconds(std::int64_t(iAP_Expire_Config->GetPackDuration(productId)));
  const engine::DateTime expiry = Utils::UtcNow() + seconds;
  iapExpireList[productId] = expiry;
  Log("---> set day exprite: {}", Utils::FormatDateTime(expiry));
  PlayerPrefsHelper::SetString(GetPackId(productId), Utils::FormatDateTime(expiry));
  PlayerPrefsHelper::Save();
}

engine::DateTime IAPExpireManager::GetTimePackExpire(const std::string& productId) {
  if (const auto cached = iapExpireList.find(productId); cached != iapExpireList.end()) return cached->second;
  // A pack never started, or whose stored time cannot be read, has expired already; reading it starts nothing.
  const std::optional<engine::DateTime> stored =
      Utils::ParseDateTime(PlayerPrefsHelper::GetString(GetPackId(productId)));
  if (!stored) return Utils::UtcNow();
  iapExpireList[productId] = *stored;
  return *stored;
}

// Negative once the expiry has passed, and about zero for a pack never started.
std::chrono::seconds IAPExpireManager::GetTimeLeftPack(const std::string& productId) {
  return GetTimePackExpire(productId) - Utils::UtcNow();
}

// A pack taken out of the config is inactive even if its stored expiry lies ahead. With exactly 0
// seconds left it is inactive too.
bool IAPExpireManager::IsPackActived(const std::string& productId) {
  if (!iAP_Expire_Config->Contain(productId)) return false;
  const bool started = iapExpireList.contains(productId) ||
                       Utils::ParseDateTime(PlayerPrefsHelper::GetString(GetPackId(productId))).has_value();
  return started && GetTimeLeftPack(productId) > std::chrono::seconds(0);
}
