// What the harder line orders see of the board when a group comes to the front of its pool. Looking moves nothing:
// no car bumps, and none takes a road, because of it.
#pragma once

#include "game/puzzle/lines/line_difficulty.h"

class CarController;
class MapCreator;

// The colours of the cars that could leave now, and of the cars near the exit that could not.
BoardColors SeeBoard(const MapCreator& map);

// The tap test of a car, with no bump and no change to its route: its road ray meets a road, and no obstacle stands
// before the road point.
bool CouldLeave(const CarController& car);
