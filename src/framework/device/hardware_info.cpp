/*
 * Compares what the device reports with a reference and reduces the result to one score, where 100
 * means equal. Start loads the saved penalty, reads the device and calculates; after a later
 * change to the reference, the weights or the penalty, CalculateHardwareScore must run again for
 * the score to follow. Update shows the outcome in a label while debugging is on.
 */
#include "framework/device/hardware_info.h"

#include <algorithm>
#include <cmath>

#include "engine/ports/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/device/device_profile.h"

using namespace engine;

namespace GFramework::Utils {
namespace {

constexpr int kDebugSortingOrder = 30000;
constexpr int kShaderLevelTolerance = 5;

// Only the device type, memory and processor count are filled in. The other fields keep their
// defaults, and the numbers left at -1 do not move the score.
SimpleHardwareInfo ReadHardware() {
  const DeviceInfo info = Ports().device->Info();
  const bool handheld = info.operatingSystem.starts_with("Android") || info.operatingSystem.starts_with("iOS");
  return {.initialized = true,
          .deviceType = handheld ? DeviceType::Handheld : DeviceType::Desktop,
          .systemMemory = info.memoryMegabytes,
          .processorCount = info.processorCount};
}

// What is unknown on either side counts as equal.
float Ratio(float user, float reference) { return user > 0 && reference > 0 ? user / reference : 1; }

}  // namespace

void HardwareInfo::Start() {
  const auto stored = Ports().store->Get(fpsPenaltyKey);
  // A missing key, or a stored value of another type, means no penalty.
  const double* penalty = stored ? std::get_if<double>(&*stored) : nullptr;
  fpsPenalty = penalty ? std::clamp(float(*penalty), 0.f, 1.f) : 0;
  const SimpleHardwareInfo& user = userConfiguration = ReadHardware();
  if (useComplexHardwareData) complexUserConfiguration = ComplexHardwareInfo{user, Ports().device->Info()};
  userHardware += fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}\n", int(user.deviceType),
                              user.gpuDeviceType, user.gpuMemory, user.gpuMultiThread, user.gpuShaderLevel,
                              user.maxTextureSize, user.systemMemory, user.processorCount, user.processorFrequency,
                              user.supportsComputeShaders, user.supportsShadows, user.SLIScalar);
  CalculateHardwareScore();
}

// The weight applies only across types: against a handheld reference, a handheld gets 1 and a
// desktop gets desktopWeight.
float HardwareInfo::DeviceWeight() const {
  const DeviceType type = userConfiguration.deviceType;
  if (type == referenceConfiguration.deviceType || type == DeviceType::Unknown) return 1;
  if (type == DeviceType::Handheld) return comparisonWeights.handheldWeight;
  return type == DeviceType::Console ? comparisonWeights.consoleWeight : comparisonWeights.desktopWeight;
}

// Also appends the warning, so it must run after the warnings are cleared and once per feature in
// a calculation. A penalty of 0.9 leaves a factor of 0.1.
float HardwareInfo::Lacking(bool SimpleHardwareInfo::*feature, float penalty, const char* warning) {
  if (userConfiguration.*feature || !(referenceConfiguration.*feature)) return 1;
  compatibilityWarnings += warning;
  return 1 - penalty;
}

void HardwareInfo::CalculateHardwareScore() {
  using Info = SimpleHardwareInfo;
  const Info &user = userConfiguration, &reference = referenceConfiguration;
  const auto ratio = [&](auto Info::*value) { return Ratio(float(user.*value), float(reference.*value)); };

  // Warnings describe the latest calculation alone; without this they would pile up with every
  // call.
  compatibilityWarnings.clear();
  if (user.gpuDeviceType != reference.gpuDeviceType) {
    compatibilityWarnings +=
        "WARNING: The reference configration and user configuration are using different graphics APIs. This may cause "
        "incompatibility or rendering issues.\n";
  }
  // With a reference level of 45, 40 passes and 39 warns. Two unknown levels give no warning, as
  // -1 is not below -6.
  if (user.gpuShaderLevel < reference.gpuShaderLevel - kShaderLevelTolerance) {
    compatibilityWarnings +=
        "WARNING: The reference configuration and user configuration support different Shader Models. This may cause "
        "incompatibility or rendering issues.\n";
  }

  const float gpu =
      ratio(&Info::gpuMemory) * ratio(&Info::gpuShaderLevel) * ratio(&Info::maxTextureSize) *
      Lacking(
          &Info::gpuMultiThread, comparisonWeights.gpuMultithreadPenalty,
          "WARNING: The reference configuration supports GPU multithreading, but the user configuration does not!\n") *
      ratio(&Info::SLIScalar);
  // Cores matter only up to the limit. With a limit of 2 and a reference of 4, two cores give 0.5,
  // while three or eight give 1.
  const float cores = user.processorCount <= comparisonWeights.ignoreCoresAbove ? ratio(&Info::processorCount) : 1;
  const float cpu = cores * ratio(&Info::processorFrequency);
  // The three parts weigh the same. Twice the reference's memory with all else equal gives (1 + 1
  // + 2) / 3 = 1.33, a score of 133 before any penalty.
  float overall = (gpu + cpu + ratio(&Info::systemMemory)) / 3;
  overall *= Lacking(&Info::supportsShadows, comparisonWeights.shadowPenalty,
                     "WARNING: The reference configuration supports shadows, but the user configuration does not!\n");
  overall *= Lacking(&Info::supportsComputeShaders, comparisonWeights.computePenalty,
                     "WARNING: The reference configuration supports Compute Shaders, but the user configuration does "
                     "not!\n");

  userGPUScore = gpu * 100;
  userCPUScore = cpu * 100;
  // A penalty of 0.25 takes 133 down to 100, and a penalty of 1 makes the score 0.
  userHardwareScore = DeviceWeight() * 100 * overall * (1 - fpsPenalty);
}

// Clamped before saving, so the store receives the value in use. The score stays as it was until
// the next calculation.
void HardwareInfo::SetFpsPenalty(float penalty) {
  fpsPenalty = std::clamp(penalty, 0.f, 1.f);
  Ports().store->Set(fpsPenaltyKey, double(fpsPenalty));
  Ports().store->Save();
}

void HardwareInfo::SetReference() { referenceConfiguration = ReadHardware(); }

void HardwareInfo::CreateDebugLabel() {
  Object& overlay = GetObject().AddChild("Debug");
  overlay.Add<Canvas>(kDebugSortingOrder);
  debugLabel_ = AddStretched(overlay, "Text", Insets::All(40))
                    .Add<Label>("", TextStyle{.size = 32, .outline = Rgb(0), .align = anchor::kTopLeft, .wrap = true});
}

void HardwareInfo::Update() {
  // The label is built when debugging is first on, then kept and merely hidden. Hiding must come
  // before the early return, or switching debugging off would leave the last text on screen.
  if (enableDebug && !debugLabel_) CreateDebugLabel();
  if (debugLabel_) debugLabel_->SetActive(enableDebug);
  if (!enableDebug) return;
  const World& world = World::Current();
  // The mean over the whole run, not the current rate: 1800 frames in 30 s show 60.
  const long fps = world.RealTime() > 0 ? std::lround(double(world.Frame()) / world.RealTime()) : 0;
  debugLabel_->SetText(fmt::format(
      "\n\nFPS: {0}\n\nHSCORE: {1} - {2} \n\n {3} \n\n {4}", fps, std::lround(userHardwareScore),
      NameOf(DeviceProfile::GetDeviceProfileByScore(userHardwareScore)), compatibilityWarnings, userHardware));
}

}  // namespace GFramework::Utils
