// The templates of the board's cars, garage, conveyors, effects and emoji, built from the art kit's models. The
// config manager holds what these make; play reads them there.
#pragma once

#include <vector>

#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/cars/conveyor_controller.h"
#include "game/puzzle/cars/item_asset_config.h"

// One asset per car type, each with a template for every colour.
std::vector<CarAsset> MakeCarAssets();
void BuildGarage(engine::Object& object);
// A belt of each kind.
ConveyorPrefabConfig MakeConveyorPrefabConfig();
EffectAssetConfig MakeEffectAssetConfig();
// Four faces in each of the two moods, and the bubble that shows one.
EmojiConfig MakeEmojiConfig();
