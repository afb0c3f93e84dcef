// The overlay of the "GamePlay" scene: the HUD on its canvas, and beside it the jetpack flow and the tutorial, which
// the level finds in the scene.
#pragma once

#include "engine/scene/object_pool.h"
#include "framework/prelude.h"

void BuildPlayOverlay(World& world);

// The pooled objects of the overlay: jetpacks and the coins that spring from full cars.
std::vector<PoolDefinition> OverlayPools();
