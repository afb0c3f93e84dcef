// Adverts and analytics in the whole game: the interstitial's capping at the end of a level, a rewarded advert
// watched, closed early and asked for offline, and the events that one won level sends.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "drive/journeys.h"
#include "framework/screens/gui_manager.h"
#include "framework/services/ads_manager.h"
#include "framework/services/firebase_config.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/screens/screen_templates.h"
#include "game/services/advert_card.h"
#include "support/puzzle_test.h"

using namespace engine;

namespace {

using AdvertCappingTest = PuzzleTest;

bool AdvertShown(World& world) { return world.FindFirst<Advert>() != nullptr; }

// Changes a copy of the remote settings and puts it in place of the current ones, so whoever holds
// the old object sees no change. The game must have been started, since the settings hang on its
// service.
void SetCapping(int seconds, int startLevel) {
  auto remote = std::make_shared<FirebaseConfig>(*GameService::Instance()->FirebaseRemoteConfig);
  remote->AB_inter_capping = seconds;
  remote->AB_inter_start_level = startLevel;
  GameService::Instance()->FirebaseRemoteConfig = remote;
}

TEST_F(AdvertCappingTest, AnInterstitialFollowsALevelOnlyPastTheStartLevelAndTheCapping) {
  // The win advances the level before the test: from level 2 the player stands at 3, not past it.
  struct Case {
    int level;
    bool instantWin;
    bool expected;
  };
  // With a capping of 30 seconds, a quick win at level 5 comes too early for an advert. The
  // instant win's 100 extra seconds pass the capping, but from level 2 the start level of 3 still
  // holds the advert back.
  for (const Case& c : {Case{5, false, false}, Case{5, true, true}, Case{2, true, false}}) {
    SCOPED_TRACE(fmt::format("level {}, instant win {}", c.level, c.instantWin));
    Start({.cars = "R4", .lines = {"RRRR"}, .level = c.level});
    SetCapping(30, 3);
    bool seen = false;
    if (c.instantWin) {
      // The overlay's instant win adds 100 seconds to the cooldown.
      Level().Win();
    } else {
      SendCar(0);
    }
    ASSERT_TRUE(RunUntil([&] {
      // Remembers the advert once it has been seen. The wait ends at whichever comes first, the
      // advert or the result screen.
      seen = seen || AdvertShown(app->GetWorld());
      return GUIManagerBase::instance()->IsShowed(GUIName::GUI_ResultScreenHandler) || seen;
    }));
    EXPECT_EQ(seen, c.expected);
    if (seen) {
      // The card can be closed only after its waiting time; the 0.1 steps just past it.
      Pass(Advert::kInterstitialCloseSeconds + 0.1f);
      app->GetWorld().FindFirst<Advert>()->Close();
      ASSERT_TRUE(RunUntil([] { return GUIManagerBase::instance()->IsShowed(GUIName::GUI_ResultScreenHandler); }));
      // The counter counts up from the last advert, so a value below one second shows that this
      // advert reset it.
      EXPECT_LT(AdsManager::Instance()->CooldownIntervalAds, 1.f);
    }
  }
}

TEST_F(AdvertCappingTest, OneWonLevelSendsItsEventsInOrder) {
  Start({.cars = "R4", .lines = {"RRRR"}, .level = 2});
  SendCar(0);
  ASSERT_TRUE(RunUntil([] { return GUIManagerBase::instance()->IsShowed(GUIName::GUI_ResultScreenHandler); }));
  std::ifstream file(std::filesystem::path(data.Path()) / "analytics.jsonl");
  std::vector<std::string> backend;
  for (std::string line; std::getline(file, line);) {
    const auto event = nlohmann::json::parse(line);
    if (event["sink"] != "backend") continue;
    // Property lines carry no name. The key is tested first because reading a missing key from a
    // const json object is undefined.
    backend.push_back(event.contains("property") ? "property " + event["property"].get<std::string>()
                                                 : event["name"].get<std::string>());
  }
  const std::vector<std::string> expected = {"level_2_start_d0", "level_2_start", "level_start",  "level_2_win_d0",
                                             "level_2_win",      "level_win",     "first_winrate"};
  auto at = backend.begin();
  // Each search begins where the last one ended, so other events may lie between but the order
  // must hold. It begins on the match itself, not after it, so a name listed twice would be
  // satisfied by one event; the names here are distinct.
  for (const std::string& name : expected) {
    at = std::find(at, backend.end(), name);
    ASSERT_NE(at, backend.end()) << name << " missing or out of order in " << testing::PrintToString(backend);
  }
  EXPECT_THAT(backend, testing::Contains("property level_reach"));
}

// The player asks for the doubling advert and then, within its second of delay, takes the plain claim.
TEST_F(AdvertCappingTest, APlainClaimAfterTheDoublingCancelsItsAdvert) {
  Start({.cars = "R4", .lines = {"RRRR"}});
  SendCar(0);
  ASSERT_TRUE(RunUntil([] { return GUIManagerBase::instance()->IsShowed(GUIName::GUI_ResultScreenHandler); }));
  // Both numbers are read before the claims, which change the balance and leave the level's scene.
  const int before = UserDataService::Instance()->Ticket_count();
  const int earned = Level().CointCount();
  Press("ResultScreen.OnClaimX2Clicked");
  Press("ResultScreen.OnClaimClicked");
  bool advertSeen = false;
  ASSERT_TRUE(RunUntil([&] {
    advertSeen = advertSeen || AdvertShown(app->GetWorld());
    return World::Current().SceneName() == "CityBuilding" &&
           !GUIManagerBase::instance()->IsOpen(GUIName::GUI_Transition_ScreenHandler);
  }));
  // The advert was asked for with a delay, so the test keeps watching for 300 frames after the
  // scene has changed.
  for (int frame = 0; frame < 300; ++frame) {
    Frame();
    advertSeen = advertSeen || AdvertShown(app->GetWorld());
  }
  EXPECT_FALSE(advertSeen);
  // The exact sum shows that the plain reward was paid once and no doubled one was added.
  EXPECT_EQ(UserDataService::Instance()->Ticket_count(), before + earned);
}

// Drives the whole game to the home screen, from which the result screen can be opened without
// playing a level. The offline flag has to be known before the driver is built, hence the
// constructor argument.
class RewardedAdvertTest : public testing::Test {
 protected:
  explicit RewardedAdvertTest(bool offline = false) : driver(DriveOptions{.game = {.offline = offline}}) {
    driver.WaitFor([this] { return driver.GetWorld().SceneName() == "GamePlay"; });
    driver.Wait(1);
    GameService::Instance()->ShowHome();
    GoHome(driver);
    driver.Wait(3);
  }
  // Shows the result screen as if level 4 had been won and waits up to three seconds for its claim
  // button, since a press before that would come too early.
  ResultScreen& OpenResult() {
    GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_ResultScreenHandler, ResultScreen::Data{.LevelPassed = 4});
    driver.Until("ResultScreen");
    ResultScreen& result = *GUIManagerBase::Instance()->GetGUI<ResultScreen>(GUIName::GUI_ResultScreenHandler);
    EXPECT_TRUE(driver.WaitFor([&] { return result.GoupButtonClaim->ActiveSelf(); }, 3));
    return result;
  }
  static int Coins() { return UserDataService::Instance()->Ticket_count(); }

