// The four scenes: "Initial" with the managers, "Main", "CityBuilding" and "GamePlay".
#pragma once

#include "app/options.h"
#include "engine/scene/world.h"

void AddScenes(engine::World& world, const Options& options);
