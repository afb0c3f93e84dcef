/*
 * Drives the card screens in the running game: unpacking a pack, the gallery and its albums, and a
 * card's details with its upgrades. The fixture waits out the start and closes all screens, so
 * that a test opens just the one it needs. Screens are fetched from the manager by id and then
 * pressed or called directly, and time is stepped to just before and just after a moment to pin
 * down when something happens. Rewards show up as chests, which Run collects in the order they
 * open. Screen objects are reused between showings, so several tests open one twice to see that
 * nothing is left over.
 */
#include "game/cards/card_screens.h"

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/animation/animator.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/screens/gui_manager.h"
#include "game/cards/card_collection_config.h"
#include "game/cards/card_views.h"
#include "game/config/game_config_manager.h"
#include "game/player/user_data_service.h"
#include "game/rewards/collect_reward_manager.h"
#include "game/rewards/grant_journal.h"
#include "game/rewards/open_chest_screen.h"

using namespace engine;

namespace {

using Rows = std::vector<CardPackOpener::CardDuplicateDefine>;
using testing::ElementsAre;
using testing::IsEmpty;

UserDataService& Player() { return *UserDataService::Instance(); }
GUIManagerBase& Screens() { return *GUIManagerBase::Instance(); }
const CardCollectionSO& Set() { return *GameConfigManager::Instance()->CardCollectionSO; }
// Albums and cards are indexed from zero here, while the album screen counts its pages from one.
const CardConceptSO& Album(int index) { return Set().listCardConceptSO[index]; }
const CardDataSO& Card(int album, int index) { return Album(album).listCardDataSO[index]; }
void Own(const CardDataSO& card) { Player().AddCard(card.cardConcept, CardData(card.cardId)); }
void OwnAlbum(int album) {
  for (const CardDataSO& card : Album(album).listCardDataSO) Own(card);
}

class CardScreensTest : public testing::Test {
 protected:
  CardScreensTest() {
    driver.Wait(4);
    Screens().CloseAll();
    driver.Wait(1);
  }

  // Runs the game, noting each chest that opens; the chests open and pay by themselves.
  void Run(float seconds) {
    // Rounded, so that a float product just under a whole number does not lose a frame. Stepping
    // frame by frame matters, because a chest that opened and closed within one long wait would go
    // unseen.
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
      driver.Frame();
      const bool open = Screens().IsShowed(GUIName::GUI_OpenChestScreenHandler);
      // Only the change from hidden to shown is noted, so a chest is listed once however long it
      // stays up. The screen has to be seen closed for a frame before the next chest counts.
      if (open && !chestShown) {
        chests.push_back(
            Screens().GetGUI<OpenChestScreen>(GUIName::GUI_OpenChestScreenHandler)->data.chestRewardSO->ChestType);
      }
      chestShown = open;
    }
  }
  bool Shown(int screen) const { return Screens().IsShowed(screen); }

  Driver driver;
  std::vector<RewardType> chests;
  bool chestShown = false;
};

// The unpack screen, opened as a collector opens it.
class UnpackTest : public CardScreensTest {
 protected:
  // Goes through the queue and then runs one frame, so the caller gets the screen already filled
  // but with its animation barely begun. The callback only counts, which lets a test see both a
  // missing call and a second one.
  CardCollectionUnpackScreen& Open(Rows rows) {
    ++openings;
    Screens().ShowGUIQueue(
        GUIName::GUI_CardCollectionUnpackScreenHandler,
        CardCollectionUnpackScreen::Data{.cardPackTier = CardPackTier::Tier2,
                                         .listCardOpen = std::move(rows),
                                         .CallBack = {&driver.GetWorld(), [this] { ++calledBack; }}});
    driver.Frame();
    return *Screens().GetGUI<CardCollectionUnpackScreen>(GUIName::GUI_CardCollectionUnpackScreenHandler);
  }
  bool Open() const { return Screens().IsOpen(GUIName::GUI_CardCollectionUnpackScreenHandler); }
  bool Hint(const CardCollectionUnpackScreen& screen) const { return screen.tapToClaim_txt->ActiveSelf(); }

  int openings = 0;
  int calledBack = 0;
};

