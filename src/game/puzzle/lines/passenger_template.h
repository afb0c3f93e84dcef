// The cats' looks and clips, and the object pools that hold them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object_pool.h"
#include "game/puzzle/lines/passenger_data.h"

// "Passenger_Red_Normal"
std::string PassengerPoolName(PassengerData cat);
// One for each colour of cat and each special cat.
std::vector<engine::PoolDefinition> PassengerPools();
