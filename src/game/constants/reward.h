// Everything that can be granted to the player.
#pragma once

#include "framework/utils/enum_names.h"

namespace GFramework {
// A declaration is enough for the reference parameter of Read, so includers do not need the
// reader's header.
class ConfigReader;
}

// clang-format off
NAMED_ENUM(RewardType,
  None, Coin, Jetpack, Sort, Shuffle,
  BattlePassSmallChest = 100, BattlePassNormalChest, BattlePassBigChest, BattlePassMegaChest,
  CardCollectionGalleryChest,
  CardCollectionWoldenCard, CardCollectionStoneCard, CardCollectionBronzeCard,
  CardCollectionSilverCard, CardCollectionGoldCard, CardCollectionDiamondCard,
  DailyCopperChest, DailySilverChest, DailyGoldenChest,
  Card_Tier_1 = 200, Card_Tier_2, Card_Tier_3, Card_Tier_4, Card_Tier_5,
  CardCollectionConceptDailyLife = 300, CardCollectionConceptAsia, CardCollectionConceptSuperHero,
  CardCollectionConceptFuture, CardCollectionConceptAncient, CardCollectionConceptTechnology,
  CardCollectionConceptBeach, CardCollectionConceptSpring)
// clang-format on

constexpr bool IsCardPack(RewardType type) {
  // Relies on the tiers being consecutive, 200 to 204; a type numbered between them would count as
  // a pack.
  return type >= RewardType::Card_Tier_1 && type <= RewardType::Card_Tier_5;
}
// Covers everything from 100 up except the packs, so the card types and the concepts from 300 on
// count as chests too. Coin to Shuffle, 1 to 4, lie below.
constexpr bool IsChest(RewardType type) { return type >= RewardType::BattlePassSmallChest && !IsCardPack(type); }

struct Reward {
  ::RewardType _rewardType = ::RewardType::None;
  // At least 0 after Read; a reward built in code is not checked.
  int _rewardValue = 0;

  ::RewardType RewardType() const { return _rewardType; }
  int RewardValue() const { return _rewardValue; }

  void Read(const GFramework::ConfigReader& in);
  bool operator==(const Reward&) const = default;
};
