/*
 * Loads the wheel's fragment targets and weighted pieces, checks them, and works out where a spin
 * lands. Chances become running sums, a draw scaled to their total picks a piece, and a second
 * draw picks an angle within it. Piece indices follow the order of the config list throughout.
 */
#include "game/city/market/lucky_wheel_config.h"

#include <cmath>

#include "framework/storage/config_reader.h"

void LuckyWheelTarget::Read(const ConfigReader& in) {
  READ_FIELDS(in, Order, MaxFragment);
  // Order serves this message only; the table's Read then numbers the targets by position.
  in.Check(MaxFragment > 0, "target {} must need at least one fragment", Order);
}

void MarketLuckyWheelItemSO::Read(const ConfigReader& in) {
  READ_FIELDS(in, ItemID, RewardAmount);
  READ_OPTIONAL(in, Chance);
  // A negative chance would make the running sums fall, and PieceForDraw needs them never to do
  // so.
  in.Check(Chance >= 0, "a piece's chance cannot be negative");
  in.Check(RewardAmount > 0, "a piece must hold something");
  const bool named = ItemID == RewardType::Coin || ItemID == RewardType::Jetpack || ItemID == RewardType::Sort ||
                     ItemID == RewardType::Shuffle || IsCardPack(ItemID);
  // Types outside this list get an empty name.
  ItemName = named ? EnumName(ItemID) : "";
}

const LuckyWheelTarget& LuckyWheelTargetConfig::GetLuckyWheelTarget(int order) const {
  for (const LuckyWheelTarget& target : luckyWheelTargets) {
    if (target.Order == order) return target;
  }
  return luckyWheelTargets.back();
}

void LuckyWheelTargetConfig::Read(const ConfigReader& in) {
  READ_FIELDS(in, luckyWheelTargets, marketLuckyWheelItemSOs);
  in.Check(!luckyWheelTargets.empty(), "the wheel needs at least one target");
  in.Check(marketLuckyWheelItemSOs.size() == kWheelPieces, "the wheel's face has {} pieces", kWheelPieces);
  // Targets are numbered in their order.
  for (std::size_t i = 0; i < luckyWheelTargets.size(); ++i) luckyWheelTargets[i].Order = int(i) + 1;
  // Pieces count from 0 but targets from 1, so GetMaxOrder equals the number of targets.
  for (std::size_t i = 0; i < marketLuckyWheelItemSOs.size(); ++i) marketLuckyWheelItemSOs[i].Index = int(i);
}

std::vector<float> AccumulatedWeights(const std::vector<MarketLuckyWheelItemSO>& pieces) {
  std::vector<float> weights;
  float accumulated = 0;
  // Chances of 100, 50 and 25 give 100, 150 and 175.
  for (const MarketLuckyWheelItemSO& piece : pieces) weights.push_back(accumulated += piece.Chance);
  return weights;
}

int PieceForDraw(const std::vector<float>& weights, double draw) {
  if (weights.empty()) return 0;
  // Scaling by the total means chances need not add up to 100. With sums 100, 150 and 175, a draw
  // of 0.6 gives 105 and lands on index 1.
  const double r = draw * weights.back();
  for (int i = 0; i < int(weights.size()); ++i) {
    if (r <= weights[i]) return i;
  }
  return 0;
}

float LandingAngle(int index, int pieces, float draw) {
  const float piece = pieces > 0 ? 360.f / float(pieces) : 0.f;
  // Keeps three quarters of the half wedge, so the pointer stays off the borders. Eight pieces
  // give 45 degrees each and a half of 16.875; index 2 then lands between -73.125 and -106.875,
  // and a draw of 0.5 gives -90.
  const float half = piece * 0.5f + piece * 0.5f * -0.25f;
  const float base = float(index) * -piece;
  // For an index from 0 to pieces - 1, both ends stay within one turn and fmod leaves them as they
  // are.
  const float from = std::fmod(base + half, 360.f);
  const float to = std::fmod(base - half, 360.f);
  return from + (to - from) * draw;
}
