// What the harder line orders see of the board when a group comes to the front of its pool. Looking moves nothing:
// no car bumps, and none takes a road, because of it.
#pragma once

#include "game/puzzle/lines/line_difficulty.h"

class MapCreator;

// The colours of the cars that could leave now, and of the cars near the exit that could not.
BoardColors SeeBoard(const MapCreator& map);
