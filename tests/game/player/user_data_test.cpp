/*
 * Checks the player's record in memory and on disk: how items are counted, when changes are saved,
 * and what is left of a record that reads only in part or not at all. Apart from the storage test,
 * each one starts a whole game through Driver on a temporary folder and waits until it has come
 * far enough. A damaged record has to be in the store before the game starts, put there by the
 * prepare hook or written straight into the database file. Whatever could not be read in full is
 * looked up afterwards under the key for rescued copies.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/ports/key_value_store.h"
#include "game/player/user_data_service.h"
#include "platform/sqlite/database.h"
#include "support/world_test.h"

using namespace engine;

TEST(StorageTest, CountsStopAtTheirEndsAndAnEmptiedItemGoes) {
  Storage storage;
  // Starts at the largest int, so adding 5 has to stop there instead of overflowing. The ticket
  // entry is then the one item left: SORT goes when its count reaches 0, and using an absent
  // SHUFFLE must not create an entry.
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
  // A record was found, so the player is not new, even though most members were missing and took
  // their defaults, which are not all 0.
  EXPECT_FALSE(player.IsNewUser());
  EXPECT_EQ(player.CurrentFakeLevel(), 4);
  EXPECT_EQ(player.CountOpenPackTier4(), 0);
  EXPECT_EQ(player.CurrentRewardOrder(), 1);
}

TEST(UserDataTest, ChangesAreWrittenWithinFiveSecondsOnceAndAtOnceOnAPause) {
  TempFolder data;
  Driver game({.game = {.dataDir = data.Path()}});
  // Start-up saves the record too, so counting begins only once play is on.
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
  // The two additions, 5 and 7, share a single write that holds their sum of 12. The pause further
  // down writes 13 at once, without any waiting.
  EXPECT_EQ(writes, 1);
  EXPECT_NE(stored().find("\"Count\":12"), std::string::npos);

  player.AddTicket(1, "test");
  game.GetWorld().OnPause(true);
  EXPECT_EQ(writes, 2);
  EXPECT_NE(stored().find("\"Count\":13"), std::string::npos);
}

namespace {

// A record as another program, an older copy of the game or a damaged disk may have left it in the store.
struct DamagedRecord {
  std::string name;
  // Bound as it is; with `asBytes` it is stored as a blob.
  engine::KeyValueStore::Value stored;
  bool asBytes = false;
  // What the game then plays with; level 1 is a new player's.
  int level = 1;
  int fakeLevel = 1;
  int coins = 0;
  std::vector<std::string> purchases;
  // The whole text is kept aside.
  bool keptAside = true;
};

// Writes the rows behind the game's back, so it has to run before a Driver opens the folder, and
// once per folder because it creates the table. The value column has no declared type, so SQLite
// keeps text, blob or integer just as it was bound.
void StoreRaw(const std::string& folder, const std::vector<std::pair<std::string, DamagedRecord>>& rows) {
  platform::Database database(folder + "/prefs.db", platform::Database::Mode::ReadWrite);
  database.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
  for (const auto& [key, row] : rows) {
    database.Run(row.asBytes ? "INSERT INTO prefs VALUES(?, CAST(? AS BLOB))" : "INSERT INTO prefs VALUES(?, ?)",
                 {key, row.stored});
  }
}

// A number is kept aside as its digits, so 12345 is expected back as the text "12345".
std::string AsText(const engine::KeyValueStore::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return std::to_string(std::get<std::int64_t>(value));
}

}  // namespace

TEST(UserDataTest, ADamagedRecordKeepsWhatReadsAndTheWholeTextIsKeptAside) {
  using Text = std::string;
  // Members are judged one by one. In the level in quotes, CurrentLevel is text and falls back to
  // 1, while CurrentFakeLevel still reads 12. In lists only the bad item goes: the entry with the
  // ID "1" is dropped and the one with the ID 1 keeps its 40 coins. A cut text is no JSON, so
  // nothing is taken from it, not even the complete level 8. Valid JSON in a blob reads in full
  // and leaves no copy.
  const std::vector<DamagedRecord> table = {
      {.name = "a name that is a number",
       .stored = Text(
           R"({"CurrentLevel":7,"CurrentFakeLevel":7,"PlayerName":12,"MyStorage":{"ListItems":[{"ID":1,"Count":300}]}})"),
       .level = 7,
       .fakeLevel = 7,
       .coins = 300},
      {.name = "a level in quotes",
       .stored =
           Text(R"({"CurrentLevel":"12","CurrentFakeLevel":12,"MyStorage":{"ListItems":[{"ID":1,"Count":300}]}})"),
       .level = 1,
       .fakeLevel = 12,
       .coins = 300},
      {.name = "a byte that is not UTF-8",
       .stored = Text("{\"CurrentLevel\":9,\"CurrentFakeLevel\":9,\"PlayerName\":\"Mi\xff"
                      "a\"}"),
       .level = 9,
       .fakeLevel = 9},
      {.name = "a list with an item of another kind",
       .stored = Text(R"({"CurrentLevel":4,"CurrentFakeLevel":4,"ListIAPPurchared":["tobrelapp.noads",5]})"),
       .level = 4,
       .fakeLevel = 4,
       .purchases = {"tobrelapp.noads"}},
      {.name = "a nested record of another kind",
       .stored = Text(
           R"({"CurrentLevel":6,"CurrentFakeLevel":6,"CityProgression":3,"MyStorage":{"ListItems":[{"ID":"1","Count":9},{"ID":1,"Count":40}]}})"),
       .level = 6,
       .fakeLevel = 6,
       .coins = 40},
      {.name = "a record stored as a blob",
       .stored = Text(R"({"CurrentLevel":5,"CurrentFakeLevel":5})"),
       .asBytes = true,
       .level = 5,
       .fakeLevel = 5,
       .keptAside = false},
      {.name = "bytes stored as a blob", .stored = Text("\x01\x02garbage"), .asBytes = true},
      {.name = "a number", .stored = std::int64_t(12345)},
      {.name = "a cut text", .stored = Text(R"({"CurrentLevel":8,"CurrentFak)")},
  };
  for (const DamagedRecord& damaged : table) {
    SCOPED_TRACE(damaged.name);
    TempFolder data;
    StoreRaw(data.Path(), {{"USER_DATA_PREF", damaged}});
    {
      // Lives in its own block so that this game has ended before the second one opens the same
      // folder.
      Driver game({.game = {.dataDir = data.Path()}});
      // Start-up has ended, and saved the record, once a scene of play or the city is on.
      ASSERT_TRUE(game.WaitFor([&] { return game.GetWorld().SceneName() != "Initial"; }, 30));
      const UserDataService& player = *UserDataService::Instance();
      EXPECT_EQ(player.CurrentLevel(), damaged.level);
      EXPECT_EQ(player.CurrentFakeLevel(), damaged.fakeLevel);
      EXPECT_EQ(player.Ticket_count(), damaged.coins);
      EXPECT_EQ(player.UserData().ListIAPPurchared, damaged.purchases);
      EXPECT_EQ(player.IsNewUser(), damaged.level == 1 && damaged.fakeLevel == 1);
    }
    // What the game stored on its way, read from the file as the next start reads it.
    Driver again({.game = {.dataDir = data.Path()}});
    again.WaitFor([&] { return UserDataService::Instance()->IsInited(); }, 10);
    const KeyValueStore& store = *again.GetWorld().platform.store;
    EXPECT_EQ(UserDataService::Instance()->CurrentFakeLevel(), damaged.fakeLevel);
    if (damaged.keptAside) {
      EXPECT_EQ(store.Get("USER_DATA_PREF_CORRUPT"), KeyValueStore::Value(AsText(damaged.stored)));
    } else {
      EXPECT_FALSE(store.Get("USER_DATA_PREF_CORRUPT"));
    }
    // The first start saved a readable record in place of the damaged one, so the second start has
    // nothing more to put aside.
    EXPECT_FALSE(store.Get("USER_DATA_PREF_CORRUPT_2"));
  }
}

TEST(UserDataTest, ARescuedCopyIsNeverReplacedByALaterOne) {
  TempFolder data;
  const std::string first = R"({"CurrentLevel": "one")";
  const std::string second = R"({"CurrentLevel":3,"CurrentFakeLevel":"three"})";
  // The first key is already taken by an older rescue. The new record is damaged as well, because
  // its CurrentFakeLevel is text, so its copy has to go under the key ending in _2 while its level
  // 3 is still used.
  StoreRaw(data.Path(), {{"USER_DATA_PREF_CORRUPT", {.stored = first}}, {"USER_DATA_PREF", {.stored = second}}});
  Driver game({.game = {.dataDir = data.Path()}});
  game.WaitFor([&] { return UserDataService::Instance()->IsInited(); }, 10);
  EXPECT_EQ(UserDataService::Instance()->CurrentLevel(), 3);
  const KeyValueStore& store = *game.GetWorld().platform.store;
  EXPECT_EQ(store.Get("USER_DATA_PREF_CORRUPT"), KeyValueStore::Value(first));
  EXPECT_EQ(store.Get("USER_DATA_PREF_CORRUPT_2"), KeyValueStore::Value(second));
}
