/*
 * Finds a booster's icon by a linear search in which the first matching row wins.
 */
#include "game/puzzle/boosters/booster_ui_config.h"

#include "engine/ports/files.h"

const std::string& BoosterUIConfig::GetBoosterIcon(ItemID booster) const {
  for (const BoosterUIDefine& row : listBoosterIconDefine) {
    if (row.booster == booster) return row.boosterIcon;
  }
  throw engine::AssetError(fmt::format("booster icons: no row for {}", EnumName(booster)));
}
