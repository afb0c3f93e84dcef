// Draws every card of the collection on one sheet, at a few stars each, as the game draws them:
// purrking-card-sheet OUT.png. With a folder after it, also pictures each card screen there.
#include <iostream>
#include <string>

#include "drive/driver.h"
#include "framework/screens/gui_manager.h"
#include "game/art/kit.h"
#include "game/cards/card_collection_config.h"
#include "game/cards/card_pack_by_level.h"
#include "game/cards/card_screens.h"
#include "game/cards/card_templates.h"
#include "game/cards/card_views.h"
#include "game/config/game_config_manager.h"
#include "game/player/user_data_service.h"

namespace {

// Both indexes count from 0 and must lie within the configured lists. Call it only while a Driver
// runs, since the configuration is reached through the game's own manager.
const CardDataSO& Card(int album, int index) {
  return GameConfigManager::Instance()->CardCollectionSO->ListCardConceptSO()[album].ListCardDataSO()[index];
}

// Each card screen, as a player of half the collection sees it.
void PictureScreens(const std::string& folder) {
  Driver driver({.game = {.size = engine::Vec2(540, 960)}});
  driver.Wait(4);
  GUIManagerBase& screens = *GUIManagerBase::Instance();
  // Clears whatever the start of the game opened, so that the first shot shows the gallery alone.
  screens.CloseAll();
  driver.Wait(1);
  UserDataService& player = *UserDataService::Instance();
  for (int album = 0; album < 8; ++album) {
    // Album n receives n + 1 cards, from one in album 0 to eight in album 7, 36 in all, so the
    // pictures show albums at different stages.
    for (int index = 0; index <= album; ++index)
      player.AddCard(Card(album, index).cardConcept, CardData(Card(album, index).cardId));
  }
  // Card 1 of album 2 is already owned, as that album received indexes 0 to 2, so its record
  // exists to be raised three times. The album and card shots below open on the same album and
  // card.
  for (int star = 0; star < 3; ++star) player.GetCardData(Card(2, 1).cardConcept, Card(2, 1).cardId)->UpdateCardStar();
  player.SetTotalProxyCard(24);
  // The wait counts from the previous shot, not from the opening of the screen, so consecutive
  // shots add up.
  const auto shot = [&](const std::string& name, float seconds) {
    driver.Wait(seconds);
    driver.Shot(folder + "/" + name + ".png");
  };
  screens.ShowGUI(GUIName::GUI_CardConceptGalleryScreenHandler);
  shot("gallery", 1);
  screens.CloseAll();
  screens.ShowGUI(GUIName::GUI_CardConceptScreenHandler, CardConceptScreen::Data{2});
  shot("album", 1);
  screens.CloseAll();
  screens.ShowGUI(GUIName::GUI_CardDetailScreenHandler,
                  CardDetailScreen::Data{.cardDataSO = &Card(2, 1), .conceptID = 2});
  shot("card", 1);
  screens.CloseAll();
  screens.ShowGUI(GUIName::GUI_CardCollectionUnpackScreenHandler,
                  CardCollectionUnpackScreen::Data{.cardPackTier = CardPackTier::Tier4,
                                                   .listCardOpen = {{&Card(0, 0), true},
                                                                    {&Card(3, 2), false},
                                                                    {&Card(5, 4), false},
                                                                    {&Card(6, 7), false},
                                                                    {&Card(7, 5), true},
                                                                    {&Card(1, 6), false}}});
  // The names give the time since the screen opened, while the arguments give the steps between:
  // 0.4 + 0.4 + 2.2 makes 3 s, then 6 and 9.
  shot("unpack-0.4", 0.4f);
  shot("unpack-0.8", 0.4f);
  shot("unpack-3", 2.2f);
  shot("unpack-6", 3);
  shot("unpack-9", 3);
  // Nothing is closed between this touch and the tutorial shot, so both pictures follow from the
  // claim itself.
  driver.Press("CardCollectionUnpackScreen.OnTap");
  shot("unpack-claimed", 0.3f);
  shot("tutorial", 2);
  screens.CloseAll();
  screens.ShowGUI(GUIName::GUI_RewardCardCollection_PopupHandler);
  shot("reward", 1);
  screens.CloseAll();
  // Set before the screen opens, at a level between the two milestones passed to it, 10 and 12.
  player.SetCurrentFakeLevel(11);
  screens.ShowGUI(GUIName::GUI_OpenPackEndGameByLevelHandler,
                  OpenPackEndGameByLevel::Data{.cardNormalByLevel = CardNormalByLevel{12, RewardType::Card_Tier_2},
                                               .cardSpecialByLevel = CardSpecialByLevel{10, RewardType::Card_Tier_2},
                                               .IsPackSpecial = true});
  shot("milestone", 0.2f);
  screens.CloseAll();
  driver.Quit();
}

}  // namespace

// The try block spans the whole of main, so a standard exception from either driver is printed and
// ends with 1, while wrong usage ends with 2.
int main(int argc, char** argv) try {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: purrking-card-sheet OUT.png [SCREENS_FOLDER]\n";
    return 2;
  }
  // Runs to its end, including its driver's Quit, before the sheet's driver starts, because both
  // reach the game's managers through the same Instance() calls.
  if (argc == 3) PictureScreens(argv[2]);
  // Three times 540 x 960 each way, so the small cards of the sheet get nine times the pixels.
  Driver driver({.game = {.size = engine::Vec2(1620, 2880)}});
  driver.Wait(4);
  GUIManagerBase& screens = *GUIManagerBase::Instance();
  screens.CloseAll();
  screens.ShowGUI(GUIName::GUI_CardConceptGalleryScreenHandler);
  driver.Wait(1);
  auto& gallery = *screens.GetGUI<CardConceptGalleryScreen>(GUIName::GUI_CardConceptGalleryScreenHandler);

  // The sheet is a layer on the open gallery screen, so that screen must stay open until the shot
  // is taken.
  const ui::Node sheet = ui::Layer(gallery);
  ui::PatternedBackdrop(sheet, theme::Blue);
  const ui::Node grid = ui::Grid(sheet, 8, {130, 174}, {4, 8});
  UserDataService& player = *UserDataService::Instance();
  int index = 0;
  for (const CardConceptSO& album : GameConfigManager::Instance()->CardCollectionSO->ListCardConceptSO()) {
    for (const CardDataSO& card : album.ListCardDataSO()) {
      // The card is added first because the next line dereferences its saved record.
      player.AddCard(card.cardConcept, CardData(card.cardId));
      CardData& saved = *player.GetCardData(card.cardConcept, card.cardId);
      // The index runs on across albums, so stars cycle from 0 to 5 over the whole sheet: card 5
      // gets five, card 6 none, card 7 one.
      for (int star = 0; star < index % 6; ++star) saved.UpdateCardStar();
      // The 130 in the scale repeats the 130 passed to the grid, so the two change together.
      CardBase& view = CardView(grid, 130.f / 300, /*stars=*/true);
      view.Init(card);
      ++index;
    }
  }
  driver.Wait(2);
  driver.Shot(argv[1]);
  driver.Quit();
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << "\n";
  return 1;
}
