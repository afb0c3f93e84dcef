// The icon of every kind of reward.
#pragma once

#include <string>
#include <vector>

#include "game/constants/enums.h"
#include "game/constants/reward.h"

struct RewardIconDefine {
  ::RewardType RewardType = ::RewardType::None;
  // For a chest, this with "_body" and "_lid" appended names its halves.
  std::string IconSprite;

  void Read(const GFramework::ConfigReader& in);
};

struct RewardIconConfig {
  std::vector<RewardIconDefine> lisRewardIconDefine;

  // The first row of that type, or null.
  const RewardIconDefine* GetIconDefine(RewardType rewardType) const;

  void Read(const GFramework::ConfigReader& in);
};

// From the game's table. A type without a row is logged and shown as a gift.
std::string RewardSprite(RewardType type);
