/*
 * Holds the table of battle pass orders and answers lookups on it. Rows come either from the
 * config reader or from parsed sheet rows that pass through the builder, and both ways compose the
 * same display name. The lookups rely on a table that is not empty, and the list of requirements
 * also relies on orders that run from 1 without gaps.
 */
#include "game/city/school/battle_pass_config.h"

#include <numeric>

#include "framework/prelude.h"
#include "framework/storage/config_reader.h"

using namespace engine;

BattlePassRewardData::Builder& BattlePassRewardData::Builder::WithOrder(int order) {
  data._order = order;
  return *this;
}

BattlePassRewardData::Builder& BattlePassRewardData::Builder::WithFragmentRequire(int fragments) {
  data._fragmentRequire = fragments;
  return *this;
}

BattlePassRewardData::Builder& BattlePassRewardData::Builder::WithNormalReward(RewardType type, int value) {
  data._normalReward = {type, value};
  return *this;
}

BattlePassRewardData::Builder& BattlePassRewardData::Builder::WithVipReward(RewardType type, int value) {
  data._vipReward = {type, value};
  return *this;
}

BattlePassRewardData BattlePassRewardData::Builder::Build() const {
  // Works on a copy, so the builder can go on to build further rows. The name is composed here
  // because it needs both final numbers: order 3 with 40 fragments gives "3 - FragmentRequire:
  // 40".
  BattlePassRewardData built = data;
  built.name = fmt::format("{0} - FragmentRequire: {1}", built._order, built._fragmentRequire);
  return built;
}

void BattlePassRewardData::Read(const ConfigReader& in) {
  READ_FIELDS(in, _order, _fragmentRequire, _normalReward, _vipReward);
  in.Check(_fragmentRequire > 0, "order {} must need at least one fragment", _order);
  // The name is not among the fields read, so it is derived again as in Build.
  name = fmt::format("{0} - FragmentRequire: {1}", _order, _fragmentRequire);
}

// The reference points into the list, so it must not be kept across TryParseConfig, which replaces
// the rows. An empty list has no front or back to fall back on.
const BattlePassRewardData& BattlePassConfig::GetBattlePassRewardByOrder(int order) const {
  for (const BattlePassRewardData& row : listBattlePassReward) {
    if (row.Order() == order) return row;
  }
  Log("---> can not find reward with order [{0}], order range is [{1}] to [{2}]", order,
      listBattlePassReward.front().Order(), listBattlePassReward.back().Order());
  return GetFinalReward();
}

int BattlePassConfig::TotalRewardFragment() const {
  // Rows that need 10, 20 and 30 fragments give 60.
  return std::accumulate(listBattlePassReward.begin(), listBattlePassReward.end(), 0,
                         [](int sum, const BattlePassRewardData& row) { return sum + row.FragmentRequire(); });
}

void BattlePassConfig::TryParseConfig(const std::vector<BattlePassRewardParse>& rows) {
  std::vector<BattlePassRewardData> parsed;
  for (const BattlePassRewardParse& row : rows) {
    parsed.push_back(BattlePassRewardData::Builder()
                         .WithOrder(row.Order)
                         .WithFragmentRequire(row.FragmentRequire)
                         .WithNormalReward(row.NormalRewardType, row.NormalRewardValue)
                         .WithVipReward(row.VipRewardType, row.VipRewardValue)
                         .Build());
  }
  // An empty sheet would leave the school without a single order to show.
  if (!parsed.empty()) listBattlePassReward = std::move(parsed);
}

void BattlePassConfig::Read(const ConfigReader& in) {
  READ_FIELDS(in, listBattlePassReward);
  READ_OPTIONAL(in, BattlePassConfig_GoogleSheetLink);
  in.Check(!listBattlePassReward.empty(), "the battle pass needs at least one order");
  for (std::size_t i = 0; i < listBattlePassReward.size(); ++i) {
    // Ties order to position: the row at index 2 must carry order 3.
    in.Check(listBattlePassReward[i].Order() == int(i) + 1, "order {} stands in place {}",
             listBattlePassReward[i].Order(), i + 1);
  }
}

std::vector<int> BattlePassConfig::FragmentRequires() const {
  std::vector<int> require;
  // Entry i of the result belongs to order i + 1.
  for (int order = 1; order <= GetFinalReward().Order(); ++order) {
    require.push_back(GetBattlePassRewardByOrder(order).FragmentRequire());
  }
  return require;
}
