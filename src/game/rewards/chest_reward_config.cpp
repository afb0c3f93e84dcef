/*
 * Reads the chest table and checks it from the inside out: each line, then each chest, then the
 * whole table, where every chest kind must occur exactly once. Lookups share the stored chests as
 * const, so a holder can keep one without copying it.
 */
#include "game/rewards/chest_reward_config.h"

#include <set>

#include "framework/prelude.h"
#include "framework/storage/config_reader.h"

using namespace engine;

void ChestRewardData::Read(const ConfigReader& in) {
  READ_FIELDS(in, _rewardType, _rewardValue);
  in.Check(_rewardType != ::RewardType::None, "a line must hold something");
  in.Check(_rewardValue > 0, "a line must hold at least one");
}

void ChestRewardSO::Read(const ConfigReader& in) {
  READ_FIELDS(in, ChestType, ChestRank, chestRewardDatas);
  in.Label(fmt::format("chest {}", EnumName(ChestType)));
  in.Check(IsChest(ChestType), "{} is no chest", EnumName(ChestType));
  for (const ChestRewardData& line : chestRewardDatas) {
    // Compares with the chest's own kind only; a line may name another kind of chest.
    in.Check(line.RewardType() != ChestType, "{} holds itself", EnumName(ChestType));
  }
}

void ChestRewardConfigSO::Read(const ConfigReader& in) {
  auto chests = in["chestRewardSOs"].As<std::vector<ChestRewardSO>>();
  std::set<RewardType> kinds;
  for (ChestRewardSO& chest : chests) {
    in.Check(kinds.insert(chest.ChestType).second, "chest {} is defined twice", EnumName(chest.ChestType));
    chestRewardSOs.push_back(std::make_shared<const ChestRewardSO>(std::move(chest)));
  }
  // Walks all reward kinds and not just those read, since an absent chest leaves no trace in the
  // table itself.
  for (RewardType kind : Utils::EnumToListInt<RewardType>()) {
    in.Check(!IsChest(kind) || kinds.contains(kind), "chest {} is missing", EnumName(kind));
  }
}

std::shared_ptr<const ChestRewardSO> ChestRewardConfigSO::GetChestByType(RewardType chestType) const {
  for (const auto& chest : chestRewardSOs) {
    if (chest->ChestType == chestType) return chest;
  }
  Log("[ChestRewardConfigSO] can not find chets with type: {}", EnumName(chestType));
  return nullptr;
}
