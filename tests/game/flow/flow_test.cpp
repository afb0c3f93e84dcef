// The game's flow as a player meets it, through the driver: runs on one data folder, the settings and the back key.
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/journeys.h"
#include "engine/ports/device.h"
#include "engine/scene/object_pool.h"
#include "engine/ui/canvas.h"
#include "framework/audio/audio_controller.h"
#include "framework/device/screen_fit.h"
#include "framework/screens/gui_manager.h"
#include "framework/services/debug_log_service.h"
#include "framework/services/firebase_config.h"
#include "game/config/game_config_manager.h"
#include "game/constants/constants.h"
#include "game/flow/game_service.h"
#include "game/flow/screens/main_screen.h"
#include "game/flow/screens/message_popup.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/cars/item_asset_config.h"
#include "game/puzzle/level/game_play_manager.h"
#include "game/services/purchase_sheet.h"
#include "game/trail/reward_trail_popup.h"

using namespace engine;

namespace {

// Holds one data folder and at most one running game, so that a test can end a run and start the
// next on what the first one saved.
class FlowTest : public testing::Test {
 protected:
  // Past the loading screen, at home: a first run has been played on the folder.
  Driver& Returning(DriveOptions options = {}) {
    // A folder chosen by the caller is kept. Tests that loop over builds or screen sizes pass a
    // new one each turn, so no turn inherits the progress of the one before.
    if (options.game.dataDir.empty()) options.game.dataDir = data.Path();
    driver.emplace(options);
    // A new player is taken straight into the first level, so home is reached only by restarting
    // on the same folder once that level has loaded.
    driver->WaitFor([&] { return driver->GetWorld().SceneName() == "GamePlay"; }, 15);
    driver->Restart();
    GoHome(*driver, 30);
    return *driver;
  }

  // Declared before the driver so that it is destroyed after it: the game is gone before its
  // folder is.
  TempFolder data;
  std::optional<Driver> driver;
};

}  // namespace

TEST_F(FlowTest, AFirstRunPlaysTheFirstLevelAndASecondRunStartsAtHome) {
  driver.emplace(DriveOptions{.game = {.dataDir = data.Path()}});
  // Read straight after the launch, before the test lets any time pass.
  EXPECT_EQ(driver->Screens(), std::vector<std::string>{"LoadingGame_Screen"});
  ASSERT_TRUE(driver->WaitFor([&] { return driver->GetWorld().SceneName() == "GamePlay"; }, 15));
  EXPECT_TRUE(UserDataService::Instance()->IsNewUser());
  EXPECT_FALSE(driver->IsShown("Main_Screen"));
  // Once the cats have walked in, only the tutorial's caption shows, beside the hand that points at the first car.
  EXPECT_TRUE(driver->WaitFor([&] { return driver->IsShown("TutorialClickCar"); }, 5));
  EXPECT_EQ(driver->Screens(), std::vector<std::string>{"TutorialClickCar"});

  driver->Restart();
  GoHome(*driver, 15);
  EXPECT_FALSE(UserDataService::Instance()->IsNewUser());
  EXPECT_EQ(driver->GetWorld().SceneName(), "CityBuilding");
  // The first level was entered but not won, so home still offers level 1, while the played count
  // already stands at 1.
  EXPECT_TRUE(driver->Shows("LEVEL 1"));
  EXPECT_EQ(UserDataService::Instance()->UserPlayedCount(), 1);
}

TEST_F(FlowTest, ALevelStartMakesThePoolsOfCatsJetpacksEffectsAndEmojiInThatOrder) {
  driver.emplace(DriveOptions{.game = {.dataDir = data.Path()}});
  ASSERT_TRUE(driver->WaitFor([&] { return driver->GetWorld().SceneName() == "GamePlay"; }, 15));
  const std::vector<std::string>& pools = GameService::Instance()->CurPoolList;
  // Gives the position in the list, or the list's size when the name isn't there. That is why the
  // jetpack's position is first asserted to be below the size.
  const auto at = [&](std::string_view name) { return std::ranges::find(pools, name) - pools.begin(); };
  const auto jetpack = at("JetPack");
  ASSERT_LT(jetpack, std::ssize(pools));
  EXPECT_TRUE(std::all_of(pools.begin(), pools.begin() + jetpack,
                          [](const std::string& name) { return name.starts_with("Passenger_"); }));
  // Without this the check above would also pass with no cat pools at all, since all_of is true
  // for an empty range.
  EXPECT_GT(jetpack, 0);
  EXPECT_LT(jetpack, at(EffectName::Effect_Coin));
  EXPECT_EQ(pools.back(), "Emoji");
  // Two jetpacks wait before the first flight.
  EXPECT_EQ(ObjectPool::Instance().Objects("JetPack").size(), 2u);
}

