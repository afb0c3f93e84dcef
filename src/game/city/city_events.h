// What the city tells the rest of the game.
#pragma once

#include "framework/events/event_asset.h"

// A building has taken its share of the last level. True when that has earned a reward.
struct CityBuildingCheckRewardEvent : EventAsset<CityBuildingCheckRewardEvent, bool> {};

// A building's last construction car of this visit has arrived.
struct CityCarCompleteMoveCallBack : EventAsset<CityCarCompleteMoveCallBack> {};
