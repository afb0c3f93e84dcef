#include "drive/driver.h"
#include "engine/ports/key_value_store.h"
#include "game/player/user_data_service.h"
#include "support/world_test.h"

TEST(StorageTest, CountsStopAtTheirEndsAndAnEmptiedItemGoes) {
  Storage storage;
  storage.AddItemByID(ItemID::TICKET, std::numeric_limits<int>::max());
  storage.AddItemByID(ItemID::TICKET, 5);
  EXPECT_EQ(storage.GetItemCountByID(ItemID::TICKET), std::numeric_limits<int>::max());
  storage.AddItemByID(ItemID::SORT, 2);
  storage.UseItemByID(ItemID::SORT, 2);
  EXPECT_EQ(storage.GetItemCountByID(ItemID::SORT), 0);
  EXPECT_EQ(storage.ListItems.size(), 1u);
  storage.UseItemByID(ItemID::SHUFFLE, 1);
  EXPECT_EQ(storage.ListItems.size(), 1u);
}

TEST(UserDataTest, AnUnreadableRecordIsKeptAsideAndTheGameStartsAfresh) {
  TempFolder data;
  Driver game({.game = {.dataDir = data.Path()}, .prepare = [](Platform& platform) {
                 platform.store->Set("USER_DATA_PREF", std::string("{\"CurrentLevel\": \"twelve"));
               }});
  game.WaitFor([&] { return UserDataService::Instance()->IsInited(); }, 10);
  EXPECT_TRUE(UserDataService::Instance()->IsNewUser());
  EXPECT_EQ(UserDataService::Instance()->CurrentLevel(), 1);
  EXPECT_EQ(game.GetWorld().platform.store->Get("USER_DATA_PREF_CORRUPT"),
            KeyValueStore::Value(std::string("{\"CurrentLevel\": \"twelve")));
}

TEST(UserDataTest, AStoredRecordWithoutSomeMembersKeepsTheirDefaults) {
  TempFolder data;
  Driver game({.game = {.dataDir = data.Path()}, .prepare = [](Platform& platform) {
                 platform.store->Set("USER_DATA_PREF", std::string(R"({"CurrentLevel": 4, "CurrentFakeLevel": 4})"));
               }});
  game.WaitFor([&] { return UserDataService::Instance()->IsInited(); }, 10);
  const UserDataService& player = *UserDataService::Instance();
  EXPECT_FALSE(player.IsNewUser());
  EXPECT_EQ(player.CurrentFakeLevel(), 4);
  EXPECT_EQ(player.CountOpenPackTier4(), 0);
  EXPECT_EQ(player.CurrentRewardOrder(), 1);
}

TEST(UserDataTest, ChangesAreWrittenWithinFiveSecondsOnceAndAtOnceOnAPause) {
  TempFolder data;
  Driver game({.game = {.dataDir = data.Path()}});
  game.WaitFor([&] { return game.GetWorld().SceneName() == "GamePlay"; }, 15);
  int writes = 0;
  struct Counter : Tracked {
  } counter;
  game.GetWorld().OnLog.Add(&counter,
                            [&writes](const std::string& line) { writes += line.starts_with("-----> save! "); });
  const auto stored = [&] { return std::get<std::string>(*game.GetWorld().platform.store->Get("USER_DATA_PREF")); };

  UserDataService& player = *UserDataService::Instance();
  player.AddTicket(5, "test");
  player.AddTicket(7, "test");
  game.Wait(5.5f);
  EXPECT_EQ(writes, 1);
  EXPECT_NE(stored().find("\"Count\":12"), std::string::npos);

  player.AddTicket(1, "test");
  game.GetWorld().OnPause(true);
  EXPECT_EQ(writes, 2);
  EXPECT_NE(stored().find("\"Count\":13"), std::string::npos);
}