// A cat of the config without its template gets no pool, and the pool build says so; the other pools are made.
TEST_F(FlowTest, ACatWithoutATemplateInTheConfigIsLoggedAndGetsNoPool) {
  // The config is changed between the launch and the first level, because the pools are built when
  // the level starts.
  driver.emplace(DriveOptions{.game = {.dataDir = data.Path()}});
  GameConfigManager& config = *GameConfigManager::Instance();
  // The change is made on a copy, which then takes the place of the shared config. The last cat of
  // the list loses its template; the checks below show that it is Passenger_Black_MuscleCat.
  auto items = std::make_shared<ItemConfig>(*config.ItemConfig);
  items->PassengerAsset.listPassengerDefine.back().itemTransform = nullptr;
  config.ItemConfig = items;
  std::vector<std::string> log;
  driver->GetWorld().OnLog.Add(&driver->GetWorld(), [&log](const std::string& line) { log.push_back(line); });
  ASSERT_TRUE(driver->WaitFor([&] { return driver->GetWorld().SceneName() == "GamePlay"; }, 15));
  // Exactly one line is expected, because exactly one entry was emptied.
  EXPECT_EQ(std::ranges::count(log, "---> something null, recheck here"), 1);
  const std::vector<std::string>& pools = GameService::Instance()->CurPoolList;
  EXPECT_EQ(std::ranges::count(pools, "Passenger_Black_MuscleCat"), 0);
  // Another cat of the same colour still has its pool, so the build passed over the one entry and
  // did not stop there.
  EXPECT_EQ(std::ranges::count(pools, "Passenger_Black_MerchantCat"), 1);
  EXPECT_FALSE(ObjectPool::Instance().GetObjectFromPool("Passenger_Black_MuscleCat"));
}

// A debug build shows its on-screen log from the start, with the lines of start-up; any other shows and keeps nothing.
TEST_F(FlowTest, TheOnScreenLogShowsEveryLineFromTheStartOnlyInADebugBuild) {
  for (const bool debug : {true, false}) {
    TempFolder folder;
    Driver& game = Returning({.game = {.dataDir = folder.Path(), .debug = debug}});
    ASSERT_TRUE(DebugLogService::IsInstanceValid());
    const DebugLogService& log = *DebugLogService::Instance();
    // The service exists in both builds. What differs is whether its object is active and whether
    // it has kept any text.
    EXPECT_EQ(log.GetObject().ActiveInHierarchy(), debug);
    EXPECT_EQ(log.Content().find("Banner ad loaded") != std::string::npos, debug) << log.Content();
    const auto texts = game.Texts();
    // Content is what the service has stored, while these are the texts on the screen, so both the
    // keeping and the showing are checked.
    EXPECT_EQ(std::ranges::any_of(
                  texts, [](const std::string& text) { return text.find("Banner ad loaded") != std::string::npos; }),
              debug);
    // The driver outlives the loop's body but the folder doesn't, so the game has to be ended
    // here, before its folder goes.
    driver.reset();
  }
}

TEST_F(FlowTest, SettingsSwitchesSurviveARestart) {
  Driver& game = Returning();
  game.Press("Main_Screen.OnSettingsClicked");
  game.Until("Settings_Popup", 5);
  for (const char* button :
       {"Settings_Popup.OnMusicClicked", "Settings_Popup.OnSoundClicked", "Settings_Popup.OnHapticClicked"}) {
    // Each button flips its setting. The fresh folder has all three on, so one touch each turns
    // them off.
    game.Press(button);
  }
  EXPECT_FALSE(AudioController::EnableMusic());
  game.Restart();
  GoHome(game, 30);
  EXPECT_FALSE(AudioController::EnableMusic());
  EXPECT_FALSE(AudioController::EnableSoundFx());
  EXPECT_FALSE(AudioController::EnableHaptic());
  game.Press("Main_Screen.OnSettingsClicked");
  game.Until("Settings_Popup", 5);
  game.Press("Settings_Popup.OnMusicClicked");
  // The touch flips the stored state, so music coming on shows that the popup itself had started
  // from off after the restart.
  EXPECT_TRUE(AudioController::EnableMusic());
}

