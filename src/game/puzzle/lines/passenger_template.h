// The cats' looks and clips, and the names of the object pools that hold them.
#pragma once

#include <string>
#include <vector>

#include "game/puzzle/cars/item_asset_config.h"
#include "game/puzzle/lines/passenger_data.h"

// "Passenger_Red_Normal"
std::string PassengerPoolName(ItemColor color, CatType type);
std::string PassengerPoolName(PassengerData cat);
// A template for each colour of cat and each special cat.
PassengerAsset MakePassengerAsset();
