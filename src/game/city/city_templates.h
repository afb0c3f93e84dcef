// The living part of the town: the three buildings with their views and routes, and the cars and cats that visit.
#pragma once

#include "framework/prelude.h"

// Builds on a scene that already holds the town's ground.
void BuildCityBuildings(engine::World& world);
