// The icon of each booster, for the pictures that fly to its button.
#pragma once

#include <string>
#include <vector>

#include "game/constants/enums.h"

struct BoosterUIDefine {
  ItemID booster = ItemID::JETPACK;
  std::string boosterIcon;
};

struct BoosterUIConfig {
  std::vector<BoosterUIDefine> listBoosterIconDefine{
      {ItemID::JETPACK, "icons/jetpack"}, {ItemID::SORT, "icons/sort"}, {ItemID::SHUFFLE, "icons/shuffle"}};

  // Throws engine::AssetError for a booster without a row.
  const std::string& GetBoosterIcon(ItemID booster) const;
};
