// The screen, the vibration motor and what else there is to know about the device.
#pragma once

#include <string>

#include "engine/math.h"

namespace engine {

enum class HapticType { LightImpact, MediumImpact, HeavyImpact };

struct DeviceInfo {
  std::string model;
  std::string operatingSystem;
  // In English: "German".
  std::string language = "English";
  int memoryMegabytes = 0;
  int processorCount = 1;
  float dpi = 0;
};

class Device {
 public:
  virtual ~Device() = default;

  // The picture, in pixels.
  virtual Vec2 ScreenSize() const = 0;
  // The part of it that no notch covers, in pixels from the top left.
  virtual Rect SafeArea() const = 0;
  virtual DeviceInfo Info() const = 0;
  virtual bool IsOnline() const = 0;

  virtual void Vibrate(HapticType type) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void KeepScreenAwake() = 0;

  int targetFrameRate = 60;
  bool runInBackground = false;
};

}  // namespace engine