TEST_F(FlowTest, TheHomeNoAdsButtonOpensTheShopAtNoAdsAndBuysNothing) {
  Driver& game = Returning();
  game.Press("Main_Screen.OnNoAdsClicked");
  game.Until("ShopScreen", 5);
  game.Wait(1);
  // The no-ads item can be pressed without scrolling, so the shop has opened at its place in the
  // list.
  EXPECT_TRUE(game.CanPress("IAP_Item_NoAds.OnBuyClicked"));
  // Neither a purchase in progress nor the no-ads right may come from the home button alone.
  EXPECT_EQ(game.GetWorld().FindFirst<Purchase>(), nullptr);
  EXPECT_FALSE(UserDataService::Instance()->IsDisableAds());
  // The shop button opens the same shop at its packs, where no-ads lies out of view.
  game.Back();
  game.Wait(1);
  game.Press("Main_Screen.OnShopClicked");
  game.Until("ShopScreen", 5);
  game.Wait(1);
  EXPECT_FALSE(game.CanPress("IAP_Item_NoAds.OnBuyClicked"));
}

TEST_F(FlowTest, TheBackKeyClosesOnlyTheTopPopup) {
  Driver& game = Returning();
  game.Back();
  game.Wait(1);
  // With no popup open, the back key leaves home as it is.
  EXPECT_TRUE(IsHomeUncovered(game));

  game.Press("Main_Screen.OnSettingsClicked");
  game.Until("Settings_Popup", 5);
  // The message is shown through the manager, on top of the settings, to get two popups open at
  // once. Each back key below must then remove exactly one, the upper one first.
  GUIManagerBase::instance()->ShowGUI(GUIName::GUI_MessagePopupHandler, MessagePopup::Data{.TitleId = "UPDATE"});
  game.Until("MessagePopup", 5);
  game.Back();
  game.Wait(1);
  EXPECT_EQ(game.Screens(), (std::vector<std::string>{"Main_Screen", "Settings_Popup"}));
  game.Back();
  game.Wait(1);
  EXPECT_EQ(game.Screens(), std::vector<std::string>{"Main_Screen"});
}

TEST_F(FlowTest, TheScreensFitPhonesTabletsAndNotches) {
  for (const Vec2& size : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1536, 2048), Vec2(1200, 1920)}) {
    TempFolder folder;
    DriveOptions options;
    options.game.size = size;
    options.game.dataDir = folder.Path();
    Driver& game = Returning(options);
    const Rect safe = game.GetWorld().platform.device->SafeArea();
    const auto inside = [&](const std::string& screen) {
      const auto buttons = game.Buttons();
      // A screen without buttons would pass the loop below without a single check, so an empty
      // list counts as a failure.
      EXPECT_FALSE(buttons.empty()) << screen;
      for (const ButtonOnScreen& button : buttons) {
        // The centre of each button is what must lie in the safe area; its edges may reach beyond
        // it.
        EXPECT_TRUE(safe.Contains(button.center)) << screen << " " << button.name << " at " << size.x << "x" << size.y;
      }
    };
    inside("Main_Screen");
    game.Press("Main_Screen.OnSettingsClicked");
    game.Until("Settings_Popup", 5);
    inside("Settings_Popup");
    driver.reset();
  }
}

