// Card packs and the album as a player meets them: a pack of spare cards won on a level, and the album's pages.
#include "engine/ports/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "framework/screens/gui_manager.h"
#include "game/cards/card_collection_config.h"
#include "game/cards/card_screens.h"
#include "game/cards/card_views.h"
#include "game/config/game_config_manager.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "support/puzzle_test.h"

using namespace engine;

namespace {

using CardsPlayTest = PuzzleTest;

GUIManagerBase& Screens() { return *GUIManagerBase::instance(); }
bool IsShowed(int screen) { return Screens().IsShowed(screen); }

void OwnEveryCard() {
  for (const CardConceptSO& album : GameConfigManager::Instance()->CardCollectionSO->ListCardConceptSO()) {
    for (const CardDataSO& card : album.ListCardDataSO()) {
      UserDataService::Instance()->AddCard(card.CardConcept(), CardData(card.CardId()));
    }
  }
}

// The sprites that a screen draws, shown or not.
bool Draws(const Object& screen, std::string_view sprite) {
  bool found = false;
  screen.ForEachInChildren<Image>(
      [&](const Image& image) { found |= image.IsActiveAndEnabled() && image.Sprite() == sprite; });
  return found;
}

// Level 3 pays a pack; with every card owned, all that it holds are spares.
TEST_F(CardsPlayTest, TheSpareCardsPopupShowsTheCardFoundAndATapAnywhereOnItContinues) {
  Start({.cars = "R4", .lines = {"RRRR"}, .level = 3, .cardPacks = true});
  OwnEveryCard();
  SendCar(0);
  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_CardCollectionUnpackScreenHandler); }));
  const auto& unpack = *Screens().GetGUI<CardCollectionUnpackScreen>(GUIName::GUI_CardCollectionUnpackScreenHandler);
  const std::string found = unpack.cards[0]->cardData->CardSprite();

  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_TutorialDuplicateCard_PopupHandler); }, 15));
  const Object& popup =
      Screens().GetGUI<TutorialDuplicateCard_Popup>(GUIName::GUI_TutorialDuplicateCard_PopupHandler)->GetObject();
  EXPECT_TRUE(Draws(popup, found)) << found;
  // On the words in the middle of the panel, and on its foot.
  const Vec2 screen = Vec2(Ports().device->ScreenSize());
  for (const Vec2& at : {Vec2(0.5f, 0.55f), Vec2(0.3f, 0.7f), Vec2(0.5f, 0.5f)}) {
    ASSERT_TRUE(IsShowed(GUIName::GUI_TutorialDuplicateCard_PopupHandler));
    Pass(0.5f);
    Tap(screen * at);
  }
  ASSERT_TRUE(RunUntil([] { return !Screens().IsOpen(GUIName::GUI_TutorialDuplicateCard_PopupHandler); }, 2));
}

// As it closes every other popup.
TEST_F(CardsPlayTest, TheBackKeyClosesTheAlbumPageByPage) {
  Start({.cars = "R4", .lines = {"RRRR"}});
  GameService::Instance()->ShowHome();
  Press("Main_Screen.OnCardGalleryClicked");
  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_CardConceptGalleryScreenHandler); }));
  Press("CardConceptBase.ShowConceptContent");
  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_CardConceptScreenHandler); }));
  const auto back = [this] {
    app->GetWorld().input.Push({InputEvent::Kind::Back});
    Pass(0.5f);
  };
  back();
  EXPECT_FALSE(Screens().IsOpen(GUIName::GUI_CardConceptScreenHandler));
  // A set's page goes back to the overview, as its close button does.
  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_CardConceptGalleryScreenHandler); }, 2));
  back();
  EXPECT_FALSE(Screens().IsOpen(GUIName::GUI_CardConceptGalleryScreenHandler));
  EXPECT_TRUE(IsShowed(GUIName::GUI_Main_ScreenHandler));
}

}  // namespace
