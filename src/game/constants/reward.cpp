/*
 * Reads one reward, refusing the type None and a negative value; zero passes.
 */
#include "game/constants/reward.h"

#include "framework/storage/config_reader.h"

void Reward::Read(const ConfigReader& in) {
  READ_FIELDS(in, _rewardType, _rewardValue);
  in.Check(_rewardType != ::RewardType::None, "a reward needs a type");
  in.Check(_rewardValue >= 0, "a reward cannot be negative");
}
