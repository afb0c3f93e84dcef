/*
 * Tests the SQLite key-value store through its file: failed saves, damage, double opening and an
 * older table layout. Set changes the value in memory and Save writes it, so a test saves before
 * it reopens the folder. A folder takes one store at a time, which is why stores stand in inner
 * scopes that close them before the next one opens.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "drive/temp_folder.h"
#include "platform/sqlite/sqlite_store.h"

namespace fs = std::filesystem;
using platform::SqliteStore;

namespace {

// Opens a store just for this read, so the value comes from disk. No other store may be open on
// the folder at the time.
std::optional<engine::KeyValueStore::Value> Reopened(const std::string& folder, std::string_view key) {
  return SqliteStore(folder).Get(key);
}

}  // namespace

TEST(Store, AFailedSaveKeepsTheLastGoodOneAndTheNextSaveTriesAgain) {
  TempFolder folder;
  {
    SqliteStore store(folder.Path());
    store.Set("coins", 1);
    ASSERT_TRUE(store.Save());
  }
  SqliteStore store(folder.Path());
  // The journal's files cannot be made, as a full disk or a read-only folder would have it.
  for (const char* companion : {"-wal", "-shm"}) fs::create_directory(folder.Path() + "/prefs.db" + companion);
  store.Set("coins", 2);
  EXPECT_FALSE(store.Save());
  // The failed save keeps the new value in memory, so the save below can write it without another
  // Set.
  EXPECT_EQ(store.Get("coins"), engine::KeyValueStore::Value(2));
  for (const char* companion : {"-wal", "-shm"}) fs::remove(folder.Path() + "/prefs.db" + companion);
  EXPECT_TRUE(fs::exists(folder.Path() + "/prefs.db"));

  EXPECT_TRUE(store.Save());
}

TEST(Store, ADamagedFileIsSetAsideAndANewOneStarts) {
  TempFolder folder;
  // This is no SQLite header, so the file cannot be opened as a database. Its size is compared
  // later to see that it was moved whole.
  std::ofstream(folder.Path() + "/prefs.db") << std::string(4096, 'x');
  {
    SqliteStore store(folder.Path());
    EXPECT_EQ(store.Get("coins"), std::nullopt);
    store.Set("coins", 5);
    EXPECT_TRUE(store.Save());
  }
  EXPECT_TRUE(fs::exists(folder.Path() + "/prefs.db.damaged-1"));
  EXPECT_EQ(fs::file_size(folder.Path() + "/prefs.db.damaged-1"), 4096u);
  EXPECT_EQ(Reopened(folder.Path(), "coins"), engine::KeyValueStore::Value(5));
}

TEST(Store, ASecondStoreOnTheFolderIsRefused) {
  TempFolder folder;
  SqliteStore first(folder.Path());
  EXPECT_ANY_THROW(SqliteStore second(folder.Path()));
}

TEST(Store, ATableMadeWithoutAPrimaryKeyKeepsOneRowAKey) {
  TempFolder folder;
  {
    platform::Database made(folder.Path() + "/prefs.db", platform::Database::Mode::ReadWrite);
    made.Run("CREATE TABLE prefs(key TEXT, value)");
    made.Run("INSERT INTO prefs VALUES('coins', 1)");
  }
  {
    SqliteStore store(folder.Path());
    EXPECT_EQ(store.Get("coins"), engine::KeyValueStore::Value(1));
    // Without a primary key the table itself does not stop duplicates. Saves that merely inserted
    // would leave four rows, with the values 1 to 4, instead of one row holding 4.
    for (int coins = 2; coins <= 4; ++coins) {
      store.Set("coins", coins);
      ASSERT_TRUE(store.Save());
    }
  }
  platform::Database file(folder.Path() + "/prefs.db", platform::Database::Mode::ReadWrite);
  std::vector<platform::Database::Row> rows;
  file.Run("SELECT key, value FROM prefs", {}, [&rows](platform::Database::Row row) { rows.push_back(row); });
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][1], engine::KeyValueStore::Value(4));
}