// With two new cards the hint and the tap button come after about 5 seconds: not yet at 4.9, there
// at 5.1. The tap lights both cards at once, but the callback waits about half a second more,
// between 0.4 and 0.6. New cards pay no spare cards, so the tutorial stays away.
TEST_F(UnpackTest, NewCardsWaitForTheTapThatClaimsThemAllAndCloses) {
  CardCollectionUnpackScreen& screen = Open({{&Card(0, 0), false}, {&Card(1, 0), false}});
  driver.Wait(4.9f);
  EXPECT_FALSE(Hint(screen));
  EXPECT_FALSE(screen.fadeButton->Enabled());
  driver.Wait(0.2f);
  EXPECT_TRUE(Hint(screen));
  driver.Press("CardCollectionUnpackScreen.OnTap");
  for (int slot : {0, 1}) EXPECT_TRUE(Ref(screen.cards[slot]->GetObject().Find("Shine"))->ActiveSelf()) << slot;
  driver.Wait(0.4f);
  EXPECT_EQ(calledBack, 0);
  driver.Wait(0.2f);
  EXPECT_EQ(calledBack, 1);
  driver.Wait(1);
  EXPECT_FALSE(Open());
  EXPECT_EQ(Player().TotalProxyCard(), 0);
  EXPECT_FALSE(Screens().IsOpen(GUIName::GUI_TutorialDuplicateCard_PopupHandler));
}

TEST_F(UnpackTest, DuplicatesPayByRankFlyAwayAndCloseOnceByThemselves) {
  // Ranks 0, 7 and 3 of an album: Wolden, Platinum, Rock, paying 1, 6 and 2.
  CardCollectionUnpackScreen& screen = Open({{&Card(0, 0), true}, {&Card(0, 7), true}, {&Card(0, 3), true}});
  // The spare cards, 1 + 6 + 2, belong to the player from the first frame; the counter on the
  // screen stays at X0 until the flight ends, so a game closed midway loses none of those already
  // added.
  EXPECT_EQ(Player().TotalProxyCard(), 9);
  EXPECT_EQ(screen.proxyCard_txt->Text(), "X0");
  driver.Wait(8.4f);
  EXPECT_EQ(screen.proxyCard_txt->Text(), "X0");
  EXPECT_EQ(calledBack, 0);
  // Three duplicates need about 8.5 seconds. The counter and the callback change together, and no
  // tap is needed because there is no new card to claim.
  driver.Wait(0.2f);
  EXPECT_EQ(screen.proxyCard_txt->Text(), "X9");
  EXPECT_EQ(calledBack, 1);
  driver.Wait(2);
  EXPECT_EQ(calledBack, 1);
  EXPECT_FALSE(Open());
  // The first spare card teaches once.
  EXPECT_TRUE(Screens().IsOpen(GUIName::GUI_TutorialDuplicateCard_PopupHandler));
  EXPECT_TRUE(Player().IsFirstProxyCardSpawned());
  // The tutorial takes three taps: it is still open before the third and gone only after it.
  for (int tap = 1; tap <= 3; ++tap) {
    EXPECT_TRUE(Screens().IsOpen(GUIName::GUI_TutorialDuplicateCard_PopupHandler)) << tap;
    Screens().GetGUI<TutorialDuplicateCard_Popup>(GUIName::GUI_TutorialDuplicateCard_PopupHandler)->OnFadeClicked();
    driver.Wait(0.1f);
  }
  driver.Wait(1);
  EXPECT_FALSE(Screens().IsOpen(GUIName::GUI_TutorialDuplicateCard_PopupHandler));

  Open({{&Card(0, 0), true}, {&Card(0, 1), true}});
  driver.Wait(10);
  // Both cards are Wolden and pay 1 each, so 9 becomes 11. The tutorial has been seen by now and
  // stays closed.
  EXPECT_EQ(Player().TotalProxyCard(), 11);
  EXPECT_FALSE(Screens().IsOpen(GUIName::GUI_TutorialDuplicateCard_PopupHandler));
}

TEST_F(UnpackTest, AMixedPackShowsTheHintAfterTheFlightAndOnlyATapCloses) {
  // Marks the tutorial as seen, so that it cannot open over the screen under test.
  Player().SetIsFirstProxyCardSpawned(true);
  CardCollectionUnpackScreen& screen = Open({{&Card(2, 0), false}, {&Card(2, 1), true}, {&Card(2, 2), false}});
  // One duplicate among three cards puts the hint off to about 8 seconds, against 5 for a pack of
  // new cards only.
  driver.Wait(7.9f);
  EXPECT_FALSE(Hint(screen));
  driver.Wait(0.2f);
  EXPECT_TRUE(Hint(screen));
  driver.Wait(0.5f);
  EXPECT_FALSE(screen.cards[1]->GetObject().ActiveSelf()) << "the duplicate flew into the counter";
  driver.Wait(5);
  EXPECT_TRUE(Open());
  driver.Press("CardCollectionUnpackScreen.OnTap");
  // A second tap while the screen is already closing must not call back again.
  screen.OnTap();
  driver.Wait(1);
  EXPECT_EQ(calledBack, 1);
  EXPECT_FALSE(Open());
}

