/*
 * Runs whole games from temporary data folders and checks the helpers that move through them:
 * going home, random play by Monkey, and the picture tour. The fixture's tests share one set-up, a
 * game that has reached its GamePlay scene once and was then restarted on the same folder. The
 * MonkeyTest cases build their own folder and Driver, so that frame rate, seed and network use can
 * differ from run to run.
 */
#include "drive/journeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "game/player/user_data_service.h"

namespace {

// A returning player's folder, at home.
class JourneysTest : public testing::Test {
 protected:
  JourneysTest() {
    game.WaitFor([&] { return game.GetWorld().SceneName() == "GamePlay"; }, 15);
    game.Restart();
  }

  // Declared before game, which takes its path: members are built in this order and destroyed in
  // reverse, so the folder object outlives the game.
  TempFolder data;
  Driver game{{.game = {.dataDir = data.Path()}}};
};

}  // namespace

TEST_F(JourneysTest, HomeComesBackFromAPopupOverIt) {
  GoHome(game, 30);
  game.Press("Main_Screen.OnSettingsClicked");
  game.Until("Settings_Popup", 5);
  EXPECT_FALSE(IsHomeUncovered(game));
  GoHome(game, 30);
  EXPECT_TRUE(IsHomeUncovered(game));
}

TEST_F(JourneysTest, TheMonkeyFindsNothingWrongAtHome) {
  GoHome(game, 30);
  const MonkeyReport report = Monkey(game, 30, 7);
  // Compared with an empty list instead of asking empty(), so that a failure prints the violations
  // themselves.
  EXPECT_EQ(report.violations, std::vector<std::string>{});
  EXPECT_TRUE(report.screens.contains("Main_Screen"));
}

// Into a level and out, at the slowest and the fastest frame rates a device has.
TEST(MonkeyTest, FindsNothingWrongInALevelAtAnyRate) {
  for (const auto& [fps, seed] : {std::pair{10, 3}, std::pair{120, 5}}) {
    TempFolder data;
    Driver game{{.game = {.dataDir = data.Path(), .seed = seed}, .fps = fps}};
    ASSERT_TRUE(game.WaitFor([&] { return game.GetWorld().SceneName() == "GamePlay"; }, 15));
    // The same seed feeds both the game and the monkey; the two rates use different seeds, 3 and
    // 5, and so different runs.
    const MonkeyReport report = Monkey(game, 60, std::uint64_t(seed));
    EXPECT_EQ(report.violations, std::vector<std::string>{}) << fps << " frames a second";
    EXPECT_TRUE(IsHomeUncovered(game)) << fps << " frames a second";
  }
}

// Offline, a run follows from its seed alone, so that a fault that a run finds can be found again.
TEST(MonkeyTest, TheSameSeedPlaysTheSameRun) {
  const auto run = [] {
    TempFolder data;
    Driver game{{.game = {.dataDir = data.Path(), .seed = 11, .offline = true}, .fps = 45}};
    game.WaitFor([&] { return game.GetWorld().SceneName() == "GamePlay"; }, 15);
    const MonkeyReport report = Monkey(game, 90, 11);
    // Copied into a tuple while the game is still alive. The frame count is part of it, so two
    // runs that end with equal data but took a different number of frames still count as
    // different.
    return std::tuple{report.violations, report.screens, UserDataService::Instance()->UserData().ToJSonString(),
                      game.GetWorld().Frame()};
  };
  EXPECT_EQ(run(), run());
}

TEST_F(JourneysTest, TheTourPicturesEveryScreenThereIs) {
  const std::string folder = data.Path() + "/tour";
  const auto files = Tour(game, folder);
  for (const char* name : {"00-LoadingGame_Screen.png", "01-Main_Screen.png", "03-Settings_Popup.png",
                           "15-MessagePopup.png", "city-home.png"}) {
    EXPECT_TRUE(std::filesystem::exists(folder + "/" + name)) << name;
  }
  EXPECT_GE(files.size(), 5u);
}
