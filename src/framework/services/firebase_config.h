// The values that are decided outside the app: advert capping, advert and attribution keys, update switches.
// Each field name is its remote key; the defaults below hold while no remote value has arrived.
#pragma once

#include <optional>
#include <string>

#include "framework/services/config_by_version.h"

struct AdsMaxData {
  std::optional<std::string> Key, RewardIdAndroid, RewardIdiOS, InterstitialIdAndroid, InterstitialIdiOS,
      BannerIdAndroid, BannerIdiOS, MRECIdAndroid, MRECIdiOS;
  std::string RewardId() const { return RewardIdAndroid.value_or(""); }
  std::string InterstitialId() const { return InterstitialIdAndroid.value_or(""); }
  std::string BannerId() const { return BannerIdAndroid.value_or(""); }
  std::string MRECId() const { return MRECIdAndroid.value_or(""); }
};

struct AppsFlyerData {
  std::optional<std::string> AppKey, AppId;
};

struct GoogleMobileAdsData {
  bool EnableOpenAds = false;
  int OpenAdsCapingTime = 90;
  int CollapsibleAdsCapingTime = 30;
  std::optional<std::string> OpenAdsIdAndroid, CollapsibleAdsIdAndroid, OpenAdsIdiOS, CollapsibleAdsIdiOS;
  std::string OpenAdsId() const { return OpenAdsIdAndroid.value_or(""); }
  std::string CollapsibleAdsId() const { return CollapsibleAdsIdAndroid.value_or(""); }
};

struct UpdateVersionConfig {
  std::optional<std::string> AndroidUrl, iOSUrl;
  std::optional<BoolConfigByVersion> NotifyUpdate, ForceUpdate;
  std::string GetUpdateURL() const { return AndroidUrl.value_or(""); }
};

// The keys and unit ids of the maker's accounts. Empty as shipped; services.json may give them.
struct ServiceKeys {
  std::string adsKey, rewardId, interstitialId, bannerId, attributionKey, attributionAppId;
};

struct FirebaseConfig {
  explicit FirebaseConfig(const ServiceKeys& keys = {});

  int AB_inter_capping = 30;
  int AB_inter_start_level = 3;
  bool IsReviewing = false;
  ::AdsMaxData AdsMaxData;
  ::AppsFlyerData AppsFlyerData;
  ::GoogleMobileAdsData GoogleMobileAdsData;
  UpdateVersionConfig UpdateVersion;
};

// `text` read as remote values over the defaults. A sub-record in the text starts from its own defaults.
// Throws on malformed text.
FirebaseConfig ParseFirebaseConfig(const std::string& text, const ServiceKeys& keys = {});