// A duplicate's flight leaves its slot hidden, and the same screen object serves the next pack.
// Opening therefore has to restore the slots' scale, badges and visibility, or the second pack
// would start with cards missing.
TEST_F(UnpackTest, EachOpeningStartsFromFreshSlots) {
  Player().SetIsFirstProxyCardSpawned(true);
  CardCollectionUnpackScreen& first = Open({{&Card(0, 0), true}, {&Card(0, 1), true}, {&Card(0, 2), true}});
  driver.Wait(10);
  ASSERT_FALSE(Open());
  CardCollectionUnpackScreen& second = Open({{&Card(1, 0), false}, {&Card(1, 1), false}});
  ASSERT_EQ(&first, &second);
  EXPECT_THAT(second.cardClaimedList.size(), 2u);
  // All six slots are checked, not just the two in use: slot 2 showed a card in the first pack and
  // must now be hidden.
  for (int slot = 0; slot < 6; ++slot) {
    Object& card = second.cards[slot]->GetObject();
    EXPECT_EQ(card.ActiveSelf(), slot < 2) << slot;
    EXPECT_EQ(card.LocalScale().x, 1) << slot;
    EXPECT_FALSE(Ref(card.Find("Badge"))->ActiveSelf()) << slot;
  }
  driver.Wait(5.2f);
  driver.Press("CardCollectionUnpackScreen.OnTap");
  driver.Wait(1);
  EXPECT_EQ(calledBack, 2);
}

TEST_F(CardScreensTest, ACardShowsItsStarsOnlyOnceItHasSome) {
  Own(Card(3, 5));
  Screens().ShowGUI(GUIName::GUI_CardDetailScreenHandler, CardDetailScreen::Data{.cardDataSO = &Card(3, 5)});
  driver.Wait(1);
  auto& detail = *Screens().GetGUI<CardDetailScreen>(GUIName::GUI_CardDetailScreenHandler);
  for (int star = 1; star <= 5; ++star)
    EXPECT_FALSE(detail.card->starAnim->IsPlaying(fmt::format("{}StarAppear", star)));
  // Each call adds one star, so the card ends with four.
  for (int i = 0; i < 4; ++i) Player().GetCardData(Card(3, 5).cardConcept, Card(3, 5).cardId)->UpdateCardStar();
  detail.card->UpdateCardStar(Card(3, 5));
  driver.Wait(1);
  Object& stars = detail.card->starAnim->GetObject();
  // The star objects are numbered from zero: with four stars, 0 to 3 are lit and 4 stays dark.
  EXPECT_TRUE(Ref(stars.Find("3/On"))->ActiveSelf());
  EXPECT_FALSE(Ref(stars.Find("4/On"))->ActiveSelf());
  // The same view then shows a card without stars.
  Own(Card(3, 6));
  detail.Hide();
  driver.Wait(1);
  Screens().ShowGUI(GUIName::GUI_CardDetailScreenHandler, CardDetailScreen::Data{.cardDataSO = &Card(3, 6)});
  driver.Wait(1);
  EXPECT_FALSE(Ref(stars.Find("0/On"))->ActiveSelf());
}

