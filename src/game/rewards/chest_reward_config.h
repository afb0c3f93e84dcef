// What each kind of chest holds, and how it looks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/constants/reward.h"

NAMED_ENUM(ChestRank, WoodChest = 1, CopperChest, SilverChest, GoldChest, RubyChest)

// One line of a chest: any kind that has a collector, chests and card packs included.
struct ChestRewardData {
  ::RewardType _rewardType = ::RewardType::None;
  int _rewardValue = 0;

  ::RewardType RewardType() const { return _rewardType; }
  int RewardValue() const { return _rewardValue; }

  void Read(const GFramework::ConfigReader& in);
};

struct ChestRewardSO {
  ::RewardType ChestType = ::RewardType::None;
  ::ChestRank ChestRank = ::ChestRank::WoodChest;
  std::vector<ChestRewardData> chestRewardDatas;

  void Read(const GFramework::ConfigReader& in);
};

struct ChestRewardConfigSO {
  std::vector<std::shared_ptr<const ChestRewardSO>> chestRewardSOs;

  // The first chest of that kind; a kind that is no chest here is logged, and gives nothing.
  std::shared_ptr<const ChestRewardSO> GetChestByType(RewardType chestType) const;

  void Read(const GFramework::ConfigReader& in);
};
