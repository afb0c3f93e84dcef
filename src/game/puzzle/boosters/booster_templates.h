// The looks of the booster bar.
#pragma once

#include "game/art/kit/node.h"

class BoosterController;

// The three buttons, Jetpack, Sort and Shuffle, on a cream tray.
BoosterController& BuildBoosterBar(ui::Node parent);
