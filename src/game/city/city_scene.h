// The town under the home screen: its streets, lawns and houses, the three building plots and the camera.
#pragma once

#include "framework/prelude.h"

void BuildCityBuildingScene(engine::World& world);
