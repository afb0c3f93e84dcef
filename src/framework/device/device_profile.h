// Grades the device by its hardware score, and names the drawing quality that suits each grade.
#pragma once

#include <string_view>

namespace GFramework::Utils {

enum class ProfileRange { Unidentified, VeryLow, Low, Mid, High, VeryHigh, Unknow };
std::string_view NameOf(ProfileRange profile);

// The world's choice is World::Local<QualitySettings>().
struct QualitySettings {
  enum class Resolution { Low, Medium, High, VeryHigh };
  enum class Shadows { Off, HardOnly, All };
  enum class LightShadows { None, Hard, Soft };
  static constexpr int kUnlimitedBones = 255;

  Resolution shadowResolution = Resolution::Medium;
  Shadows shadows = Shadows::All;
  int antiAliasing = 4;
  int skinWeights = 4;
  LightShadows lightShadows = LightShadows::Soft;
  bool verticalSync = true;
};

namespace DeviceProfile {
// Unknow everywhere but on Android.
ProfileRange GetDeviceProfile();
inline ProfileRange GetDeviceProfileForiOS() { return ProfileRange::Unknow; }
ProfileRange GetDeviceProfileByScore(float score);
void SetQualitySetting(ProfileRange profile);
}  // namespace DeviceProfile

struct DisplayMetricsAndroid {
  // All zero on other systems.
  static DisplayMetricsAndroid Read();

  float Density = 0;
  int DensityDPI = 0;
  int HeightPixels = 0;
  int WidthPixels = 0;
  float ScaledDensity = 0;
  float XDPI = 0;
  float YDPI = 0;
};

}  // namespace GFramework::Utils
