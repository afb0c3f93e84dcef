// The church's track: orders that each need a number of fragments and hold one reward.
#pragma once

#include <string>
#include <vector>

#include "game/constants/reward.h"

struct ChurchRewardData {
  std::string name;
  int _order = 0;
  int _fragmentRequire = 0;
  ::Reward _reward;

  int Order() const { return _order; }
  int FragmentRequire() const { return _fragmentRequire; }
  const ::Reward& Reward() const { return _reward; }

  class Builder;

  void Read(const GFramework::ConfigReader& in);
};

class ChurchRewardData::Builder {
 public:
  Builder& WithOrder(int order);
  Builder& WithFragmentRequire(int fragments);
  Builder& WithNormalReward(RewardType type, int value);
  ChurchRewardData Build() const;

 private:
  ChurchRewardData data;
};

// A row of the designers' sheet.
struct ChurchRewardDataParse {
  int Order = 0;
  int FragmentRequire = 0;
  int RewardValue = 0;
  ::RewardType RewardType = ::RewardType::None;
};

struct ChurchRewardConfig {
  std::string ChurchRewardConfig_GoogleSheetLink;
  std::vector<ChurchRewardData> churchRewardDatas;

  // An order outside the table is logged, and given the last row.
  const ChurchRewardData& GetChurchRewardData(int order) const;
  const ChurchRewardData& GetFinalReward() const { return churchRewardDatas.back(); }
  void TryParseBattlePassReward(const std::vector<ChurchRewardDataParse>& rows);

  void Read(const GFramework::ConfigReader& in);
};
