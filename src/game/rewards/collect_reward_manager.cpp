/*
 * Grants a reward by finding the collector of its kind, letting it act and then forcing a save.
 * Coins and boosters go into the player's record at once and are animated afterwards. Chests and
 * packs instead come back to the manager as screens in a queue, which is drained one screen at a
 * time. A screen can therefore already be open when the save that follows its grant runs.
 */
#include "game/rewards/collect_reward_manager.h"

#include "framework/screens/gui_manager.h"
#include "game/cards/card_pack_opener.h"
#include "game/cards/card_views.h"
#include "game/config/game_config_manager.h"
#include "game/player/user_data_service.h"
#include "game/rewards/grant_journal.h"
#include "game/rewards/item_collect_ui_anim.h"

using namespace engine;

void RewardCoinCollector::CollectReward(int amount, Callback callBack) {
  // The record changes before the animation starts, so the coins do not depend on the icons
  // arriving.
  UserDataService::Instance()->AddTicket(amount, "reward");
  ItemCollectUIAnim::Instance()->Anim(rewardType, amount, std::move(callBack));
}

template <RewardType kType, ItemID kBooster>
void BoosterCollector<kType, kBooster>::CollectReward(int amount, Callback callBack) {
  UserDataService::Instance()->AddBooster(kBooster, amount);
  UserDataService::Instance()->SetDirty();
  ItemCollectUIAnim::Instance()->Anim(rewardType, amount, std::move(callBack));
}

// The body of CollectReward is visible only in this file, so the booster kinds are instantiated
// here for use elsewhere.
template class BoosterCollector<RewardType::Jetpack, ItemID::JETPACK>;
template class BoosterCollector<RewardType::Sort, ItemID::SORT>;
template class BoosterCollector<RewardType::Shuffle, ItemID::SHUFFLE>;

// The callback is dropped, so a chest grant never calls back. A kind without a definition, or one
// with no lines, opens no screen and leaves no journal entry.
void RewardChestCollector::CollectReward(int, Callback) {
  chestRewardData = GameConfigManager::Instance()->ChestRewardConfigSO->GetChestByType(rewardType);
  if (!chestRewardData || chestRewardData->chestRewardDatas.empty()) return;
  // Each grant carries its own chest: one that comes while another is open waits for it. Its lines are paid once it
  // opens, so until then the journal holds it.
  dataUI.chestRewardSO = chestRewardData;
  // Entered before the screen is requested, because the entry travels with the screen's data.
  dataUI.journalEntry = GrantJournal::Instance()->Add(rewardType, 1);
  CollectRewardManager::Instance()->ShowGrantScreen(GUIName::GUI_OpenChestScreenHandler, dataUI);
}

// Works on the chest that an earlier CollectReward left in chestRewardData and does nothing
// without one. Lines of other kinds, such as card packs or further chests, are passed over.
void RewardChestCollector::CollectRewadData() {
  if (!chestRewardData) return;
  UserDataService& player = *UserDataService::Instance();
  bool coinsGiven = false;
  for (const ChestRewardData& line : chestRewardData->chestRewardDatas) {
    switch (line.RewardType()) {
      case RewardType::Coin:
        // The exchange returns the old flag while setting it, so only the first coin line pays:
        // lines of 100 and 50 coins give 100.
        if (!std::exchange(coinsGiven, true)) player.AddTicket(line.RewardValue(), EnumName(rewardType));
        break;
      case RewardType::Jetpack:
        player.AddBooster(ItemID::JETPACK, line.RewardValue());
        break;
      case RewardType::Sort:
        player.AddBooster(ItemID::SORT, line.RewardValue());
        break;
      case RewardType::Shuffle:
        player.AddBooster(ItemID::SHUFFLE, line.RewardValue());
        break;
      default:
        break;
    }
  }
}

void RewardCardCollector::CollectReward(int, Callback callBack) {
  // Parked in the member because Collectcard takes no arguments; the tier's override takes it out
  // again within the same call.
  CallBack = std::move(callBack);
  Collectcard();
}

template <CardPackTier kTier>
void TierCardCollector<kTier>::Collectcard() {
  if constexpr (kTier == CardPackTier::Tier4) Log("---> call unpack: {}", EnumName(kTier));
  CardPackOpener& opener = *CardPackOpener::Instance();
  // Braced initialisers run in the order written, so the pack is drawn before lastPackJournalEntry
  // is read and the entry is that of this pack. Reordering these fields would break that. The
  // exchange empties CallBack, so no later pack can run it again.
  CardCollectionUnpackScreen::Data shown{.cardPackTier = kTier,
                                         .listCardOpen = opener.OpenCardPack(int(kTier)),
                                         .CallBack = std::exchange(CallBack, nullptr),
                                         .journalEntry = opener.lastPackJournalEntry};
  CollectRewardManager::Instance()->ShowGrantScreen(GUIName::GUI_CardCollectionUnpackScreenHandler, std::move(shown));
}