TEST_F(CardScreensTest, TheGalleryChestWaitsForAllSixtyFourCardsAndPaysOnce) {
  for (int album = 0; album < 8; ++album) OwnAlbum(album);
  // OwnAlbum stores the cards in order, so the one dropped from the back is the last card of the
  // last album, which leaves 63.
  Player().GetCardConceptData(Card(7, 7).cardConcept)->listCardData.pop_back();
  Screens().ShowGUI(GUIName::GUI_CardConceptGalleryScreenHandler);
  driver.Wait(1);
  auto& gallery = *Screens().GetGUI<CardConceptGalleryScreen>(GUIName::GUI_CardConceptGalleryScreenHandler);
  EXPECT_EQ(gallery.cardsProcess_txt->Text(), "63/64");
  EXPECT_FLOAT_EQ(gallery.cardsBar->FillAmount(), 63.f / 64);
  // With a card missing, the click must neither close the gallery nor mark the chest as claimed.
  gallery.OnChestClicked();
  Run(1);
  EXPECT_TRUE(Shown(GUIName::GUI_CardConceptGalleryScreenHandler));
  EXPECT_FALSE(Player().GetCardCollection().isCollectionClaimed);

  Own(Card(7, 7));
  // The gallery is closed and shown again so that it counts the card just added.
  gallery.Hide();
  Run(1);
  Screens().ShowGUI(GUIName::GUI_CardConceptGalleryScreenHandler);
  Run(1);
  gallery.OnChestClicked();
  // The second click comes before a frame has run, so the claim has to be guarded by the first
  // click itself and not by the screen closing.
  gallery.OnChestClicked();
  Run(6);
  // The gallery chest holds a chest of its own.
  EXPECT_THAT(chests, ElementsAre(RewardType::CardCollectionGalleryChest, RewardType::DailyGoldenChest));
  EXPECT_TRUE(Player().GetCardCollection().isCollectionClaimed);
  EXPECT_FALSE(Screens().IsOpen(GUIName::GUI_CardConceptGalleryScreenHandler));
  Screens().ShowGUI(GUIName::GUI_CardConceptGalleryScreenHandler);
  Run(1);
  // After the claim the chest is spent for good: a click on a newly opened gallery adds nothing to
  // the two chests already listed.
  gallery.OnChestClicked();
  Run(4);
  EXPECT_EQ(chests.size(), 2u);
}

// Two neighbouring albums are complete, and the pages are turned quickly. Each chest is owed as
// soon as its page has been seen, so turning on, and then back, may delay it but not lose it or
// pay it twice.
TEST_F(CardScreensTest, AnAlbumPaysItsChestWhenItsCompletePageIsSeenOnce) {
  OwnAlbum(3);
  OwnAlbum(4);
  Screens().ShowGUI(GUIName::GUI_CardConceptGalleryScreenHandler);
  Run(1);
  auto& gallery = *Screens().GetGUI<CardConceptGalleryScreen>(GUIName::GUI_CardConceptGalleryScreenHandler);
  EXPECT_EQ(gallery.cardConceptBases[3]->conceptPoint->Text(), "8/8");
  EXPECT_TRUE(gallery.cardConceptBases[3]->conceptCompleted->ActiveSelf());
  gallery.cardConceptBases[3]->ShowConceptContent();
  Run(0.5f);
  auto& album = *Screens().GetGUI<CardConceptScreen>(GUIName::GUI_CardConceptScreenHandler);
  EXPECT_EQ(album.currentPage, 4);
  EXPECT_EQ(album.currentPage_txt->Text(), "4/8");
  // Paging on at once to the next complete album pays its chest too.
  album.OnNextPageButtonClicked(true);
  Run(0.4f);
  // Leaves the second album's page after 0.4 seconds, before its chest has had time to open.
  album.OnNextPageButtonClicked(false);
  Run(8);
  EXPECT_THAT(chests, ElementsAre(RewardType::CardCollectionConceptDailyLife, RewardType::CardCollectionConceptAsia));
  EXPECT_TRUE(Player().GetCardConceptData(Album(3).cardConcept)->isClaimed);

  album.OnCloseClicked();
  Run(1);
  EXPECT_TRUE(Screens().IsOpen(GUIName::GUI_CardConceptGalleryScreenHandler));
  // Seeing the complete page again must pay nothing, because the album is now marked as claimed.
  gallery.cardConceptBases[3]->ShowConceptContent();
  Run(4);
  EXPECT_EQ(chests.size(), 2u);
}

TEST_F(CardScreensTest, PagingStopsAtTheFirstAndLastAlbum) {
  // The start is an index from zero and the page counts from one. Going left from the first album
  // stays on page 1 and going right from the last stays on 8. From the first, two presses to the
  // right reach only page 2, since the second falls within the slide.
  for (auto [start, right, page] : {std::tuple{0, false, 1}, {7, true, 8}, {0, true, 2}}) {
    Screens().ShowGUI(GUIName::GUI_CardConceptScreenHandler, CardConceptScreen::Data{start});
    Run(0.5f);
    auto& album = *Screens().GetGUI<CardConceptScreen>(GUIName::GUI_CardConceptScreenHandler);
    album.OnNextPageButtonClicked(right);
    album.OnNextPageButtonClicked(right);  // during the slide: ignored
    Run(0.5f);
    EXPECT_EQ(album.currentPage, page) << start;
    album.Hide();
    Run(0.5f);
  }
  EXPECT_THAT(chests, IsEmpty());
}

