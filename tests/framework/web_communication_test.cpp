/*
 * Saves pairs and a user record through the component, loads them back with its routine, and
 * checks the fallbacks for values that are missing or unreadable.
 */
#include "framework/storage/web_communication.h"

#include "engine/ports/key_value_store.h"
#include "support/world_test.h"

using WebStoreTest = WorldTest;

TEST_F(WebStoreTest, KeepsItsPairsAndRecordInTwoTextsOfTheStore) {
  auto& web = world.Create("Web").Add<WebCommunication>();
  web.SetPlayerPrefInt("coins", 12);
  web.SetPlayerPrefString("name", "Tom");
  web.AddPlayerPref("broken", "12x");
  web.SetUserData("{\"CurrentLevel\":3}");
  web.SaveAllData();

  // Loading starts from nothing and takes what the host kept.
  web.StartRoutine(web.LoadData());
  Frames(1);
  EXPECT_TRUE(web.IsLoadDataCompleted());
  EXPECT_EQ(web.GetPlayerPrefInt("coins"), 12);
  // The text 12x is refused as a whole rather than read as 12, so the caller's default of 7 comes
  // back.
  EXPECT_EQ(web.GetPlayerPrefInt("broken", 7), 7);
  EXPECT_EQ(web.GetPlayerPrefString("missing", "none"), "none");
  EXPECT_EQ(web.GetUserData(), "{\"CurrentLevel\":3}");
  web.DeletePlayerPrefKey("coins");
  EXPECT_FALSE(web.HasPlayerPrefKey("coins"));

  web.ClearAllData();
  EXPECT_EQ(world.platform.store->Get(WebCommunication::kUserDataKey), std::nullopt);
}
