#include "game/puzzle/cars/car_templates.h"

const std::vector<CarAsset>& CarAssets() {
  static const std::vector<CarAsset> assets;
  return assets;
}
const Template& GarageTemplate() {
  static const Template garage;
  return garage;
}
const ConveyorPrefabConfig& ConveyorPrefabs() {
  static const ConveyorPrefabConfig config;
  return config;
}
const EffectAssetConfig& Effects() {
  static const EffectAssetConfig config;
  return config;
}
const EmojiConfig& Emojis() {
  static const EmojiConfig config;
  return config;
}
const CarMovementDataConfig& CarMovementData() {
  static const CarMovementDataConfig config;
  return config;
}
std::vector<PoolDefinition> EffectPools() { return {}; }
