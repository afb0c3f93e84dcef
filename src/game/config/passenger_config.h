// How the cats move.
#pragma once

#include "engine/math.h"

namespace GFramework {
class ConfigReader;
}

struct PassengerMovementDataConfig {
  // World units a second, in the line and on the way to a car.
  float CatNormalSpeed = 0;
  float CatMoveToCarSpeed = 0;
  float CatIncarScaleRatio = 1;
  engine::Vec3 CatIdleRotation{0};

  void Read(const GFramework::ConfigReader& in);
};
