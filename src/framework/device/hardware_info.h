// Scores the device against a reference device, which scores 100.
#pragma once

#include <optional>
#include <string>

#include "engine/ports/device.h"
#include "framework/singleton.h"

namespace engine {
class Label;
}

namespace GFramework::Utils {

// ReadHardware yields only Handheld or Desktop.
enum class DeviceType { Unknown, Handheld, Console, Desktop };

// A number that the platform does not tell is -1.
struct SimpleHardwareInfo {
  bool initialized = false;
  DeviceType deviceType = DeviceType::Unknown;
  // Compared as text; a difference adds a warning but does not change the score.
  std::string gpuDeviceType = "OpenGL ES 3.0";
  int gpuMemory = -1;
  bool gpuMultiThread = false;
  int gpuShaderLevel = -1;
  int maxTextureSize = -1;
  int systemMemory = -1;
  int processorCount = -1;
  int processorFrequency = -1;
  bool supportsComputeShaders = false;
  bool supportsShadows = true;
  float SLIScalar = 1;
};

// Both bases have a processorCount. The using-declaration picks the one that the score uses;
// without it the plain name would be ambiguous.
struct ComplexHardwareInfo : SimpleHardwareInfo, engine::DeviceInfo {
  using SimpleHardwareInfo::processorCount;
};

struct HardwareComparisonWeights {
  float desktopWeight = 1;
  float consoleWeight = 1;
  float handheldWeight = 0.7f;
  int ignoreCoresAbove = 2;
  float gpuMultithreadPenalty = 0.5f;
  float computePenalty = 0.5f;
  float shadowPenalty = 0.9f;
};

class HardwareInfo : public SingletonMono<HardwareInfo> {
 public:
  // Names the saved value, so a changed key no longer finds penalties stored under the old one.
  static constexpr const char* fpsPenaltyKey = "fpsPenalty";

  void Start() override;
  void Update() override;
  void CalculateHardwareScore();

  float FpsPenalty() const { return fpsPenalty; }
  // Kept within 0..1, and saved.
  void SetFpsPenalty(float penalty);
  // The label follows at the next Update.
  void SetDebuggable(bool debug) { enableDebug = debug; }

  // Speaks for the last calculation, and is true before the first.
  bool CompatibilityCheck() const { return compatibilityWarnings.empty(); }
  const std::string& GetWarnings() const { return compatibilityWarnings; }
  const SimpleHardwareInfo& GetUserHardwareInfo() const { return userConfiguration; }
  const SimpleHardwareInfo& GetReferenceHardwareInfo() const { return referenceConfiguration; }
  const std::optional<ComplexHardwareInfo>& GetComplexUserHardwareInfo() const { return complexUserConfiguration; }
  // Makes this device the reference.
  void SetReference();
  // Leaves every number unknown and the type Unknown, so at the next calculation a handheld with
  // no penalty scores 0.7 * 100 = 70 by the default weights.
  void ClearReference() { referenceConfiguration = {}; }

  // Read in Start, so it must be set before then.
  bool useComplexHardwareData = false;
  HardwareComparisonWeights comparisonWeights;
  // A modest phone.
  SimpleHardwareInfo referenceConfiguration{
      .initialized = true, .deviceType = DeviceType::Handheld, .systemMemory = 2048, .processorCount = 4};
  SimpleHardwareInfo userConfiguration;
  float userHardwareScore = 0;
  // Neither this nor the CPU score includes the device weight or the fps penalty.
  float userGPUScore = 0;
  float userCPUScore = 0;

 private:
  float DeviceWeight() const;
  // The factor by which a feature that only the reference has lowers the score.
  float Lacking(bool SimpleHardwareInfo::*feature, float penalty, const char* warning);
  void CreateDebugLabel();

  float fpsPenalty = 0;
  bool enableDebug = false;
  std::string compatibilityWarnings;
  std::optional<ComplexHardwareInfo> complexUserConfiguration;
  std::string userHardware;
  engine::Ref<engine::Label> debugLabel_;
};

}  // namespace GFramework::Utils
