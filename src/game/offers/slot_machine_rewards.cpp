/*
 * Loads the reward table, checks it, and draws rewards by weight. Reading picks a class for each
 * entry by its variant, and that class later decides which symbols the reels show. A draw first
 * turns the rates into running totals stored in the rewards themselves, then takes the first
 * reward whose total reaches a random number. Those totals are shared state, rewritten by each
 * draw. Symbols come from the game-wide generator, while the reward comes from the table's own.
 */
#include "game/offers/slot_machine_rewards.h"

#include "engine/ports/clock.h"
#include "engine/ports/platform.h"
#include "framework/prelude.h"
#include "framework/storage/config_reader.h"

using namespace engine;

void CatSlotMAchineRewardPieceSO::Read(const GFramework::ConfigReader& in) {
  READ_FIELDS(in, pieceType);
  READ_OPTIONAL(in, icon);
}

void CatSlotMachineRewardSO::Read(const GFramework::ConfigReader& in) {
  // The variant has already chosen the class by the time this runs, so it is read into a local and
  // not kept.
  CatSlotMachineRewardVariant variant{};
  READ_FIELDS(in, variant, name, rate, rewardValue, rewardType, rewardRarity);
  READ_OPTIONAL(in, maxPiece, isCanDouble, pair, listPieceNeedConfig, poolPieceForRandom);
  // A negative rate would make the running totals fall, and the draw relies on them never falling.
  // Zero is allowed and adds no share.
  in.Check(rate >= 0, "{} has a negative rate", name);
}

void CatSlotMachineRewardSO_Random::GenerateLisPieceNeed() {
  // The list outlives the call, so it is emptied before each new roll.
  _listPieceNeeded.clear();
  std::vector<CatSlotMAchineRewardPieceSO> left = poolPieceForRandom;
  for (int i = 0; i < maxPiece && !left.empty(); ++i) {
    // Draws without putting back: with four symbols in the pool and maxPiece 3, the index comes
    // from 4, then 3, then 2 remaining. A pool smaller than maxPiece simply gives fewer symbols.
    const int index = Random::Game().Range(0, int(left.size()));
    _listPieceNeeded.push_back(left[index]);
    left.erase(left.begin() + index);
  }
}

void CarSlotMachineRewardSO_Normal::Read(const GFramework::ConfigReader& in) {
  // The base fills both lists, so it must run before the pool is filtered.
  CatSlotMachineRewardSO::Read(in);
  // The extra symbol must not make the fixed pair a triple.
  if (!poolPieceForRandom.empty() && !listPieceNeedConfig.empty()) {
    const CatSlotMachineSlotType first = listPieceNeedConfig.front().pieceType;
    // With Coin, Coin fixed and a pool of Coin, Sort, Jetpack, the pool becomes Sort, Jetpack.
    std::erase_if(poolPieceForRandom, [first](const auto& piece) { return piece.pieceType == first; });
  }
  // Checked after the filter, so a pool that held only the fixed symbol is caught too.
  in.Check(!poolPieceForRandom.empty(), "{} has no symbol to add", name);
}

void CarSlotMachineRewardSO_Normal::GenerateLisPieceNeed() {
  // The assignment also drops the symbol added by the previous roll.
  _listPieceNeeded = listPieceNeedConfig;
  if (!poolPieceForRandom.empty()) {
    _listPieceNeeded.push_back(poolPieceForRandom[Random::Game().Range(0, int(poolPieceForRandom.size()))]);
  }
}

