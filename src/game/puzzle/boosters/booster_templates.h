// The looks of the booster bar and of the jetpack, and the pool that keeps jetpacks.
#pragma once

#include "engine/scene/object_pool.h"
#include "game/art/kit/node.h"

class BoosterController;

// The three buttons, Jetpack, Sort and Shuffle, on a cream tray.
BoosterController& BuildBoosterBar(ui::Node parent);

PoolDefinition JetPackPool();
