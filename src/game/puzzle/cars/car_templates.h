// The templates of the board's cars, garage, conveyors, effects and emoji, built from the art kit's models.
#pragma once

#include <vector>

#include "engine/scene/object_pool.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/cars/conveyor_controller.h"
#include "game/puzzle/cars/item_asset_config.h"

// One asset per car type, each with a template for every colour.
const std::vector<CarAsset>& CarAssets();
const Template& GarageTemplate();
const ConveyorPrefabConfig& ConveyorPrefabs();
const EffectAssetConfig& Effects();
const EmojiConfig& Emojis();

// A pool for each effect, and the "Emoji" bubbles.
std::vector<PoolDefinition> EffectPools();