  Driver driver;
};

TEST_F(RewardedAdvertTest, AWatchedAdvertMultipliesTheRewardAndOneClosedEarlyDoesNot) {
  const int before = Coins();
  OpenResult();
  driver.Press("ResultScreen.OnClaimX2Clicked");
  driver.PressWhenReady("Advert.Close", 5);
  // Waits past the moment at which the reward would have been earned, so a card that went on
  // counting after it was closed would be caught.
  driver.Wait(Advert::kRewardSeconds + 2);
  EXPECT_FALSE(driver.CanPress("Advert.Close")) << "a closed card stays closed";
  EXPECT_EQ(Coins(), before) << "closed early, the advert pays nothing";
  EXPECT_TRUE(driver.IsShown("ResultScreen"));
  // Clears the first result screen, so that the second half starts with a new one.
  GUIManagerBase::Instance()->CloseAll();
  driver.Wait(1);

  OpenResult();
  driver.Press("ResultScreen.OnClaimX2Clicked");
  ASSERT_TRUE(driver.WaitFor([this] { return driver.CanPress("Advert.Close"); }, 5));
  driver.Wait(Advert::kRewardSeconds + 0.5f);
  EXPECT_TRUE(driver.Shows("Reward earned!"));
  driver.Press("Advert.Close");
  // The closed advert paid nothing, so the balance taken at the start still serves for this half.
  ASSERT_TRUE(driver.WaitFor([&] { return Coins() > before; }, 15));
  EXPECT_GT(Coins() - before, 200);
}

class OfflineAdvertTest : public RewardedAdvertTest {
 protected:
  OfflineAdvertTest() : RewardedAdvertTest(/*offline=*/true) {}
};

TEST_F(OfflineAdvertTest, OfflineNoAdvertComesAndThePlayerIsTold) {
  OpenResult();
  driver.Press("ResultScreen.OnClaimX2Clicked");
  // The popup takes the advert's place; the last check makes sure that no card has opened along
  // with it.
  driver.Until("MessagePopup", 5);
  EXPECT_TRUE(driver.Shows("WARNING !"));
  EXPECT_TRUE(driver.Shows("There is no ads available now !"));
  EXPECT_FALSE(driver.CanPress("Advert.Close"));
}

}  // namespace
