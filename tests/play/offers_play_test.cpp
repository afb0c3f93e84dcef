// The first-time offer as a player meets it at home.
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/screens/gui_manager.h"
#include "game/flow/game_service.h"
#include "game/offers/first_time_offer.h"
#include "game/player/user_data_service.h"
#include "game/shop/shop_screen.h"
#include "support/puzzle_test.h"

using namespace engine;

namespace {

// Both tests start a whole game through the base fixture and reach the offer by the home screen's
// buttons. A failed assertion inside GoHome ends only GoHome: the test goes on, and its next Press
// reports what cannot be pressed.
class OffersPlayTest : public PuzzleTest {
 protected:
  // Home, past the calendar of a new day.
  void GoHome() {
    GameService::Instance()->ShowHome();
    // The home screen may be shown while the transition is still open, so both are asked before
    // anything is pressed.
    ASSERT_TRUE(RunUntil([] {
      const auto& screens = *GUIManagerBase::instance();
      return screens.IsShowed(GUIName::GUI_Main_ScreenHandler) &&
             !screens.IsOpen(GUIName::GUI_Transition_ScreenHandler);
    }));
    // The calendar need not come: it gets two seconds to open, and its absence is no failure.
    if (RunUntil([] { return GUIManagerBase::instance()->IsOpen(GUIName::GUI_DailyRewardPopupHandler); }, 2)) {
      Press("DailyRewardPopup.OnCloseClicked");
    }
  }
};

// Copies of the strings, so they can still be compared once the popup has changed or closed.
struct Shown {
  std::vector<std::string> sprites;
  std::vector<std::string> texts;
  // The sprite must match whole, the text only in part, and the two are looked up independently:
  // they need not belong to the same row. "x1" would also be found in "x10".
  bool Has(std::string_view sprite, std::string_view text) const {
    return std::ranges::count(sprites, sprite) > 0 &&
           std::ranges::any_of(texts, [text](const std::string& each) { return each.find(text) != each.npos; });
  }
};

// Images and labels that are inactive or disabled are left out, as a player does not see them.
Shown WhatIsShown(const Object& screen) {
  Shown shown;
  screen.ForEachInChildren<Image>([&](const Image& image) {
    if (image.IsActiveAndEnabled()) shown.sprites.push_back(image.Sprite());
  });
  screen.ForEachInChildren<Label>([&](const Label& label) {
    if (label.IsActiveAndEnabled()) shown.texts.push_back(label.Text());
  });
  return shown;
}

TEST_F(OffersPlayTest, TheFirstTimeOfferShowsEverythingThatItPays) {
  // From level 5 on, the home screen has its button.
  Start({.cars = "R4", .lines = {"RRRR"}, .level = 5});
  GoHome();
  Press("ButtonFirstOffer.OnClicked");
  ASSERT_TRUE(RunUntil([] { return GUIManagerBase::instance()->IsShowed(GUIName::GUI_FirstTimeOfferPopupHandler); }));
  // The popup is read before the purchase, and the counts below are taken before it too, so that
  // what was promised can be held against what was paid.
  const Shown shown = WhatIsShown(
      GUIManagerBase::instance()->GetGUI<FirstTimeOfferPopup>(GUIName::GUI_FirstTimeOfferPopupHandler)->GetObject());
  UserDataService& player = *UserDataService::Instance();
  const int coins = player.Ticket_count();
  struct Booster {
    ItemID id;
    std::string_view icon;
    int before = 0;
  };
  std::vector<Booster> boosters = {
      {ItemID::JETPACK, "icons/jetpack"}, {ItemID::SORT, "icons/sort"}, {ItemID::SHUFFLE, "icons/shuffle"}};
  for (Booster& booster : boosters) booster.before = player.GetBoosterCount(booster.id);

  Press("FirstTimeOfferPopup.OnBuyClicked");
  Press("Purchase.Confirm");
  // The ads flag tells that the purchase went through; one more second passes before the counts
  // are read.
  ASSERT_TRUE(RunUntil([&] { return player.IsDisableAds(); }));
  Pass(1);
  EXPECT_TRUE(shown.Has("icons/no_ads", "NoADS"));
  // The expected text comes from the difference: coins going from 100 to 600 ask for "+500".
  EXPECT_TRUE(shown.Has("icons/coins_pot", fmt::format("+{}", player.Ticket_count() - coins)));
  for (const Booster& booster : boosters) {
    const int paid = player.GetBoosterCount(booster.id) - booster.before;
    // A booster whose count did not rise is not looked for in the popup.
    if (paid > 0) {
      EXPECT_TRUE(shown.Has(booster.icon, fmt::format("x{}", paid))) << booster.icon << " x" << paid;
    }
  }
}

// The store's sheet names what is bought as the shop's cell or the offer's popup named it to the player.
TEST_F(OffersPlayTest, APurchaseSheetNamesWhatThePlayerBuys) {
  Start({.cars = "R4", .lines = {"RRRR"}, .level = 5});
  GoHome();
  // Looks the sheet up anew at each call and gives an empty list while there is none, so it can
  // serve as the condition of a wait.
  const auto sheetTexts = [] {
    const Object* sheet = World::Current().FindRoot("[Purchase]");
    return sheet ? WhatIsShown(*sheet).texts : std::vector<std::string>{};
  };
  Press("Main_Screen.OnShopClicked");
  Press("ShopScreen.OnCloseClicked");
  // Opened at its coins, as a coin counter's plus opens it.
  GUIManagerBase::instance()->ShowGUI(GUIName::GUI_ShopScreenHandler,
                                      ShopScreen::Data{.GroupNeedShow = ShopItemGroup::Coin});
  // Press takes the first reachable control of this name, so the text expected below belongs to
  // the first coin cell that can be touched.
  Press("IAP_Item_Coin.OnBuyClicked");
  ASSERT_TRUE(RunUntil([&] { return !sheetTexts().empty(); }, 2));
  EXPECT_THAT(sheetTexts(), testing::Contains("500 Coins"));
  // The sheet and the shop are closed so that the home screen's offer button can be reached again.
  Press("Purchase.Cancel");
  Press("ShopScreen.OnCloseClicked");

  Press("ButtonFirstOffer.OnClicked");
  Press("FirstTimeOfferPopup.OnBuyClicked");
  ASSERT_TRUE(RunUntil([&] { return !sheetTexts().empty(); }, 2));
  EXPECT_THAT(sheetTexts(), testing::Contains("Special Offer"));
}

}  // namespace
