// The school's orders: each needs a number of fragments and holds a normal and a VIP reward.
#pragma once

#include <string>
#include <vector>

#include "game/constants/reward.h"

struct BattlePassRewardData {
  std::string name;
  int _order = 0;
  int _fragmentRequire = 0;
  Reward _normalReward;
  Reward _vipReward;

  int Order() const { return _order; }
  int FragmentRequire() const { return _fragmentRequire; }
  const Reward& NormalReward() const { return _normalReward; }
  const Reward& VipReward() const { return _vipReward; }

  class Builder;

  void Read(const GFramework::ConfigReader& in);
};

class BattlePassRewardData::Builder {
 public:
  Builder& WithOrder(int order);
  Builder& WithFragmentRequire(int fragments);
  Builder& WithNormalReward(RewardType type, int value);
  Builder& WithVipReward(RewardType type, int value);
  BattlePassRewardData Build() const;

 private:
  BattlePassRewardData data;
};

// A row of the designers' sheet.
struct BattlePassRewardParse {
  int Order = 0;
  int FragmentRequire = 0;
  int NormalRewardValue = 0;
  int VipRewardValue = 0;
  RewardType NormalRewardType = RewardType::None;
  RewardType VipRewardType = RewardType::None;
};

struct BattlePassConfig {
  std::string BattlePassConfig_GoogleSheetLink;
  std::vector<BattlePassRewardData> listBattlePassReward;

  // An order outside the table is logged, and given the last row.
  const BattlePassRewardData& GetBattlePassRewardByOrder(int order) const;
  const BattlePassRewardData& GetFinalReward() const { return listBattlePassReward.back(); }
  int TotalRewardFragment() const;
  // What each order from the first to the last needs, for `FillOrders`.
  std::vector<int> FragmentRequires() const;
  void TryParseConfig(const std::vector<BattlePassRewardParse>& rows);

  void Read(const GFramework::ConfigReader& in);
};
