// A won level that is a card-pack milestone opens its pack on the way to the result, and pays it once whatever the
// player does in the half second before.
#include "drive/driver.h"
#include "engine/ui/interface.h"
#include "framework/screens/gui_manager.h"
#include "game/player/user_data_service.h"
#include "game/rewards/grant_journal.h"
#include "support/puzzle_test.h"

using namespace engine;

namespace {

using CardPackWinTest = PuzzleTest;

bool IsShowed(int screen) { return GUIManagerBase::instance()->IsShowed(screen); }

int CardsOwned() {
  int owned = 0;
  for (const CardConceptData& album : UserDataService::Instance()->GetCardCollection().ListCardConceptData()) {
    owned += int(album.ListCardData().size());
  }
  return owned;
}

// Takes the new cards of a pack's screen, and closes the first spare card's lesson.
void TapThroughPacks(const std::function<void(std::string_view)>& press) {
  for (const ControlOnScreen& each : ControlsOnScreen()) {
    if (!each.reachable) continue;
    if (each.control->name == "CardCollectionUnpackScreen.OnTap" ||
        each.control->name == "TutorialDuplicateCard_Popup.OnCloseClicked") {
      press(each.control->name);
      return;
    }
  }
}

TEST_F(CardPackWinTest, AMilestoneWinOpensItsPackAndGoesOnToTheResult) {
  // The game's first milestone is level 3.
  Start({.cars = "R4", .lines = {"RRRR"}, .level = 3, .cardPacks = true});
  SendCar(0);
  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_OpenPackEndGameByLevelHandler); }));
  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_CardCollectionUnpackScreenHandler); }));
  EXPECT_FALSE(IsShowed(GUIName::GUI_ResultScreenHandler));
  EXPECT_GE(CardsOwned(), 1) << "the pack's cards are stored as it opens";
  Press("CardCollectionUnpackScreen.OnTap");
  if (IsShowed(GUIName::GUI_TutorialDuplicateCard_PopupHandler)) Press("TutorialDuplicateCard_Popup.OnCloseClicked");
  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_ResultScreenHandler); }));
}

// The player opened the settings while the last car of a milestone drove off, and goes home, replays or closes the
// game in the half second before the pack's popup. The pack opens once: after the change of scene, or at the next
// start, and never again after it.
TEST_F(CardPackWinTest, AMilestoneWonJustBeforeThePlayerLeavesOpensItsPackOnce) {
  for (std::string_view way : {"Settings_Popup.OnClickHome", "Settings_Popup.OnReplayClicked", "quit"}) {
    SCOPED_TRACE(way);
    log.clear();
    WinWithTheSettingsOpen({.cars = "R4", .lines = {"RRRR"}, .level = 3, .cardPacks = true});
    if (HasFatalFailure()) return;
    int opened = 0;
    if (way != "quit") {
      Press(way);
      bool shown = false;
      // Long enough for the way home, the new scene and the pack's screen, tapped through as a player does.
      for (int step = 0; step < 20 * 60; ++step) {
        Frame();
        const bool now = IsShowed(GUIName::GUI_CardCollectionUnpackScreenHandler);
        opened += now && !std::exchange(shown, now);
        shown = now;
        if (step % 30 == 0) TapThroughPacks([this](std::string_view button) { Press(button); });
      }
      EXPECT_EQ(opened, 1) << "the pack's screen after the change of scene";
      EXPECT_EQ(CountLogs("---> total card open"), 1);
      EXPECT_GE(CardsOwned(), 1);
      if (way == "Settings_Popup.OnReplayClicked") {
        EXPECT_TRUE(View().takesTaps) << "the next level plays once the pack is taken";
      } else {
        EXPECT_EQ(World::Current().SceneName(), "CityBuilding");
      }
    }
    const int owned = CardsOwned();
    app->Quit();
    app.reset();

    // The next start, at home.
    Driver again({.game = {.dataDir = data.Path()}});
    int draws = 0;
    again.GetWorld().OnLog.Add(&again.GetWorld(), [&draws](const std::string& line) {
      draws += line.find("---> total card open") != line.npos;
    });
    bool shown = false;
    again.OnFrame.Add(&again.GetWorld(), [&] {
      const bool now = again.IsShown("CardCollectionUnpackScreen");
      opened += now && !shown;
      shown = now;
    });
    for (int step = 0; step < 20; ++step) {
      again.Wait(0.5f);
      for (const char* tap : {"CardCollectionUnpackScreen.OnTap", "TutorialDuplicateCard_Popup.OnCloseClicked"}) {
        if (again.CanPress(tap)) again.Press(tap);
      }
    }
    EXPECT_TRUE(again.IsShown("Main_Screen"));
    EXPECT_EQ(opened, 1) << "once in all";
    EXPECT_EQ(draws, way == "quit" ? 1 : 0);
    EXPECT_GE(CardsOwned(), 1);
    if (way != "quit") {
      EXPECT_EQ(CardsOwned(), owned);
    }
    EXPECT_TRUE(std::ranges::none_of(GrantJournal::Instance()->Entries(),
                                     [](const PendingGrant& grant) { return IsCardPack(grant.RewardType); }));
  }
}

}  // namespace