// Screens narrower than 2:3 keep their width and the wider ones their height; a tall popup still fits a screen between
// 9:16 and 2:3, whose canvas is shorter than the screens are drawn for, and the HUD's tray grows on a tablet.
TEST_F(FlowTest, ScreensKeepTheirWidthBelowTwoThirdsAndTallPopupsStillFit) {
  // A match of 0 keeps the width and 1 the height. 1200x1920 is 0.625 wide for its height, below
  // 2:3, so it gets 0, while 1536x2048 is 0.75 and gets 1. The tray's scale on these two is that
  // ratio over 9:16: 0.625 / 0.5625 = 1.111 and 0.75 / 0.5625 = 1.333. The landscape screens keep
  // a scale of 1.
  const struct {
    Vec2 size;
    float match, trayScale;
  } cases[] = {{{540, 960}, 0, 1},        {{1080, 2400}, 0, 1}, {{1200, 1920}, 0, 1.111f},
               {{1536, 2048}, 1, 1.333f}, {{1280, 720}, 1, 1},  {{1920, 1080}, 1, 1}};
  for (const auto& [size, match, trayScale] : cases) {
    TempFolder folder;
    Driver& game = Returning({.game = {.dataDir = folder.Path(), .size = size}});
    const std::string at = fmt::format("{}x{}", size.x, size.y);
    EXPECT_EQ(Ref(Ref(game.GetWorld().FindFirst<Main_Screen>())->GetObject().GetInParent<Canvas>())->Match(), match)
        << at;
    GUIManagerBase::instance()->ShowGUI(GUIName::GUI_RewardTrailEventPopupHandler);
    game.Until("RewardTrailEventPopup", 5);
    // Searches depth first and returns the first object named "Popup", or null. It is a
    // std::function because a lambda held by auto couldn't call itself by name.
    const std::function<Object*(Object&)> popupOf = [&](Object& object) -> Object* {
      if (object.name == "Popup") return &object;
      for (const auto& child : object.Children()) {
        if (Object* found = popupOf(*child)) return found;
      }
      return nullptr;
    };
    Object* found = popupOf(game.GetWorld().FindFirst<RewardTrailEventPopup>()->GetObject());
    ASSERT_TRUE(found) << at;
    Object& panel = *found;
    const Rect local = RectTransform::Of(panel).LocalRect();
    const Rect safe = game.GetWorld().platform.device->SafeArea();
    // The ribbon and the cat stand out above the panel.
    EXPECT_GE(ScreenPointOf(panel, Vec3(local.max, 0)).y, safe.min.y + 200 * size.y / 1920) << at;
    EXPECT_LE(ScreenPointOf(panel, Vec3(local.min, 0)).y, safe.max.y) << at;
    // The popup is closed before the level starts, and the tray can be measured only once that
    // level's HUD is there.
    game.Press("RewardTrailEventPopup.OnCloseClicked");
    GameService::Instance()->PlayGame(false);
    game.WaitFor([] { return GamePlayManager::IsInstanceValid(); }, 10);
    game.Wait(2);
    const UIFitResolutionHelper* dock = game.GetWorld().FindFirst<UIFitResolutionHelper>();
    ASSERT_TRUE(dock) << at;
    // The tolerance covers the expected scales, which are rounded to three decimals.
    EXPECT_NEAR(dock->GetObject().LocalScale().x, trayScale, 0.01f) << at;
    driver.reset();
  }
}

TEST(UpdateNoticeTest, TheSwitchesOfTheAppsVersionDecideAndAReviewSilencesThem) {
  // Makes a set of switches from pairs of a version and on or off.
  const auto rule = [](const std::vector<std::pair<std::string, bool>>& byVersion) {
    BoolConfigByVersion config;
    for (const auto& [version, on] : byVersion) config.configs.push_back({version, on});
    return config;
  };
  // A nullopt leaves that kind of switch out of the config altogether, which is not the same as a
  // switch turned off.
  const auto remote = [](std::optional<BoolConfigByVersion> force, std::optional<BoolConfigByVersion> notify,
                         bool reviewing = false) {
    FirebaseConfig config;
    config.IsReviewing = reviewing;
    config.UpdateVersion.ForceUpdate = std::move(force);
    config.UpdateVersion.NotifyUpdate = std::move(notify);
    return config;
  };
  // All cases ask for version 1.5.0. With both switches on, the forced update wins over the
  // suggested one, and IsReviewing silences even a forced one. In the fourth case 1.5.0 lies
  // between 1.0 and 9.0, so the entry for 1.0 decides: no forced update, and the suggestion
  // remains.
  const struct {
    FirebaseConfig config;
    UpdateNotice notice;
  } cases[] = {
      {remote(std::nullopt, std::nullopt), UpdateNotice::None},
      {remote(rule({{"1.0", true}}), rule({{"1.0", true}})), UpdateNotice::Forced},
      {remote(rule({{"1.0", true}}), std::nullopt, /*reviewing=*/true), UpdateNotice::None},
      {remote(rule({{"1.0", false}, {"9.0", true}}), rule({{"1.0", true}})), UpdateNotice::Suggested},
      {remote(std::nullopt, rule({{"1.0", false}})), UpdateNotice::None},
  };
  for (const auto& [config, notice] : cases) EXPECT_EQ(CheckUpdateNotice(&config, "1.5.0"), notice);
  // Without any config there is no notice, so the game can ask before one has arrived.
  EXPECT_EQ(CheckUpdateNotice(nullptr, "1.5.0"), UpdateNotice::None);
}
