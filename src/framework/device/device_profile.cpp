/*
 * Turns a hardware score into a grade and a grade into drawing settings. The score comes from
 * HardwareInfo, and the settings are written to the world's QualitySettings, which other code can
 * read from there. Grading does not apply the settings; SetQualitySetting is a separate call.
 */
#include "framework/device/device_profile.h"

#include "framework/device/hardware_info.h"

using namespace engine;

namespace GFramework::Utils {
namespace {

using Q = QualitySettings;
// From VeryLow to VeryHigh.
constexpr Q kQualities[] = {
    {Q::Resolution::Low, Q::Shadows::Off, 0, 1, Q::LightShadows::None},
    {Q::Resolution::Low, Q::Shadows::Off, 0, 2, Q::LightShadows::None},
    {Q::Resolution::Low, Q::Shadows::HardOnly, 0, 4, Q::LightShadows::Hard},
    {Q::Resolution::Medium, Q::Shadows::HardOnly, 2, 4, Q::LightShadows::Soft},
    {Q::Resolution::VeryHigh, Q::Shadows::All, 8, Q::kUnlimitedBones, Q::LightShadows::Soft},
};
constexpr float kBaselineDpi = 160;

bool OnAndroid() { return Ports().device->Info().operatingSystem.starts_with("Android"); }

}  // namespace

std::string_view NameOf(ProfileRange profile) {
  // Indexed by the enum's value, so the order must stay that of ProfileRange.
  constexpr std::string_view kNames[] = {"Unidentified", "VeryLow", "Low", "Mid", "High", "VeryHigh", "Unknow"};
  return kNames[int(profile)];
}

ProfileRange DeviceProfile::GetDeviceProfile() {
  HardwareInfo* hardware = OnAndroid() ? HardwareInfo::Instance() : nullptr;
  if (!hardware) return ProfileRange::Unknow;
  // Scores afresh, so that a penalty set since the last calculation counts.
  hardware->CalculateHardwareScore();
  return GetDeviceProfileByScore(hardware->userHardwareScore);
}

// The limits are exclusive: 250 is still High, and 120 is VeryLow.
ProfileRange DeviceProfile::GetDeviceProfileByScore(float score) {
  if (score > 250) return ProfileRange::VeryHigh;
  if (score > 170) return ProfileRange::High;
  if (score > 150) return ProfileRange::Mid;
  return score > 120 ? ProfileRange::Low : ProfileRange::VeryLow;
}

void DeviceProfile::SetQualitySetting(ProfileRange profile) {
  auto& settings = World::Local<QualitySettings>();
  if (profile >= ProfileRange::VeryLow && profile <= ProfileRange::VeryHigh) {
    // The table has no row for Unidentified, hence the shift: Mid is 3, less 1 gives row 2.
    settings = kQualities[int(profile) - int(ProfileRange::VeryLow)];
  } else {
    // A device without a grade keeps its other settings, apart from vertical sync.
    settings.lightShadows = Q::LightShadows::Soft;
  }
  settings.verticalSync = false;
}

DisplayMetricsAndroid DisplayMetricsAndroid::Read() {
  if (!OnAndroid()) return {};
  const float dpi = Ports().device->Info().dpi;
  const Vec2 size = Ports().device->ScreenSize();
  // A screen of 320 dpi has a density of 2.
  return {dpi / kBaselineDpi, int(dpi), int(size.y), int(size.x), dpi / kBaselineDpi, dpi, dpi};
}

}  // namespace GFramework::Utils
