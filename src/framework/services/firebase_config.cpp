/*
 * Builds the configuration in two layers: the constructor fills defaults from the service keys,
 * then ParseFirebaseConfig lays the remote JSON over them. A top-level value that is absent keeps
 * its default, while a record that is present replaces the default record whole. Malformed text or
 * a value of the wrong type throws out of ParseFirebaseConfig, so the caller never receives a
 * half-filled configuration.
 */
#include "framework/services/firebase_config.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

void Read(const Json& j, const char* key, int& field) {
  if (const auto it = j.find(key); it != j.end()) field = it->get<int>();
}
void Read(const Json& j, const char* key, bool& field) {
  if (const auto it = j.find(key); it != j.end()) field = it->get<bool>();
}
// Null and absent differ: null clears the field, an absent key leaves it as it was.
void Read(const Json& j, const char* key, std::optional<std::string>& field) {
  if (const auto it = j.find(key); it != j.end()) {
    field = it->is_null() ? std::nullopt : std::optional(it->get<std::string>());
  }
}

// A null entry still adds a config, with an empty version and false, so it counts towards the
// number of entries that ConfigByVersion looks at.
BoolConfigByVersion ReadSwitch(const Json& j) {
  BoolConfigByVersion result;
  if (const auto it = j.find("configs"); it != j.end() && !it->is_null()) {
    for (const Json& entry : *it) {
      ConfigByVersion<bool>::Config config;
      if (!entry.is_null()) {
        config.version = entry.value("version", std::string());
        config.value = entry.value("value", false);
      }
      result.configs.push_back(config);
    }
  }
  result.AndroidUrl = j.value("AndroidUrl", std::string());
  result.iOSUrl = j.value("iOSUrl", std::string());
  return result;
}

// The reset comes before the fill, so no default from the service keys survives inside a record
// that is present. If AdsMaxData holds only "Key", its RewardIdAndroid does not keep
// keys.rewardId. A null record is reset and left so.
template <class Record, class Fill>
void ReadRecord(const Json& j, const char* key, Record& field, Fill fill) {
  const auto it = j.find(key);
  if (it == j.end()) return;
  field = Record{};
  if (it->is_null()) return;
  if (!it->is_object()) throw std::invalid_argument(std::string(key) + " is not an object");
  fill(*it, field);
}

// A lone entry is returned without comparing versions, so the switch is false for every app
// version, even one below 1.0.
BoolConfigByVersion SingleFalse() {
  BoolConfigByVersion result;
  result.configs.push_back({"1.0", false});
  return result;
}

}  // namespace

FirebaseConfig::FirebaseConfig(const ServiceKeys& keys) {
  AdsMaxData.Key = keys.adsKey;
  AdsMaxData.RewardIdAndroid = keys.rewardId;
  AdsMaxData.InterstitialIdAndroid = keys.interstitialId;
  AdsMaxData.BannerIdAndroid = keys.bannerId;
  AppsFlyerData.AppKey = keys.attributionKey;
  AppsFlyerData.AppId = keys.attributionAppId;
  // This assigns the whole record, so the ids must be set after it.
  GoogleMobileAdsData = {.EnableOpenAds = true, .OpenAdsCapingTime = 30, .CollapsibleAdsCapingTime = 30};
  GoogleMobileAdsData.OpenAdsIdAndroid = "";
  GoogleMobileAdsData.CollapsibleAdsIdAndroid = "";
  UpdateVersion.AndroidUrl = "";
  UpdateVersion.iOSUrl = "";
  UpdateVersion.NotifyUpdate = SingleFalse();
  UpdateVersion.ForceUpdate = SingleFalse();
}

FirebaseConfig ParseFirebaseConfig(const std::string& text, const ServiceKeys& keys) {
  FirebaseConfig config(keys);
  if (text.empty()) return config;
  const Json j = Json::parse(text);
  if (!j.is_object()) throw std::invalid_argument("the remote values are not an object");
  Read(j, "AB_inter_capping", config.AB_inter_capping);
  Read(j, "AB_inter_start_level", config.AB_inter_start_level);
  Read(j, "IsReviewing", config.IsReviewing);
  ReadRecord(j, "AdsMaxData", config.AdsMaxData, [](const Json& o, AdsMaxData& r) {
    Read(o, "Key", r.Key);
    Read(o, "RewardIdAndroid", r.RewardIdAndroid);
    Read(o, "RewardIdiOS", r.RewardIdiOS);
    Read(o, "InterstitialIdAndroid", r.InterstitialIdAndroid);
    Read(o, "InterstitialIdiOS", r.InterstitialIdiOS);
    Read(o, "BannerIdAndroid", r.BannerIdAndroid);
    Read(o, "BannerIdiOS", r.BannerIdiOS);
    Read(o, "MRECIdAndroid", r.MRECIdAndroid);
    Read(o, "MRECIdiOS", r.MRECIdiOS);
  });
  ReadRecord(j, "AppsFlyerData", config.AppsFlyerData, [](const Json& o, AppsFlyerData& r) {
    Read(o, "AppKey", r.AppKey);
    Read(o, "AppId", r.AppId);
  });
  ReadRecord(j, "GoogleMobileAdsData", config.GoogleMobileAdsData, [](const Json& o, GoogleMobileAdsData& r) {
    Read(o, "EnableOpenAds", r.EnableOpenAds);
    Read(o, "OpenAdsCapingTime", r.OpenAdsCapingTime);
    Read(o, "CollapsibleAdsCapingTime", r.CollapsibleAdsCapingTime);
    Read(o, "OpenAdsIdAndroid", r.OpenAdsIdAndroid);
    Read(o, "CollapsibleAdsIdAndroid", r.CollapsibleAdsIdAndroid);
    Read(o, "OpenAdsIdiOS", r.OpenAdsIdiOS);
    Read(o, "CollapsibleAdsIdiOS", r.CollapsibleAdsIdiOS);
  });
  ReadRecord(j, "UpdateVersion", config.UpdateVersion, [](const Json& o, UpdateVersionConfig& r) {
    Read(o, "AndroidUrl", r.AndroidUrl);
    Read(o, "iOSUrl", r.iOSUrl);
    for (auto [key, field] : {std::pair{"NotifyUpdate", &r.NotifyUpdate}, std::pair{"ForceUpdate", &r.ForceUpdate}}) {
      const auto it = o.find(key);
      // ReadRecord has already reset both switches, so one skipped here does not get back the
      // single false entry from the constructor.
      if (it == o.end() || it->is_null()) continue;
      if (!it->is_object()) throw std::invalid_argument(std::string(key) + " is not an object");
      *field = ReadSwitch(*it);
    }
  });
  return config;
}
