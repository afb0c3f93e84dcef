// Where the outside services are and the keys of the maker's accounts: assets/config/services.json, whose keys the
// data folder's own services.json may override. Every address is empty as shipped, and then no connection is made.
#pragma once

#include <string>

namespace GFramework {
class ConfigReader;
}

struct ServiceSettings {
  void Read(const GFramework::ConfigReader& in);

  // Answers a GET with one JSON object, a member per remote key.
  std::string remoteConfigUrl;
  // The host of the designers' sheets, "https://sheets.example.com"; the path and query are the game's.
  std::string sheetHost;
  // The tab of the special card packs in their sheet.
  std::string specialCardPackTab = "1";
  std::string geolocationUrl;
  // Ends in "/api/timezone/"; the zone is appended.
  std::string worldClockUrl;
  // The developer panel's access code.
  std::string accessCode = "305162";
  std::string adsKey, rewardId, interstitialId, bannerId;
  std::string attributionKey, attributionAppId;

  // Read once per world.
  static const ServiceSettings& Current();
  // For tests and for a designer who edits the file while the game runs.
  static void Reload();
};
