// Hands out every reward that is earned outside a level. One collector for each kind knows how to grant it: coins and
// boosters go into the record and fly to their counters, a chest opens the chest screen, a card pack is drawn and
// shown.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "framework/singleton.h"
#include "game/constants/card_enums.h"
#include "game/constants/enums.h"
#include "game/constants/reward.h"
#include "game/rewards/chest_reward_config.h"
#include "game/rewards/open_chest_screen.h"

class RewardCollector : public engine::Component {
 public:
  ::RewardType RewardType() const { return rewardType; }
  // `callBack` runs as the table of kinds says: per arriving icon, once after a pack, or never.
  virtual void CollectReward(int amount, engine::Callback callBack) = 0;

 protected:
  explicit RewardCollector(::RewardType type) : rewardType(type) {}

  ::RewardType rewardType;
};

class RewardCoinCollector : public RewardCollector {
 public:
  RewardCoinCollector() : RewardCollector(::RewardType::Coin) {}
  void CollectReward(int amount, engine::Callback callBack) override;
};

template <RewardType kType, ItemID kBooster>
class BoosterCollector : public RewardCollector {
 public:
  BoosterCollector() : RewardCollector(kType) {}
  void CollectReward(int amount, engine::Callback callBack) override;
};

using RewardJetpackCollector = BoosterCollector<RewardType::Jetpack, ItemID::JETPACK>;
using RewardSortCollector = BoosterCollector<RewardType::Sort, ItemID::SORT>;
using RewardShuffleCollector = BoosterCollector<RewardType::Shuffle, ItemID::SHUFFLE>;

// One grant opens one chest, whatever the amount.
class RewardChestCollector : public RewardCollector {
 public:
  RewardChestCollector() : RewardChestCollector(::RewardType::BattlePassBigChest) {}
  void CollectReward(int amount, engine::Callback callBack) override;
  // Grants the coins and boosters of the chest without its screen.
  virtual void CollectRewadData();

  std::shared_ptr<const ChestRewardSO> chestRewardData;
  OpenChestScreen::Data dataUI;

 protected:
  explicit RewardChestCollector(::RewardType type) : RewardCollector(type) {}
};

template <RewardType kType>
class ChestCollector : public RewardChestCollector {
 public:
  ChestCollector() : RewardChestCollector(kType) {}
};

using RewardBattlePassChestSmallCollector = ChestCollector<RewardType::BattlePassSmallChest>;
using RewardBattlePassChestNormalCollector = ChestCollector<RewardType::BattlePassNormalChest>;
using RewardBattlePassChestBigCollector = ChestCollector<RewardType::BattlePassBigChest>;
using RewardBattlePassChestMegaCollector = ChestCollector<RewardType::BattlePassMegaChest>;
using RewardCardCollectionChestGallery = ChestCollector<RewardType::CardCollectionGalleryChest>;
using RewardCardCollectionWoldenCard = ChestCollector<RewardType::CardCollectionWoldenCard>;
using RewardCardCollectionStoneCard = ChestCollector<RewardType::CardCollectionStoneCard>;
using RewardCardCollectionBronzeCard = ChestCollector<RewardType::CardCollectionBronzeCard>;
using RewardCardCollectionSilverCard = ChestCollector<RewardType::CardCollectionSilverCard>;
using RewardCardCollectionGoldCard = ChestCollector<RewardType::CardCollectionGoldCard>;
using RewardCardCollectionDiamondCard = ChestCollector<RewardType::CardCollectionDiamondCard>;
using RewardDailyCopperChestCollector = ChestCollector<RewardType::DailyCopperChest>;
using RewardDailySilverChestCollector = ChestCollector<RewardType::DailySilverChest>;
using RewardDailyGoldenChestCollector = ChestCollector<RewardType::DailyGoldenChest>;
using RewardCardCollectionChestConceptDailyLife = ChestCollector<RewardType::CardCollectionConceptDailyLife>;
using RewardCardCollectionChestConceptAsia = ChestCollector<RewardType::CardCollectionConceptAsia>;
using RewardCardCollectionChestConceptSuperHero = ChestCollector<RewardType::CardCollectionConceptSuperHero>;
using RewardCardCollectionChestConceptFuture = ChestCollector<RewardType::CardCollectionConceptFuture>;
using RewardCardCollectionChestConceptAncient = ChestCollector<RewardType::CardCollectionConceptAncient>;
using RewardCardCollectionChestConceptTechnology = ChestCollector<RewardType::CardCollectionConceptTechnology>;
using RewardCardCollectionChestConceptBeach = ChestCollector<RewardType::CardCollectionConceptBeach>;
using RewardCardCollectionChestConceptSpring = ChestCollector<RewardType::CardCollectionConceptSpring>;

// One grant opens one pack, whatever the amount; the callback runs once, after its cards have been shown.
class RewardCardCollector : public RewardCollector {
 public:
  void CollectReward(int amount, engine::Callback callBack) override;
  virtual void Collectcard() = 0;

  engine::Callback CallBack;

 protected:
  explicit RewardCardCollector(::RewardType type) : RewardCollector(type) {}
};

template <CardPackTier kTier>
class TierCardCollector : public RewardCardCollector {
 public:
  TierCardCollector() : RewardCardCollector(::RewardType(int(::RewardType::Card_Tier_1) + int(kTier) - 1)) {}
  void Collectcard() override;
};

using RewardTier1CardCollector = TierCardCollector<CardPackTier::Tier1>;
using RewardTier2CardCollector = TierCardCollector<CardPackTier::Tier2>;
using RewardTier3CardCollector = TierCardCollector<CardPackTier::Tier3>;
using RewardTier4CardCollector = TierCardCollector<CardPackTier::Tier4>;
using RewardTier5CardCollector = TierCardCollector<CardPackTier::Tier5>;

class CollectRewardManager : public SingletonMono<CollectRewardManager> {
 public:
  // Puts one collector of every kind beneath the manager's object, in the order of the kinds.
  static CollectRewardManager& Create(engine::World& world);

  void Start() override { InitRewardCollector(); }
  void Update() override { ShowNextGrantScreen(); }

  // A kind without a collector is logged, grants nothing and never calls back.
  void CollectReward(::RewardType rewardType, int amount, engine::Callback callBack = nullptr);
  RewardCollector* GetRewardCollector(::RewardType rewardType);
  // The first collector of a kind wins.
  void InitRewardCollector();

  // Chest and card-pack screens open one at a time, over any other popup, in the order they were granted. One that
  // must wait, behind another or for a change of scene, is kept until it can open.
  void ShowGrantScreen(int screen, GUIParameter parameter);
  // Called as one of them closes, so that the next follows in the same frame.
  void ShowNextGrantScreen();

  std::vector<engine::Ref<RewardCollector>> rewardCollectors;

 private:
  struct WaitingScreen {
    int screen;
    GUIParameter parameter;
  };

  std::map<::RewardType, engine::Ref<RewardCollector>> rewardCollectorKeyPairValue;
  std::deque<WaitingScreen> waitingScreens_;
};
