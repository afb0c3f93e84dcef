// The market's wheel: its weighted pieces, and the fragment targets that each give a free spin.
#pragma once

#include <string>
#include <vector>

#include "game/constants/reward.h"

// The wedges of the wheel's face.
inline constexpr std::size_t kWheelPieces = 8;

struct LuckyWheelTarget {
  int Order = 0;
  int MaxFragment = 0;

  void Read(const GFramework::ConfigReader& in);
};

struct MarketLuckyWheelItemSO {
  std::string ItemName;
  RewardType ItemID = RewardType::Coin;
  int RewardAmount = 0;
  float Chance = 100;
  // Set when the wheel starts.
  int Index = 0;
  float weight = 0;

  void Read(const GFramework::ConfigReader& in);
};

struct LuckyWheelTargetConfig {
  std::vector<LuckyWheelTarget> luckyWheelTargets;
  std::vector<MarketLuckyWheelItemSO> marketLuckyWheelItemSOs;

  // An order past the table is given its last row.
  const LuckyWheelTarget& GetLuckyWheelTarget(int order) const;
  int GetMaxOrder() const { return luckyWheelTargets.back().Order; }

  void Read(const GFramework::ConfigReader& in);
};

// The pieces' running weights, in wheel order, and the piece that a draw of [0, 1) lands on.
std::vector<float> AccumulatedWeights(const std::vector<MarketLuckyWheelItemSO>& pieces);
int PieceForDraw(const std::vector<float>& weights, double draw);
// The wheel's angle at which the pointer stands in the middle three quarters of piece `index`, from a draw of [0, 1].
float LandingAngle(int index, int pieces, float draw);
