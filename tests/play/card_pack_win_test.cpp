// A won level that is a card-pack milestone opens its pack on the way to the result.
#include "framework/screens/gui_manager.h"
#include "game/player/user_data_service.h"
#include "support/puzzle_test.h"

namespace {

using CardPackWinTest = PuzzleTest;

bool IsShowed(int screen) { return GUIManagerBase::instance()->IsShowed(screen); }

TEST_F(CardPackWinTest, AMilestoneWinOpensItsPackAndGoesOnToTheResult) {
  // The game's first milestone is level 3.
  Start({.cars = "R4", .lines = {"RRRR"}, .level = 3, .cardPacks = true});
  SendCar(0);
  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_OpenPackEndGameByLevelHandler); }));
  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_CardCollectionUnpackScreenHandler); }));
  EXPECT_FALSE(IsShowed(GUIName::GUI_ResultScreenHandler));
  int owned = 0;
  for (const CardConceptData& album : UserDataService::Instance()->GetCardCollection().ListCardConceptData()) {
    owned += int(album.ListCardData().size());
  }
  EXPECT_GE(owned, 1) << "the pack's cards are stored as it opens";
  Press("CardCollectionUnpackScreen.OnTap");
  if (IsShowed(GUIName::GUI_TutorialDuplicateCard_PopupHandler)) Press("TutorialDuplicateCard_Popup.OnCloseClicked");
  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_ResultScreenHandler); }));
}

}  // namespace
