/*
 * Looks a colour up through the config singleton, testing the manager and then its table, as
 * either may be null.
 */
#include "game/art/models/palette.h"

#include "game/config/game_config_manager.h"
#include "game/config/tuning_assets.h"

namespace models {

engine::Color TintOf(ItemColor color) {
  const GameConfigManager* config = GameConfigManager::Instance();
  return config && config->ColorConfig ? config->ColorConfig->GetColorByEnum(color) : engine::Color(1);
}

}  // namespace models
