// The developer panel and the cheat overlay, used by touches in the whole game.
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/journeys.h"
#include "engine/ui/toggle.h"
#include "framework/screens/gui_manager.h"
#include "framework/services/ads_manager.h"
#include "framework/storage/player_prefs_helper.h"
#include "game/config/game_config_manager.h"
#include "game/config/level_config.h"
#include "game/designer/ui_cheat_gp.h"
#include "game/designer/ui_config.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/hud/game_play_ui.h"
#include "game/puzzle/level/game_play_manager.h"

namespace {

// Every test starts from the home screen of a running game, with the first level already entered
// and left again by the constructor.
class DeveloperPanelsTest : public testing::Test {
 protected:
  DeveloperPanelsTest() {
    driver.WaitFor([this] { return driver.GetWorld().SceneName() == "GamePlay"; });
    driver.Wait(1);
    GameService::Instance()->ShowHome();
    GoHome(driver);
    driver.Wait(2);
  }
  // In creative mode the map check of a level reports first.
  // Past the first tutorials and before any offer, whose popups would cover the cheat overlay.
  void PlayLevelThreeInCreativeMode() {
    // The order matters: creative mode has to be on before the level starts for the map check to
    // report, and the level data is updated only after both level numbers are set, so that
    // PlayGame starts level 3 and not the level before it.
    UIConfig::SetIsEnableCreativeMode(true);
    UserDataService::Instance()->SetCurrentLevel(3);
    UserDataService::Instance()->SetCurrentFakeLevel(3);
    GameService::Instance()->UpdateCurrentLevelData();
    GameService::Instance()->PlayGame(false);
    PassTheMapCheck();
  }
  // This is needed after every level start in creative mode, the jump to the next level included.
  // Until the popup is closed it lies over the controls the tests want to touch.
  void PassTheMapCheck() {
    ASSERT_TRUE(driver.WaitFor([] { return GamePlayManager::IsInstanceValid(); }));
    driver.Until("MessagePopup");
    driver.Press("MessagePopup.OnCloseClicked");
    driver.Wait(1);
  }
  void OpenPanel() {
    driver.Press("Main_Screen.OnSettingsClicked");
    driver.Until("Settings_Popup");
    // The panel has no button of its own on the settings screen. It comes up after repeated
    // touches on this one.
    for (int i = 0; i < 8; ++i) driver.Press("Settings_Popup.OnConfigClick");
    driver.Until("UIConfig");
  }
  // Touching the field first gives it the typing. No button confirms the code: the panel reacts to
  // the typed text itself, within the short wait.
  void EnterCode(const std::string& code) {
    driver.Press("UIConfig.PasswordInputField");
    driver.Type(code);
    driver.Wait(0.2f);
  }