// The name plate of a card's frame and of its stand-in: 240 x 56 on a 300 x 400 card, its centre 162 below the card's,
// inside a border 4 thick; `scale` is the card's in the space of the label's parent.
void ExpectOnItsPlate(const Label& label, float scale, const std::string& name) {
  const RectTransform& box = label.GetRectTransform();
  const Vec2 half = box.Size() / 2.f;
  const Vec2 centre = box.AnchoredPosition();
  // The border comes off the half width, so a label at full scale must stay within 116 of the
  // centre, and at 0.92 within 106.7.
  EXPECT_LE(std::abs(centre.x) + half.x, (120 - 4) * scale) << name;
  // The plate's centre lies at -162 x scale, so adding 162 x scale gives the label's distance from
  // it, which together with half its height must stay within 24 x scale.
  EXPECT_LE(std::abs(centre.y + 162 * scale) + half.y, (28 - 4) * scale) << name;
  // Shrunk to its box, and still large enough to read.
  const float shrink = std::min({1.f, box.Size().x / label.PreferredWidth(), box.Size().y / label.PreferredHeight()});
  EXPECT_GE(shrink * label.Style().size, 18) << name;
}

// Every card's name sits on its plate, on an album's page before the card is owned and on the card once it is.
TEST_F(CardScreensTest, EveryCardsNameFitsItsPlate) {
  for (int index = 0; index < CardCollectionSO::kConcepts; ++index) {
    Screens().ShowGUI(GUIName::GUI_CardConceptScreenHandler, CardConceptScreen::Data{index});
    Run(0.5f);
    auto& album = *Screens().GetGUI<CardConceptScreen>(GUIName::GUI_CardConceptScreenHandler);
    const CardPage& page = *album.cardPages[index];
    ASSERT_EQ(page.cards.size(), Album(index).listCardDataSO.size());
    for (std::size_t c = 0; c < page.cards.size(); ++c) {
      const Label& name = *page.cards[c]->cardBaseName_txt;
      ASSERT_TRUE(name.GetObject().ActiveSelf());
      ExpectOnItsPlate(name, 0.92f, name.Text());
    }
    album.Hide();
    Run(0.5f);
    for (const CardDataSO& card : Album(index).listCardDataSO) {
      Own(card);
      Screens().ShowGUI(GUIName::GUI_CardDetailScreenHandler, CardDetailScreen::Data{.cardDataSO = &card});
      Run(0.5f);
      const auto& detail = *Screens().GetGUI<CardDetailScreen>(GUIName::GUI_CardDetailScreenHandler);
      // The detail screen is the same object for all cards, so this makes sure that it shows the
      // present card's name before the plate is measured.
      ASSERT_EQ(detail.card->cardName_txt->Text(), card.cardName);
      ExpectOnItsPlate(*detail.card->cardName_txt, 1, card.cardName);
      Screens().GetGUI<CardDetailScreen>(GUIName::GUI_CardDetailScreenHandler)->Hide();
      Run(0.5f);
    }
  }
}

// An album's title on the gallery stands inside its tile's frame with a margin, clear of the picture below it.
TEST_F(CardScreensTest, TheGallerysTitlesStandInsideTheirFrames) {
  Screens().ShowGUI(GUIName::GUI_CardConceptGalleryScreenHandler);
  Run(0.5f);
  const auto& gallery = *Screens().GetGUI<CardConceptGalleryScreen>(GUIName::GUI_CardConceptGalleryScreenHandler);
  for (const auto& base : gallery.cardConceptBases) {
    const RectTransform& title = base->conceptName->GetRectTransform();
    const RectTransform& picture = base->conceptImg->GetRectTransform();
    const Vec2 tile = Ref(base->GetObject().Get<RectTransform>())->Size();
    const float top = title.AnchoredPosition().y + title.Size().y / 2;
    const float bottom = title.AnchoredPosition().y - title.Size().y / 2;
    // Positions are taken from the tile's centre with y pointing up, so tile.y / 2 is its upper
    // edge and the difference is the margin above the title.
    EXPECT_GE(tile.y / 2 - top, 24) << base->conceptName->Text();
    EXPECT_GE(tile.x / 2 - (std::abs(title.AnchoredPosition().x) + title.Size().x / 2), 24);
    EXPECT_GE(bottom, picture.AnchoredPosition().y + picture.Size().y / 2);
  }
}

