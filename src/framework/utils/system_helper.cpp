#include "framework/utils/system_helper.h"

#include "framework/prelude.h"
#include "framework/storage/player_prefs_helper.h"

using namespace engine;

namespace GFramework::Helper::SystemHelper {
namespace {

constexpr const char* kDeviceIdKey = "DEVICE_ID_PREF";

struct NetworkId {
  std::optional<std::string> forTesting;
};

}  // namespace

std::string deviceUniqueID() {
  if (PlayerPrefsHelper::GetString(kDeviceIdKey).empty()) {
    // Not the game's generator: a first run would then be dealt other cats than a later one with the same seed.
    const std::uint64_t high = Random::Looks().Next(), low = Random::Looks().Next();
    SetNewDeviceId(fmt::format("ANR_{:016x}{:016x}", high, low));
  }
  return PlayerPrefsHelper::GetString(kDeviceIdKey);
}

void SetNewDeviceId(const std::string& id) {
  PlayerPrefsHelper::SetString(kDeviceIdKey, id);
  PlayerPrefsHelper::Save();
}

std::string deviceNetworkUniqueID() { return World::Local<NetworkId>().forTesting.value_or(deviceUniqueID()); }
void ChangeNetworkIdForTesting(const std::string& id) { World::Local<NetworkId>().forTesting = id; }

}  // namespace GFramework::Helper::SystemHelper
