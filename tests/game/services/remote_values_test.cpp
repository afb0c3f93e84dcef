// The remote values, fetched from a server on this machine while the whole game starts.
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/ports/files.h"
#include "framework/services/firebase_manager.h"
#include "framework/storage/player_prefs_helper.h"
#include "game/flow/game_service.h"
#include "support/loopback_server.h"

using namespace engine;

namespace {

// The two answers differ in the branch that holds the entry for version 1.0: ForceUpdate here,
// NotifyUpdate below. The second also carries a capping of 45, which differs from the default of
// 30, so a test can see that it was taken over.
constexpr const char* kForced = R"({"UpdateVersion":{"ForceUpdate":{"configs":[{"version":"1.0","value":true}]}}})";
constexpr const char* kSuggested =
    R"({"AB_inter_capping":45,"UpdateVersion":{"NotifyUpdate":{"configs":[{"version":"1.0","value":true}]}}})";

class RemoteValuesTest : public testing::Test {
 protected:
  // The server calls this while the test may be changing the reply through Serve, so both take the
  // lock. The reply is copied out before the lock is released.
  LoopbackServer::Reply Answer(const std::string&) {
    std::lock_guard lock(mutex);
    return reply;
  }
  void Serve(LoopbackServer::Reply next) {
    std::lock_guard lock(mutex);
    reply = std::move(next);
  }
  // Starts the game with the remote address pointing at the server.
  void Start() {
    // The address is written into services.json by the prepare step, before the game reads it. The
    // doubled braces are how fmt writes single ones, so the file holds one JSON object with the
    // server's URL in it.
    driver.emplace(DriveOptions{.game = {.dataDir = folder.Path()}, .prepare = [this](Platform& platform) {
                                  platform.files->WriteData(
                                      "services.json",
                                      fmt::format(R"({{"remoteConfigUrl": "{}"}})", server.Url("/remote")));
                                }});
  }
  // A new player goes into the first level, anyone else home.
  bool StartsUp(float seconds = 20) {
    return driver->WaitFor(
        [this] { return driver->GetWorld().SceneName() == "GamePlay" || driver->IsShown("Main_Screen"); }, seconds);
  }
  const FirebaseConfig& Values() { return *GameService::Instance()->FirebaseRemoteConfig; }

  // The order of these members matters. The server's callback uses the mutex and the reply, so
  // both are built before it and destroyed after it, and the driver, declared last, ends the game
  // while its folder and server still exist.
  std::mutex mutex;
  LoopbackServer::Reply reply;
  LoopbackServer server{[this](const std::string& path) { return Answer(path); }};
  TempFolder folder;
  std::optional<Driver> driver;
};

TEST_F(RemoteValuesTest, AForcedUpdateStopsStartUpForGood) {
  Serve({.body = kForced});
  Start();
  driver->Until("MessagePopup");
  EXPECT_TRUE(driver->Shows("NEW UPDATE"));
  driver->Press("MessagePopup.OnCloseClicked");
  // Closing the message must not let the player through: eight seconds later the loading screen is
  // still up.
  EXPECT_FALSE(StartsUp(8));
  EXPECT_TRUE(driver->IsShown("LoadingGame_Screen"));
}

TEST_F(RemoteValuesTest, ASuggestedUpdateLetsThePlayerGoOnAndItsValuesHold) {
  Serve({.body = kSuggested});
  Start();
  driver->Until("MessagePopup");
  EXPECT_TRUE(driver->Shows("UPDATE"));
  driver->Press("MessagePopup.OnCloseClicked");
  EXPECT_TRUE(StartsUp());
  EXPECT_EQ(Values().AB_inter_capping, 45);
  // One path in the list means that the values were fetched once during the whole start.
  EXPECT_THAT(server.Paths(), testing::ElementsAre("/remote"));
}

TEST_F(RemoteValuesTest, AServerThatFailsLosesNothingAndStartUpGoesOn) {
  Serve({.body = R"({"AB_inter_capping":45,"AB_inter_start_level":7})"});
  Start();
  ASSERT_TRUE(StartsUp());
  // Makes sure that the good values have arrived, as otherwise the loop would have nothing to
  // lose.
  ASSERT_EQ(Values().AB_inter_start_level, 7);
  // Each restart meets another kind of failure: an error status, a body that is no JSON, an answer
  // that is rubbish, and a server that does not answer. The values 45 and 7 have to come from what
  // the first start kept.
  for (const LoopbackServer::Reply& bad :
       {LoopbackServer::Reply{.status = 500, .body = "{}"}, LoopbackServer::Reply{.body = "{not json"},
        LoopbackServer::Reply{.rubbish = true}, LoopbackServer::Reply{.hang = true}}) {
    Serve(bad);
    driver->Restart();
    // The hanging server uses up the whole time allowed for the fetch, so the limit is that time
    // plus ten seconds for the start itself.
    ASSERT_TRUE(StartsUp(GameService::kRemoteConfigWait + 10));
    EXPECT_EQ(Values().AB_inter_capping, 45);
    EXPECT_EQ(Values().AB_inter_start_level, 7);
  }
}

TEST_F(RemoteValuesTest, WithoutAnAddressNoConnectionIsMade) {
  driver.emplace(DriveOptions{.game = {.dataDir = folder.Path()}});
  EXPECT_TRUE(StartsUp(5));
  EXPECT_TRUE(server.Paths().empty());
  // With nothing fetched the built-in value of 30 holds.
  EXPECT_EQ(Values().AB_inter_capping, 30);
}

TEST(RemoteConfigJson, KeysAreEscapedAndAccountKeysStayOutOfTheLog) {
  const std::string json = FirebaseManager::GetRemoteConfigJson(R"({"a\"b":1,"AdsMaxData":{"Key":"secret"}})");
  EXPECT_EQ(json, R"({"a\"b":1,"AdsMaxData":{"Key":"secret"}})");
  // Only the copy meant for the log is masked; the JSON handed to the game above still holds the
  // key.
  EXPECT_EQ(FirebaseManager::MaskedForLog(json), R"({"a\"b":1,"AdsMaxData":{"Key":"***"}})");
  // An object with no entries gives an empty string, while JSON that is not an object is refused
  // with an exception.
  EXPECT_EQ(FirebaseManager::GetRemoteConfigJson("{}"), "");
  EXPECT_ANY_THROW(FirebaseManager::GetRemoteConfigJson("[1]"));
}

}  // namespace