class UpgradeTest : public CardScreensTest {
 protected:
  // Opens a card with the given stars and spare cards. The total is set, not added to, so a test
  // decides exactly what the player can pay. The concept id 2 is the album that closing the card
  // returns to, whichever album the card itself is from.
  CardDetailScreen& Show(const CardDataSO& card, int stars, int proxyCards) {
    Own(card);
    for (int i = 0; i < stars; ++i) Player().GetCardData(card.cardConcept, card.cardId)->UpdateCardStar();
    Player().SetTotalProxyCard(proxyCards);
    Screens().ShowGUI(GUIName::GUI_CardDetailScreenHandler,
                      CardDetailScreen::Data{.cardDataSO = &card, .conceptID = 2});
    Run(0.5f);
    return *Screens().GetGUI<CardDetailScreen>(GUIName::GUI_CardDetailScreenHandler);
  }
  int Stars(const CardDataSO& card) { return Player().GetCardData(card.cardConcept, card.cardId)->cardStar; }
};

TEST_F(UpgradeTest, TheLastStarSpendsTheCostHidesTheButtonAndPaysTheRanksChest) {
  const CardDataSO& platinum = Card(2, 7);
  // Four stars and exactly the 18 spare cards that the fifth costs, so paying must leave zero.
  CardDetailScreen& detail = Show(platinum, 4, 18);
  EXPECT_EQ(detail.proxyCardCost_txt->Text(), "X18");
  detail.OnUpgradeClicked();
  // The cost, the star and the journal entry are checked without running a frame: all three are
  // settled in the click, before any animation.
  EXPECT_EQ(Player().TotalProxyCard(), 0);
  EXPECT_EQ(Stars(platinum), 5);
  EXPECT_FALSE(detail.upgradeBtn->ActiveSelf());
  // Until its animation grants it, the chest waits in the journal of grants not yet paid, stored with the star.
  ASSERT_EQ(GrantJournal::Instance()->Entries().size(), 1u);
  EXPECT_EQ(GrantJournal::Instance()->Entries()[0].RewardType, RewardType::CardCollectionDiamondCard);
  // The chest is held back until the upgrade animation has played, so it must not appear within
  // 2.9 seconds.
  Run(2.9f);
  EXPECT_THAT(chests, IsEmpty());
  Run(4);
  EXPECT_THAT(chests, ElementsAre(RewardType::CardCollectionDiamondCard));
}

TEST_F(UpgradeTest, ClosingTheCardRightAfterItsLastStarStillPaysTheChest) {
  const CardDataSO& gold = Card(5, 6);
  CardDetailScreen& detail = Show(gold, 4, 15);
  detail.OnUpgradeClicked();
  // Closes the card long before the animation would have granted the chest. The chest still has to
  // open, and only once.
  Run(0.3f);
  detail.OnCloseClicked();
  Run(6);
  EXPECT_THAT(chests, ElementsAre(RewardType::CardCollectionGoldCard));
  EXPECT_TRUE(Screens().IsOpen(GUIName::GUI_CardConceptScreenHandler));
  // Page 3 is index 2, the concept id given in Show, and not the page of album 5 where this card
  // belongs.
  EXPECT_EQ(Screens().GetGUI<CardConceptScreen>(GUIName::GUI_CardConceptScreenHandler)->currentPage, 3);
}

TEST_F(UpgradeTest, AnUpgradeThatCannotBePaidOrComesDuringTheFlightDoesNothing) {
  const CardDataSO& wolden = Card(0, 0);
  // Two spare cards are too few for a first star; neither the star nor the total may change.
  CardDetailScreen& detail = Show(wolden, 0, 2);
  detail.OnUpgradeClicked();
  EXPECT_EQ(Stars(wolden), 0);
  EXPECT_EQ(Player().TotalProxyCard(), 2);
  // Six pay for exactly two upgrades. If the second click below were not ignored, the card would
  // already have two stars.
  Player().SetTotalProxyCard(6);
  detail.OnUpgradeClicked();
  detail.OnUpgradeClicked();
  EXPECT_EQ(Stars(wolden), 1);
  Run(2.5f);
  // By now the flight is over, so this click counts and uses up what is left of the six.
  detail.OnUpgradeClicked();
  EXPECT_EQ(Stars(wolden), 2);
  EXPECT_EQ(Player().TotalProxyCard(), 0);
}

}  // namespace
