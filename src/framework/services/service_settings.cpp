/*
 * Builds the settings in layers, the code defaults, the shipped asset and the data folder's file,
 * and keeps the result per world until Reload.
 */
#include "framework/services/service_settings.h"

#include "engine/ports/files.h"
#include "framework/prelude.h"
#include "framework/storage/config_reader.h"

using namespace engine;

namespace {

struct Cache {
  std::optional<ServiceSettings> settings;
};

ServiceSettings Load() {
  ServiceSettings settings = ConfigReader::Open("config/services.json").As<ServiceSettings>();
  if (const auto own = Ports().files->ReadData("services.json")) {
    try {
      // A malformed file is logged and the shipped values stand.
      settings.Read(ConfigReader::Parse(*own, "services.json"));
    } catch (const AssetError& error) {
      Log("{}", error.what());
    }
  }
  return settings;
}

}  // namespace

void ServiceSettings::Read(const GFramework::ConfigReader& in) {
  READ_OPTIONAL(in, remoteConfigUrl, sheetHost, specialCardPackTab, geolocationUrl, worldClockUrl, accessCode, adsKey,
                rewardId, interstitialId, bannerId, attributionKey, attributionAppId);
}

const ServiceSettings& ServiceSettings::Current() {
  auto& cache = World::Local<Cache>().settings;
  if (!cache) cache = Load();
  return *cache;
}

// References handed out by Current are invalid after this, so callers must not hold them across
// it.
void ServiceSettings::Reload() { World::Local<Cache>().settings.reset(); }