  Driver driver;
};

TEST_F(DeveloperPanelsTest, TheCodeOpensTheSwitchesWhichStartAsShipped) {
  EXPECT_TRUE(UIConfig::IsEnableAds());
  EXPECT_FALSE(UIConfig::IsEnableCreativeMode());
  EXPECT_EQ(UIConfig::DeverloperIndex(), 0);
  OpenPanel();
  EnterCode("123456");
  // With a wrong code the toggle can't be pressed, so the next check shows that it is the right
  // code that opens the switches.
  EXPECT_FALSE(driver.CanPress("UIConfig.EnableAdsToggle"));
  EnterCode("305162");
  ASSERT_TRUE(driver.CanPress("UIConfig.EnableAdsToggle"));

  // Adverts off: a rewarded request pays at once, and no-ads follows the switch alone.
  driver.Press("UIConfig.EnableAdsToggle");
  EXPECT_FALSE(UIConfig::IsEnableAds());
  EXPECT_TRUE(AdsManager::Instance()->IsDisableAds);
  bool paid = false;
  AdsManager::Instance()->ShowRewardVideoAds(
      {&driver.GetWorld(), [&paid](bool success, const std::string&) { paid = success; }}, "Revive");
  // No frame runs between the request and this check, so the callback must have been called within
  // ShowRewardVideoAds itself.
  EXPECT_TRUE(paid);

  driver.Press("UIConfig.OnCloseClicked");
  driver.Wait(1);
  // The panel is opened again without the code, so the toggle would answer here if the lock had
  // stayed open.
  OpenPanel();
  EXPECT_FALSE(driver.CanPress("UIConfig.EnableAdsToggle")) << "closing locks the panel again";
}

TEST_F(DeveloperPanelsTest, ClearingQuitsAndTheNextStartIsAFirstStart) {
  UserDataService::Instance()->AddTicket(500, "test");
  // The forced save puts the 500 tickets in the data folder. Without it, the count of 0 after the
  // restart could simply mean that they were never written.
  UserDataService::Instance()->Save(/*force=*/true);
  OpenPanel();
  EnterCode("305162");
  driver.Press("UIConfig.OnClearCacheClicked");
  EXPECT_TRUE(driver.GetWorld().QuitRequested());
  driver.Restart();
  EXPECT_TRUE(driver.WaitFor([this] { return driver.GetWorld().SceneName() == "GamePlay"; }))
      << "a new player goes straight into the first level";
  EXPECT_EQ(UserDataService::Instance()->Ticket_count(), 0);
}

TEST_F(DeveloperPanelsTest, TheCheatOverlayJumpsClampsAndPays) {
  PlayLevelThreeInCreativeMode();
  UICheatGP* cheat = driver.GetWorld().FindFirst<UICheatGP>();
  ASSERT_TRUE(cheat);
  UserDataService& player = *UserDataService::Instance();

  // Levels count from 1, so 0 is raised to 1.
  cheat->SetLevel(0, 0, false);
  EXPECT_EQ(player.CurrentLevel(), 1);
  cheat->SetLevel(100000, 5, false);
  EXPECT_EQ(player.CurrentLevel(), GameConfigManager::Instance()->LevelConfig->MaxLevel());
  // Sub-levels count from 0, so the 5 is brought down to the last index, which is the total less
  // one.
  EXPECT_EQ(player.CurrentSubLevel(), GameService::Instance()->CurrentLevelData().TotalSubLevel() - 1);

  player.AddTicket(100, "test");
  driver.Press("UICheatGP.CoinInputField");
  // A negative amount takes tickets away: 100 + (-50) = 50. Text that is no number, as below,
  // changes nothing.
  driver.Type("-50");
  driver.Press("UICheatGP.OnclickAddCoint");
  EXPECT_EQ(player.Ticket_count(), 50);
  driver.Press("UICheatGP.CoinInputField");
  driver.Type("lots");
  driver.Press("UICheatGP.OnclickAddCoint");
  EXPECT_EQ(player.Ticket_count(), 50);

  // Hidden, it lets touches through; only its hide button answers.
  driver.Press("UICheatGP.OnHidePanelClicked");
  EXPECT_FALSE(driver.CanPress("UICheatGP.OnclickAddCoint"));
  EXPECT_TRUE(driver.CanPress("UICheatGP.OnHidePanelClicked"));
  driver.Press("UICheatGP.OnHidePanelClicked");
  EXPECT_TRUE(driver.CanPress("UICheatGP.OnclickAddCoint"));
}

TEST_F(DeveloperPanelsTest, AHudHiddenFromTheCheatOverlayStaysHiddenInTheNextLevel) {
  PlayLevelThreeInCreativeMode();
  // The toggle flips the HUD, so it has to be showing first for the touch to hide it.
  ASSERT_TRUE(GamePlay_UI::Instance()->IsShowed());
  driver.Press("UICheatGP.HideUIToggle");
  EXPECT_FALSE(GamePlay_UI::Instance()->IsShowed());

  driver.Press("UICheatGP.OnNextLevelClicked");
  // The jump goes from level 3 to level 4 and must take effect within a second.
  ASSERT_TRUE(driver.WaitFor([] { return UserDataService::Instance()->CurrentLevel() == 4; }, 1));
  PassTheMapCheck();
  // The wait gives the new level time to bring its HUD up. Checking at once could pass before the
  // level had tried.
  driver.Wait(2);
  EXPECT_FALSE(GamePlay_UI::Instance()->IsShowed());
  // The switch still reads off: one touch turns the HUD on again.
  driver.Press("UICheatGP.HideUIToggle");
  EXPECT_TRUE(GamePlay_UI::Instance()->IsShowed());
}

}  // namespace
