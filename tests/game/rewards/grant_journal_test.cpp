// The journal of grants decided and not yet paid: what an earlier run left in it is paid once, at home.
#include "game/rewards/grant_journal.h"

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/journeys.h"
#include "drive/temp_folder.h"
#include "engine/ports/key_value_store.h"
#include "game/player/user_data_service.h"
#include "game/rewards/collect_reward_manager.h"

using namespace engine;

namespace {

UserDataService& Player() { return *UserDataService::Instance(); }

// A player at level 5 whose last run was killed with three grants waiting: 120 coins whose flight had not landed, a
// silver chest that had paid its first line (300 coins) and a tier 2 pack whose cards were stored but whose
// duplicates had not yet paid their 7 proxy cards.
constexpr const char* kLeftovers = R"({"NextId": 4, "Grants": [
  {"Id": 1, "RewardType": 1, "Amount": 120, "Paid": 0},
  {"Id": 2, "RewardType": 112, "Amount": 1, "Paid": 1},
  {"Id": 3, "RewardType": 201, "Amount": 7, "Paid": 1}]})";

class GrantJournalTest : public testing::Test {
 protected:
  void Launch(const char* journal) {
    game.emplace(DriveOptions{
        .game = {.dataDir = data.Path(), .offline = true}, .prepare = [journal](Platform& platform) {
          platform.store->Set(UserDataService::USER_DATA_PREF, std::string(R"({"CurrentLevel": 5, "CurrentFakeLevel": 5,
        "TotalProxyCard": 2})"));
          if (journal) platform.store->Set(GrantJournal::PENDING_GRANTS_PREF, std::string(journal));
        }});
    ASSERT_TRUE(game->WaitFor([] { return UserDataService::Instance()->IsInited(); }, 10));
  }
  bool Stored(const char* key) const { return game->GetWorld().platform.store->Get(key).has_value(); }

  TempFolder data;
  std::optional<Driver> game;
};

TEST_F(GrantJournalTest, WhatTheLastRunLeftIsPaidOnceAtHome) {
  Launch(kLeftovers);
  game->Until("Main_Screen", 30);
  game->Wait(6);
  // The chest's first line is not paid again; its jetpack, sort and shuffle are.
  EXPECT_EQ(Player().Ticket_count(), 120 + 300 - 300);
  EXPECT_EQ(Player().GetBoosterCount(ItemID::JETPACK), 1);
  EXPECT_EQ(Player().GetBoosterCount(ItemID::SORT), 1);
  EXPECT_EQ(Player().GetBoosterCount(ItemID::SHUFFLE), 1);
  EXPECT_EQ(Player().TotalProxyCard(), 2 + 7);
  EXPECT_TRUE(GrantJournal::Instance()->Entries().empty());
  EXPECT_FALSE(Stored(GrantJournal::PENDING_GRANTS_PREF));

  const std::string paid = Player().UserData().ToJSonString();
  game->Restart();
  game->Until("Main_Screen", 30);
  game->Wait(6);
  EXPECT_EQ(Player().UserData().ToJSonString(), paid);
}

TEST_F(GrantJournalTest, AChestIsStoredWithItsClaimAndLeavesTheJournalWithItsLastLine) {
  Launch(nullptr);
  GoHome(*game, 30);
  CollectRewardManager::Instance()->CollectReward(RewardType::DailyCopperChest, 1);
  // Stored with the claim: a kill now would pay the chest at the next start.
  ASSERT_EQ(GrantJournal::Instance()->Entries().size(), 1u);
  EXPECT_TRUE(Stored(GrantJournal::PENDING_GRANTS_PREF));
  ASSERT_TRUE(game->WaitFor([] { return GrantJournal::Instance()->Entries().empty(); }, 10));
  EXPECT_EQ(Player().Ticket_count(), 150);
  EXPECT_EQ(Player().GetBoosterCount(ItemID::SORT), 1);
}

TEST_F(GrantJournalTest, AGrantWhoseScreenWentIsPaidAtTheNextVisitHomeAndOnlyThen) {
  Launch(nullptr);
  GoHome(*game, 30);
  GrantJournal& journal = *GrantJournal::Instance();
  const int kept = journal.Add(RewardType::Coin, 70);
  const int gone = journal.Add(RewardType::Coin, 30);
  journal.Release(gone);
  EXPECT_EQ(Player().Ticket_count(), 0);
  journal.PayLeftovers();
  EXPECT_EQ(Player().Ticket_count(), 30);
  journal.PayLeftovers();
  EXPECT_EQ(Player().Ticket_count(), 30);
  ASSERT_EQ(journal.Entries().size(), 1u);
  EXPECT_EQ(journal.Entries()[0].Id, kept);
}

TEST_F(GrantJournalTest, ADamagedJournalPaysNothingAndNeverHandsOutANumberInUse) {
  const std::pair<const char*, int> cases[] = {
      {"not json", 1},
      {R"({"NextId": -5, "Grants": [{"Id": 9, "RewardType": 0, "Amount": 3}]})", 10},
  };
  for (const auto& [journal, firstFree] : cases) {
    Launch(journal);
    game->Until("Main_Screen", 30);
    game->Wait(2);
    EXPECT_EQ(Player().Ticket_count(), 0) << journal;
    EXPECT_EQ(GrantJournal::Instance()->Add(RewardType::Coin, 1), firstFree) << journal;
    game.reset();
  }
}

}  // namespace