void CatSlotMachine_RewardRangeConfig::Read(const GFramework::ConfigReader& in) {
  for (const GFramework::ConfigReader& item : in["listReward"].Items()) {
    std::shared_ptr<CatSlotMachineRewardSO> reward;
    // The variant is looked up before the rest, because the object must have its final class for
    // the virtual Read to reach the right version.
    switch (item["variant"].As<CatSlotMachineRewardVariant>()) {
      case CatSlotMachineRewardVariant::Bingo:
        reward = std::make_shared<CatSlotMachineRewardSO_Bingo>();
        break;
      case CatSlotMachineRewardVariant::Random:
        reward = std::make_shared<CatSlotMachineRewardSO_Random>();
        break;
      case CatSlotMachineRewardVariant::Normal:
        reward = std::make_shared<CarSlotMachineRewardSO_Normal>();
        break;
    }
    reward->Read(item);
    // Rolls the symbols once as a trial, so a short list or pool shows up at loading and not in
    // the middle of a spin.
    item.Check(reward->TryGetRewardPieces().size() >= kSlotMachineReels, "{} shows fewer symbols than there are reels",
               reward->name);
    listReward.push_back(std::move(reward));
  }
  in.Check(GetRewardByTypeAndRarity(CatSlotMachineRewardRarity::Rare, CatSlotMachineSlotType::ExtraSlot) != nullptr,
           "the first lucky cat's rare extra slot is missing");
}

namespace {

// The totals, the draw and the fallback all use this one test, so they agree on which rewards take
// part.
bool IsDrawn(const CatSlotMachineRewardSO& reward, bool withExtraSlot) {
  return withExtraSlot || reward.rewardType != CatSlotMachineSlotType::ExtraSlot;
}

}  // namespace

// Rates 5, 3 and 2 give totals 5, 8 and 10. If the second is an extra slot and is left out, they
// become 5, 5 and 7: it keeps the running total but owns no share.
void CatSlotMachine_RewardRangeConfig::CalculateWeights(bool withExtraSlot) {
  TotalPercent = 0;
  for (const auto& reward : listReward) {
    if (IsDrawn(*reward, withExtraSlot)) TotalPercent += reward->rate;
    reward->weight = TotalPercent;
  }
}

std::shared_ptr<CatSlotMachineRewardSO> CatSlotMachine_RewardRangeConfig::GetRandomReward(bool withExtraSlot) {
  // Recomputed for each draw, since the last call may have used the other flag.
  CalculateWeights(withExtraSlot);
  const double r = rand.NextDouble() * TotalPercent;
  Log("---> rand: {}", r);
  for (const auto& reward : listReward) {
    // With totals 5, 8 and 10, r = 6 picks the second reward. The IsDrawn test still matters: a
    // left-out reward at the head of the list has weight 0 and would match r = 0.
    if (IsDrawn(*reward, withExtraSlot) && reward->weight >= r) {
      Log("---> Get Reward: {}", reward->name);
      return reward;
    }
  }
  Log("CatSlotMachine_RewardRangeConfig:  Fallback return (shouldn't reach here if weights sum to 1)");
  // If no total reached r, the first reward that takes part is returned, or the head of the list
  // when none does.
  const auto first =
      std::ranges::find_if(listReward, [withExtraSlot](const auto& reward) { return IsDrawn(*reward, withExtraSlot); });
  return first != listReward.end() ? *first : listReward.front();
}

// The first match in table order wins, and null means that there is none.
std::shared_ptr<CatSlotMachineRewardSO> CatSlotMachine_RewardRangeConfig::GetRewardByRarity(
    CatSlotMachineRewardRarity rarity) const {
  for (const auto& reward : listReward) {
    if (reward->rewardRarity == rarity) return reward;
  }
  return nullptr;
}

std::shared_ptr<CatSlotMachineRewardSO> CatSlotMachine_RewardRangeConfig::GetRewardByTypeAndRarity(
    CatSlotMachineRewardRarity rarity, CatSlotMachineSlotType type) const {
  for (const auto& reward : listReward) {
    if (reward->rewardRarity == rarity && reward->rewardType == type) return reward;
  }
  return nullptr;
}

CatSlotMachine_RewardRangeConfig LoadSlotMachineRewards() {
  auto config = GFramework::ConfigReader::Open("config/lucky_cat.json").As<CatSlotMachine_RewardRangeConfig>();
  // Replaces the default generator, whose fixed seed of 0 would repeat the same draws for every
  // machine.
  config.rand = engine::Random(std::uint64_t(Ports().clock->UtcNow().time_since_epoch().count()));
  return config;
}