template class TierCardCollector<CardPackTier::Tier1>;
template class TierCardCollector<CardPackTier::Tier2>;
template class TierCardCollector<CardPackTier::Tier3>;
template class TierCardCollector<CardPackTier::Tier4>;
template class TierCardCollector<CardPackTier::Tier5>;

namespace {

// The fold over the comma runs from left to right, so rewardCollectors keeps the order of the type
// list. Each collector sits on a child object of its own, named after its type.
template <class... Collectors>
void AddCollectors(CollectRewardManager& manager) {
  (manager.rewardCollectors.push_back(
       manager.GetObject().AddChild(std::string(TypeName<Collectors>())).template Add<Collectors>()),
   ...);
}

}  // namespace

CollectRewardManager& CollectRewardManager::Create(World& world) {
  auto& manager = world.Create(std::string(TypeName<CollectRewardManager>())).Add<CollectRewardManager>();
  // A new kind of reward needs its collector in this list; otherwise GetRewardCollector only logs
  // it and nothing is granted.
  AddCollectors<RewardCoinCollector, RewardJetpackCollector, RewardSortCollector, RewardShuffleCollector,
                RewardBattlePassChestSmallCollector, RewardBattlePassChestNormalCollector,
                RewardBattlePassChestBigCollector, RewardBattlePassChestMegaCollector, RewardCardCollectionChestGallery,
                RewardCardCollectionWoldenCard, RewardCardCollectionStoneCard, RewardCardCollectionBronzeCard,
                RewardCardCollectionSilverCard, RewardCardCollectionGoldCard, RewardCardCollectionDiamondCard,
                RewardDailyCopperChestCollector, RewardDailySilverChestCollector, RewardDailyGoldenChestCollector,
                RewardTier1CardCollector, RewardTier2CardCollector, RewardTier3CardCollector, RewardTier4CardCollector,
                RewardTier5CardCollector, RewardCardCollectionChestConceptDailyLife,
                RewardCardCollectionChestConceptAsia, RewardCardCollectionChestConceptSuperHero,
                RewardCardCollectionChestConceptFuture, RewardCardCollectionChestConceptAncient,
                RewardCardCollectionChestConceptTechnology, RewardCardCollectionChestConceptBeach,
                RewardCardCollectionChestConceptSpring>(manager);
  return manager;
}

void CollectRewardManager::InitRewardCollector() {
  for (const Ref<RewardCollector>& collector : rewardCollectors) {
    // try_emplace leaves a key that is already there alone, so running this again from Start after
    // an early lookup changes nothing.
    if (collector) rewardCollectorKeyPairValue.try_emplace(collector->RewardType(), collector);
  }
}

RewardCollector* CollectRewardManager::GetRewardCollector(::RewardType rewardType) {
  // A reward may be granted before Start has run, so the map is filled on first use.
  if (rewardCollectorKeyPairValue.empty()) InitRewardCollector();
  const auto found = rewardCollectorKeyPairValue.find(rewardType);
  if (found == rewardCollectorKeyPairValue.end() || !found->second) {
    Log("[BattlePassCollecRewardManager] Cant not get collector: {}", EnumName(rewardType));
    return nullptr;
  }
  return found->second.Get();
}

void CollectRewardManager::CollectReward(::RewardType rewardType, int amount, Callback callBack) {
  if (RewardCollector* collector = GetRewardCollector(rewardType)) {
    collector->CollectReward(amount, std::move(callBack));
    // What was granted is stored before it is shown, together with whatever the caller marked as claimed.
    UserDataService::Instance()->Save(/*force=*/true);
  }
}

// Goes through the queue even when no screen is open, so that a new grant cannot overtake one that
// is waiting.
void CollectRewardManager::ShowGrantScreen(int screen, GUIParameter parameter) {
  waitingScreens_.push_back({screen, std::move(parameter)});
  ShowNextGrantScreen();
}

// Opens at most one screen a call. Update repeats it every frame, so a screen held back by the
// checks below is tried again without anyone asking.
void CollectRewardManager::ShowNextGrantScreen() {
  if (waitingScreens_.empty()) return;
  const GUIManagerBase& screens = *GUIManagerBase::Instance();
  // Not while the scene changes: closing every screen then would take the chest or pack away again at once.
  if (screens.IsOpen(GUIName::GUI_Transition_ScreenHandler)) return;
  // One that is closing makes way, as a queued popup does.
  if (screens.IsOpen(GUIName::GUI_OpenChestScreenHandler) ||
      screens.IsOpen(GUIName::GUI_CardCollectionUnpackScreenHandler))
    return;
  // Taken off the queue before ShowGUI, so that a call back into this method during opening cannot
  // show the same entry twice.
  WaitingScreen next = std::move(waitingScreens_.front());
  waitingScreens_.pop_front();
  GUIManagerBase::Instance()->ShowGUI(next.screen, next.parameter);
}
