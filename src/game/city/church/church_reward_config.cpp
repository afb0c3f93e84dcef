/*
 * Fills the church's reward table and finds rows by order. Rows arrive either through Read or,
 * from parsed sheet rows, through the Builder, and both ways end by deriving the row's name from
 * its other fields. Lookups hand out references into the table, so it must hold at least one row
 * and stay unchanged while they are in use.
 */
#include "game/city/church/church_reward_config.h"

#include "framework/prelude.h"
#include "framework/storage/config_reader.h"

using namespace engine;

namespace {

std::string RowName(const ChurchRewardData& row) {
  return fmt::format("{0} - {1}: {2} -FragmentRequire: {3}", row.Order(), EnumName(row.Reward().RewardType()),
                     row.Reward().RewardValue(), row.FragmentRequire());
}

}  // namespace

ChurchRewardData::Builder& ChurchRewardData::Builder::WithOrder(int order) {
  data._order = order;
  return *this;
}

ChurchRewardData::Builder& ChurchRewardData::Builder::WithFragmentRequire(int fragments) {
  data._fragmentRequire = fragments;
  return *this;
}

ChurchRewardData::Builder& ChurchRewardData::Builder::WithNormalReward(RewardType type, int value) {
  data._reward = {type, value};
  return *this;
}

ChurchRewardData ChurchRewardData::Builder::Build() const {
  // Works on a copy, so the builder keeps its fields and can build again.
  ChurchRewardData built = data;
  built.name = RowName(built);
  return built;
}

void ChurchRewardData::Read(const ConfigReader& in) {
  READ_FIELDS(in, _order, _fragmentRequire, _reward);
  in.Check(_fragmentRequire > 0, "order {} must need at least one fragment", _order);
  // Made last, because the name is put together from the fields just read.
  name = RowName(*this);
}

const ChurchRewardData& ChurchRewardConfig::GetChurchRewardData(int order) const {
  for (const ChurchRewardData& row : churchRewardDatas) {
    if (row.Order() == order) return row;
  }
  // With rows 1 to 5 in sequence, order 6 is logged and gets row 5. The fallback goes by position,
  // not by the highest order.
  Log("---> can not find reward with order [{0}]", order);
  return GetFinalReward();
}

// Gathers the new rows aside, then replaces the whole table at once, which ends the life of row
// references handed out before.
void ChurchRewardConfig::TryParseBattlePassReward(const std::vector<ChurchRewardDataParse>& rows) {
  std::vector<ChurchRewardData> parsed;
  for (const ChurchRewardDataParse& row : rows) {
    parsed.push_back(ChurchRewardData::Builder()
                         .WithOrder(row.Order)
                         .WithFragmentRequire(row.FragmentRequire)
                         .WithNormalReward(row.RewardType, row.RewardValue)
                         .Build());
  }
  // An empty sheet would leave the church without an order.
  if (!parsed.empty()) churchRewardDatas = std::move(parsed);
}

void ChurchRewardConfig::Read(const ConfigReader& in) {
  READ_FIELDS(in, churchRewardDatas);
  READ_OPTIONAL(in, ChurchRewardConfig_GoogleSheetLink);
  in.Check(!churchRewardDatas.empty(), "the church needs at least one order");
}
