// Measures how long a sound takes from being asked for to being mixed, by playing a short one a few times.
#pragma once

#include <memory>
#include <string>

#include "framework/singleton.h"

namespace GFramework::Audio {

class AutoDetectLatency : public SingletonMono<AutoDetectLatency> {
 public:
  static constexpr float DETECT_TIME = 3;

  void GetLatency();
  void Start() override { GetLatency(); }
  void OnDisable() override;

  std::string shortSound = "sound_button_click";
  // The mean so far, in seconds.
  float timeLatency = 0;
  bool detectCompleted = false;

 private:
  engine::Routine Probe();

  engine::RoutineHandle probing_;
};

}  // namespace GFramework::Audio
