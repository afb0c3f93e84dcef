/*
 * Reads the table that pairs each reward type with a sprite, and answers lookups by a linear
 * search that falls back to a gift icon.
 */
#include "game/rewards/reward_icon_config.h"

#include <algorithm>

#include "engine/ports/files.h"
#include "framework/storage/config_reader.h"
#include "game/config/game_config_manager.h"

using namespace engine;

void RewardIconDefine::Read(const ConfigReader& in) {
  READ_FIELDS(in, RewardType, IconSprite);
  // Checked while the table is read, so a misspelt sprite name is reported then and not when a
  // cell first draws it.
  in.Check(Ports().files->HasAsset("art/" + IconSprite + ".svg"), "no sprite \"{}\"", IconSprite);
}

const RewardIconDefine* RewardIconConfig::GetIconDefine(RewardType rewardType) const {
  const auto row = std::ranges::find(lisRewardIconDefine, rewardType, &RewardIconDefine::RewardType);
  // Points into the vector, so it is valid only until the table is read again or changed.
  return row == lisRewardIconDefine.end() ? nullptr : &*row;
}

void RewardIconConfig::Read(const ConfigReader& in) { READ_FIELDS(in, lisRewardIconDefine); }

std::string RewardSprite(RewardType type) {
  if (const auto* row = GameConfigManager::Instance()->RewardIconConfig->GetIconDefine(type)) return row->IconSprite;
  Log("missing icon for reward {}", int(type));
  return "icons/gift";
}
