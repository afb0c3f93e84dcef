// The screens that end a level and the offers made during one, played by touches in the whole game, away from any
// level unless a test says otherwise.
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/journeys.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/screens/gui_manager.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/hud/chest_anim_controller.h"
#include "game/puzzle/hud/game_play_ui.h"
#include "game/puzzle/screens/screen_templates.h"
#include "game/services/advert_card.h"

using namespace engine;

namespace {

// Starts the whole game for each test and brings it to the home screen, where the screens are then
// opened by hand. Tests act in two ways. A press through the driver works like a touch and needs a
// button that can be reached; a direct call of a handler skips that, which lets several taps fall
// into one frame or reach a screen that is already closing.
class EndScreensTest : public testing::Test {
 protected:
  // The driver starts the game with this option, so it has to be known here, before the body runs.
  // The offline fixture passes true.
  explicit EndScreensTest(bool offline = false) : driver(DriveOptions{.game = {.offline = offline}}) {
    // A new player is taken into the first level.
    driver.WaitFor([this] { return driver.GetWorld().SceneName() == "GamePlay"; });
    driver.Wait(1);
    GameService::Instance()->ShowHome();
    GoHome(driver);
    // The city finishes loading behind the home screen.
    driver.Wait(3);
  }

  template <class View>
  View& Open(int id, const typename View::Data& data, bool queued = false) {
    // A queued screen makes later queued ones wait until it has gone, which the tests of screen
    // order need. Otherwise the screen is shown directly.
    if (queued) {
      GUIManagerBase::Instance()->ShowGUIQueue(id, data);
    } else {
      GUIManagerBase::Instance()->ShowGUI(id, data);
    }
    // Waits for the screen under the name of its type, so the two names must agree. The reference
    // returned below stays in use after the screen has closed and opened again.
    driver.Until(std::string(TypeName<View>()));
    return *GUIManagerBase::Instance()->GetGUI<View>(id);
  }
  // Watches the advert that must be coming to its reward.
  void WatchAdvert() {
    // Allows two seconds for the advert. The helper returns void because ASSERT_TRUE can only be
    // used in such a function.
    ASSERT_TRUE(driver.WaitFor([this] { return driver.CanPress("Advert.Close"); }, 2)) << "no advert came";
    // The extra 0.2 seconds put the closing tap after the moment at which the reward is due.
    driver.Wait(Advert::kRewardSeconds + 0.2f);
    driver.Press("Advert.Close");
  }
  // Until the result has flown its coins and gone on home.
  void LeaveResult() {
    // Nothing is pressed here: the result must close by itself within 15 seconds. Tests that
    // compare the purse read it after this helper, when the coins have arrived.
    ASSERT_TRUE(
        driver.WaitFor([] { return !GUIManagerBase::Instance()->IsOpen(GUIName::GUI_ResultScreenHandler); }, 15));
    driver.Until("Main_Screen");
    driver.Wait(3);
  }
  static UserDataService& Player() { return *UserDataService::Instance(); }
  // Reaches the exact sum by adding or spending the difference: from 500 to 449 it spends 51. When
  // the sum is already right, neither branch runs.
  static void SetCoins(int coins) {
    UserDataService& player = Player();
    if (coins > player.Ticket_count()) player.AddTicket(coins - player.Ticket_count(), "test");
    if (coins < player.Ticket_count()) player.UseTicket(player.Ticket_count() - coins, "test");
  }
  // Of a coin price button: whether it shows the green face.
  static bool LooksAffordable(const Ref<ButtonCoinInPopup>& look) {
    // Checks both faces, so a button that shows the two at once does not pass as affordable.
    return look->ActiveBG->ActiveSelf() && !look->InactiveBG->ActiveSelf();
  }

  Driver driver;
};

// However fast and in whatever order its buttons are hit, and however often, a win pays one reward and leaves once.
TEST_F(EndScreensTest, TheResultPaysOnceAndMovesOnOnceWhateverIsTapped) {
  // With no level running the reward is 200; only a doubled claim asks for an advert, a plain claim before it comes
  // calls it off, and only a claim that waits for it is multiplied, by the slot under the bar's arrow.
  struct Case {
    // The handlers to call, by name and in order. A name that the loop below does not know would
    // be passed over without a sound.
    std::vector<std::string> order;
    // Whether an advert is expected to come and has to be watched.
    bool advert;
    // Whether the amount on the doubled offer is paid in place of the plain 200.
    bool multiplied;
  };
  const std::vector<Case> cases = {{{"OnClaimClicked", "OnClaimX2Clicked"}, false, false},
                                   {{"OnClaimX2Clicked", "OnClaimClicked"}, false, false},
                                   {{"OnClaimClicked", "OnClaimClicked"}, false, false},
                                   {{"OnClaimX2Clicked", "OnClaimX2Clicked"}, true, true},
                                   {{"OnClaimClicked", "ClaimReward", "OnNextClicked"}, false, false}};
  for (const auto& [order, advert, multiplied] : cases) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(order, ", ")));
    // Counts how often the transition screen begins to show, which stands for leaving once. The
    // listener holds a reference to this local, so it is removed at the end of each round, before
    // the variable goes.
    int transitions = 0;
    GUIManagerBase::Instance()
        ->GetHandler(GUIName::GUI_Transition_ScreenHandler)
        ->onBeginShowing.Add(&driver.GetWorld(), [&transitions] { ++transitions; });
    const int before = Player().Ticket_count();
    ResultScreen& result = Open<ResultScreen>(GUIName::GUI_ResultScreenHandler, {.LevelPassed = 4});
    // The claim buttons come in a little after the screen does.
    ASSERT_TRUE(driver.WaitFor([&] { return result.GoupButtonClaim->ActiveSelf(); }, 3));
    // All in one frame, as taps that land before the buttons go.
    for (const std::string& tap : order) {
      if (tap == "OnClaimClicked") result.OnClaimClicked();
      if (tap == "OnClaimX2Clicked") result.OnClaimX2Clicked();
      if (tap == "ClaimReward") result.ClaimReward();
      if (tap == "OnNextClicked") result.OnNextClicked();
    }
    driver.Frame();
    // Read after the taps have been handled and before the advert, so it is the offer as it stood
    // when it was claimed. A multiplied claim must pay exactly this text.
    const std::string offered = result.RewardAdsTxt->Text();
    if (advert) WatchAdvert();
    LeaveResult();
    const std::string shown = result.FinalRewardTxt->Text();
    // The purse is compared with the text on the screen, so showing one sum and paying another
    // fails. For a plain claim that is "+200" and 200 coins.
    const int paid = Player().Ticket_count() - before;
    EXPECT_EQ(shown, fmt::format("+{}", paid));
    EXPECT_EQ(shown, multiplied ? offered : "+200");
    // A multiplied claim has to bring more than the base, so a factor of one would fail here.
    EXPECT_GT(paid, multiplied ? 200 : 0);
    EXPECT_EQ(transitions, 1);
    GUIManagerBase::Instance()
        ->GetHandler(GUIName::GUI_Transition_ScreenHandler)
        ->onBeginShowing.Remove(&driver.GetWorld());
  }
}

TEST_F(EndScreensTest, TheResultShowsTheLevelAndItsCoinsThenFliesThemHome) {
  ResultScreen& result = Open<ResultScreen>(GUIName::GUI_ResultScreenHandler, {.LevelPassed = 12});
  EXPECT_TRUE(driver.Shows("Pass Level 12"));
  EXPECT_EQ(result.RewardBaseTxt->Text(), "You earned <color=#FBDE02>200</color>");
  EXPECT_EQ(result.RewardNormalTxt->Text(), "+200");
  // The doubled offer follows the sweeping arrow.
  driver.PressWhenReady("ResultScreen.OnClaimClicked", 3);
  EXPECT_FALSE(result.GoupButtonClaim->ActiveSelf());
  EXPECT_EQ(result.FinalRewardTxt->Text(), "+200");
  // Read after the claim was pressed, yet the full 200 are still to come: the tap fixes the
  // reward, and the coins are credited on the way home.
  const int before = Player().Ticket_count();
  LeaveResult();
  EXPECT_EQ(Player().Ticket_count() - before, 200);
}

TEST_F(EndScreensTest, TheOutOfSpaceNoticeGivesWayToTheReviveOfferAfterTwoSecondsOrATap) {
  for (const bool tap : {false, true}) {
    SCOPED_TRACE(tap ? "tapped" : "waited");
    // Queued, so that the revive screen added next waits behind the notice.
    Open<OutOfSpaceScreen>(GUIName::GUI_OutOfSpaceScreenHandler, {}, /*queued=*/true);
    GUIManagerBase::Instance()->ShowGUIQueue(GUIName::GUI_ReviveScreenHandler, ReviveScreen::Data{});
    if (tap) {
      driver.Press("OutOfSpaceScreen.OnCloseClicked");
      driver.Wait(0.5f);
    } else {
      // The two waits add up to 2.4 seconds and enclose the two-second limit: at 1.8 the offer
      // must not be there yet.
      driver.Wait(1.8f);
      EXPECT_FALSE(driver.IsShown("ReviveScreen"));
      driver.Wait(0.6f);
    }
    EXPECT_TRUE(driver.IsShown("ReviveScreen"));
    EXPECT_FALSE(driver.IsShown("OutOfSpaceScreen"));
    // Clears the revive screen, so that the second round starts without it.
    GUIManagerBase::Instance()->CloseAll();
    driver.Wait(0.5f);
  }
}

// A tap on the notice in the frame in which it times out must not also close what the queue shows next.
TEST_F(EndScreensTest, ATapAsTheNoticeTimesOutClosesOnlyTheNotice) {
  OutOfSpaceScreen& notice = Open<OutOfSpaceScreen>(GUIName::GUI_OutOfSpaceScreenHandler, {}, /*queued=*/true);
  GUIManagerBase::Instance()->ShowGUIQueue(GUIName::GUI_ReviveScreenHandler, ReviveScreen::Data{});
  GUIManagerBase::Instance()->ShowGUIQueue(GUIName::GUI_LoseScreenHandler, LoseScreen::Data{});
  driver.Wait(2.5f);
  // By now the notice has gone and the revive screen is up. If this call closed whatever is in
  // front, the revive screen would go and the lose screen would follow, which is what the two
  // checks below rule out.
  notice.OnCloseClicked();
  driver.Wait(0.5f);
  EXPECT_TRUE(driver.IsShown("ReviveScreen"));
  EXPECT_FALSE(driver.IsShown("LoseScreen"));
}

// The level and the earlier revive go in; the last three flags are what the screen must show for
// them.
struct ReviveCase {
  const char* name;
  int level;
  bool revivedBefore;
  bool tutorial, free, close;
};

// On a free level the first revive comes with the tutorial and without a close button, so there is
// no way round it. A later one can be declined, and so can a paid one.
TEST_F(EndScreensTest, TheFirstReviveOnAFreeLevelMustBeTaken) {
  const ReviveCase cases[] = {
      {"first, free", 3, false, true, true, false},
      {"later, free", 3, true, false, true, true},
      {"first, paid", 12, false, false, false, true},
  };
  for (const ReviveCase& each : cases) {
    SCOPED_TRACE(each.name);
    Player().SetCurrentFakeLevel(each.level);
    // Set anew for each case, because opening the screen marks the player as revived, as the check
    // further down shows.
    Player().SetIsRevived(each.revivedBefore);
    ReviveScreen& revive = Open<ReviveScreen>(GUIName::GUI_ReviveScreenHandler, {});
    EXPECT_EQ(revive.Tutorial->ActiveInHierarchy(), each.tutorial);
    EXPECT_EQ(revive.ReviveFreeButton->ActiveSelf(), each.free);
    // The free button and the group of paid choices take turns: exactly one of them is on.
    EXPECT_EQ(revive.GroupButton->ActiveSelf(), !each.free);
    EXPECT_EQ(revive.CloseButton->ActiveSelf(), each.close);
    EXPECT_TRUE(Player().IsRevived());
    // Coins coming in leave the choice as it was.
    Player().AddTicket(10, "test");
    driver.Wait(0.2f);
    EXPECT_EQ(revive.CloseButton->ActiveSelf(), each.close);
    GUIManagerBase::Instance()->CloseAll();
    driver.Wait(0.5f);
  }
}

TEST_F(EndScreensTest, AReviveIsPaidOnceAndEndsInOneChoice) {
  // Level 12 is past the free revives, so the coin button is there to press.
  Player().SetCurrentFakeLevel(12);
  int revived = 0, gaveUp = 0;
  const ReviveScreen::Data data{.OnCloseAction = {&driver.GetWorld(), [&gaveUp] { ++gaveUp; }},
                                .OnReviveAction = {&driver.GetWorld(), [&revived] { ++revived; }},
                                .ReasonLose = ReasonLose::NoMoreSpace};
  // One coin short of the price of 450, so that a single coin makes the difference later.
  SetCoins(449);
  ReviveScreen& revive = Open<ReviveScreen>(GUIName::GUI_ReviveScreenHandler, data, /*queued=*/true);
  EXPECT_EQ(revive.reviveCoinPriceTxt->Text(), "450");
  // The reason for the loss picks which of the two explanations is shown.
  EXPECT_TRUE(revive.LoseNoMoreSpace->ActiveSelf());
  EXPECT_FALSE(revive.LoseOutOfSpace->ActiveSelf());
  EXPECT_FALSE(LooksAffordable(revive.buttonCoinInPopup));
  // With too few coins a press costs nothing, revives nobody and leaves the screen open.
  driver.Press("ReviveScreen.OnReviveByCoinClicked");
  EXPECT_EQ(Player().Ticket_count(), 449);
  EXPECT_TRUE(driver.IsShown("ReviveScreen"));

  // Coins bought meanwhile turn the button green at once.
  Player().AddTicket(1, "test");
  driver.Wait(0.1f);
  EXPECT_TRUE(LooksAffordable(revive.buttonCoinInPopup));
  // Three choices in one frame, called directly. The first one decides; the other two must neither
  // charge again nor report that the player gave up.
  revive.OnReviveByCoinClicked();
  revive.OnCloseClicked();
  revive.OnReviveByAdsClicked();
  driver.Wait(0.5f);
  // The screen itself takes the price: 450 less 450 leaves nothing.
  EXPECT_EQ(Player().Ticket_count(), 0);
  EXPECT_EQ(revived, 1);
  EXPECT_EQ(gaveUp, 0);
  EXPECT_FALSE(driver.IsShown("ReviveScreen"));
}

TEST_F(EndScreensTest, TheLoseScreenOffersTheExtraSlotOnlyWhenALockedSlotLostTheLevel) {
  LoseScreen& lose =
      Open<LoseScreen>(GUIName::GUI_LoseScreenHandler, {.LevelLose = 7, .ReasonLose = ReasonLose::NoMoreSpace});
  EXPECT_EQ(lose.LevelLose->Text(), "Level 7 failed !");
  // With no more space as the reason, an extra slot is not on offer.
  EXPECT_FALSE(driver.CanPress("LoseScreen.OnTryAgainByAdsClicked"));
  GUIManagerBase::Instance()->CloseAll();
  driver.Wait(0.5f);

  Open<LoseScreen>(GUIName::GUI_LoseScreenHandler, {.LevelLose = 7, .ReasonLose = ReasonLose::OutOfSpace});
  // Read before the advert, so that the reward shows as a difference of one.
  const int slots = GameService::Instance()->BonusSlot();
  driver.Press("LoseScreen.OnTryAgainByAdsClicked");
  WatchAdvert();
  // A closing screen takes no more taps; and a tap that slips through chooses nothing more.
  EXPECT_FALSE(driver.CanPress("LoseScreen.OnCloseClicked"));
  // Uses the reference from the first opening, which still means the same screen.
  lose.OnTryAgainClicked();
  EXPECT_EQ(GameService::Instance()->BonusSlot(), slots + 1);
  driver.Wait(0.5f);
  EXPECT_FALSE(driver.IsShown("LoseScreen"));
}

TEST_F(EndScreensTest, TheBoosterOfferAnswersItsOpenerOnce) {
  int byCoin = 0, byAds = 0, closed = 0;
  // The price comes from the opener, unlike that of the revive screen, and so do the three
  // answers. Each answer has its own counter, which shows that no more than one is given.
  const OfferBooster::Data data{.Booster = ItemID::SORT,
                                .BoosTerPrice = 350,
                                .OnSuccessUseBoosterByAds = {&driver.GetWorld(), [&byAds] { ++byAds; }},
                                .OnSuccessUseBoosterByCoin = {&driver.GetWorld(), [&byCoin] { ++byCoin; }},
                                .OnCloseBooster = {&driver.GetWorld(), [&closed] { ++closed; }}};
  SetCoins(349);
  OfferBooster& offer = Open<OfferBooster>(GUIName::GUI_OfferBoosterHandler, data);
  EXPECT_EQ(offer.Tile->Text(), "Sort");
  EXPECT_EQ(offer.BoosterPriceTxt->Text(), "350");
  EXPECT_TRUE(offer.SortConten->ActiveSelf());
  EXPECT_FALSE(offer.JetPackConten->ActiveSelf() || offer.ShufferConten->ActiveSelf());
  // At 349 of 350 coins the press is refused and the offer stays.
  driver.Press("OfferBooster.OnUseByCoinClicked");
  EXPECT_EQ(byCoin, 0);
  EXPECT_TRUE(driver.IsShown("OfferBooster"));

  // Coins equal to the price are enough; the opener charges them.
  Player().AddTicket(1, "test");
  driver.Wait(0.1f);
  EXPECT_TRUE(LooksAffordable(offer.buttonCoinInPopup));
  // Bought, closed and taken by advert in one frame: the purchase wins, and it is not reported as
  // a closing too.
  offer.OnUseByCoinClicked();
  offer.OnCloseClicked();
  offer.OnUseByAdsClicked();
  driver.Wait(0.5f);
  EXPECT_EQ(std::tuple(byCoin, byAds, closed), std::tuple(1, 0, 0));
  // The purse still holds all 350, because this screen just reports the choice and takes no coins.
  EXPECT_EQ(Player().Ticket_count(), 350);
  EXPECT_FALSE(driver.IsShown("OfferBooster"));
}

TEST_F(EndScreensTest, TheExtraSlotOfferSpendsItsOwnPriceOnce) {
  int byCoin = 0, byAds = 0;
  const OfferMoreSlot_Popup::Data data{.UnlockByAds = {&driver.GetWorld(), [&byAds] { ++byAds; }},
                                       .UnClockbyCoin = {&driver.GetWorld(), [&byCoin] { ++byCoin; }}};
  SetCoins(299);
  OfferMoreSlot_Popup& offer = Open<OfferMoreSlot_Popup>(GUIName::GUI_OfferMoreSlot_PopupHandler, data);
  // The data passed in holds no price; the 300 belong to the screen.
  EXPECT_EQ(offer.reviveCoinPriceTxt->Text(), "300");
  // It looks at the purse only when it opens.
  Player().AddTicket(1, "test");
  driver.Wait(0.1f);
  EXPECT_FALSE(LooksAffordable(offer.buttonCoinInPopup));
  // The purse holds 300 by now, but the offer goes by what it saw on opening, so the press is
  // refused and nothing is spent.
  driver.Press("OfferMoreSlot_Popup.OnByCoinClicked");
  EXPECT_EQ(std::tuple(byCoin, Player().Ticket_count()), std::tuple(0, 300));
  GUIManagerBase::Instance()->CloseAll();
  driver.Wait(0.5f);

  // Opening it again makes it look at the purse afresh, and now 300 coins are enough.
  Open<OfferMoreSlot_Popup>(GUIName::GUI_OfferMoreSlot_PopupHandler, data);
  EXPECT_TRUE(LooksAffordable(offer.buttonCoinInPopup));
  offer.OnByCoinClicked();
  offer.OnByCoinClicked();
  offer.OnByADsClicked();
  driver.Wait(0.5f);
  // One unlock for one payment: 300 less 300 is 0, although the coin button was hit twice. Here
  // the screen charges, where the booster offer leaves that to its opener.
  EXPECT_EQ(std::tuple(byCoin, byAds, Player().Ticket_count()), std::tuple(1, 0, 0));
  EXPECT_FALSE(driver.IsShown("OfferMoreSlot_Popup"));
}

TEST_F(EndScreensTest, TheHardLevelBannerShrinksItsIconAwayInTwoSecondsThenLetsTheLevelGoOn) {
  int completed = 0;
  // Shown without the Open helper, whose waiting could use up part of the time that is measured
  // here.
  GUIManagerBase::Instance()->ShowGUIQueue(
      GUIName::GUI_HardLevelScreenHandler,
      HardLevelScreen::Data{.CompleteAction = {&driver.GetWorld(), [&completed] { ++completed; }}});
  auto& banner = *GUIManagerBase::Instance()->GetGUI<HardLevelScreen>(GUIName::GUI_HardLevelScreenHandler);
  // The checks at 1.9 and 2.1 seconds enclose the two-second limit. The banner has already faded
  // at the first, but the action must not run before the second.
  driver.Wait(1.9f);
  EXPECT_EQ(completed, 0);
  EXPECT_LT(banner.canvasGroup->Alpha(), 0.01f);
  driver.Wait(0.2f);
  EXPECT_EQ(completed, 1);
  // The icon ends at 0.13 of full scale, not at zero, since it shrinks to the size of a mark.
  EXPECT_NEAR(banner.Icon->GetObject().LocalScale().x, 0.13f, 1e-3f);
  driver.Wait(0.5f);
  EXPECT_FALSE(driver.IsShown("HardLevelScreen"));
}

// Uses a driver of its own, because the fixture above leaves the level for home and this test
// needs the level's HUD.
TEST(HardLevelBannerTest, TheIconLandsOnTheHudsHardLevelMark) {
  Driver driver;
  // As the level opens, in the HUD's first frame.
  ASSERT_TRUE(
      driver.WaitFor([] { return GamePlay_UI::Instance() && GamePlay_UI::Instance()->GetHardLevelIconTrans(); }));
  GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_HardLevelScreenHandler, HardLevelScreen::Data{});
  auto& banner = *GUIManagerBase::Instance()->GetGUI<HardLevelScreen>(GUIName::GUI_HardLevelScreenHandler);
  driver.Wait(2.f);
  // The icon and the mark belong to different screens, so they are compared as points on the
  // display, with less than 2 units between them.
  const Vec2 landed = ScreenPointOf(banner.Icon->GetObject());
  const Vec2 mark = ScreenPointOf(*GamePlay_UI::Instance()->GetHardLevelIconTrans());
  EXPECT_LT(glm::distance(landed, mark), 2.f) << landed.x << ", " << landed.y << " for " << mark.x << ", " << mark.y;
}

class EndScreensOfflineTest : public EndScreensTest {
 protected:
  // Hands the option to the base, whose driver starts the game before this body would run.
  EndScreensOfflineTest() : EndScreensTest(/*offline=*/true) {}
};

// Without an advert nothing is granted, the player is told, and every screen stays usable.
TEST_F(EndScreensOfflineTest, AFailedAdvertGrantsNothingAndLeavesTheScreenUsable) {
  ResultScreen& result = Open<ResultScreen>(GUIName::GUI_ResultScreenHandler, {.LevelPassed = 4});
  driver.PressWhenReady("ResultScreen.OnClaimX2Clicked", 3);
  ASSERT_TRUE(driver.WaitFor([this] { return driver.IsShown("MessagePopup"); }, 8));
  EXPECT_TRUE(driver.Shows("WARNING !"));
  EXPECT_TRUE(driver.Shows("There is no ads available now !"));
  driver.Press("MessagePopup.OnCloseClicked");
  driver.Wait(0.5f);
  // The failed attempt must not use up the claim: the button can be pressed again once the message
  // is closed.
  EXPECT_TRUE(driver.CanPress("ResultScreen.OnClaimX2Clicked"));
  // Read after the failed advert, so the 200 below come from the plain claim alone.
  const int before = Player().Ticket_count();
  driver.Press("ResultScreen.OnClaimClicked");
  LeaveResult();
  EXPECT_EQ(result.FinalRewardTxt->Text(), "+200");
  EXPECT_EQ(Player().Ticket_count() - before, 200);

  int used = 0, closed = 0;
  const OfferBooster::Data offer{.Booster = ItemID::JETPACK,
                                 .OnSuccessUseBoosterByAds = {&driver.GetWorld(), [&used] { ++used; }},
                                 .OnCloseBooster = {&driver.GetWorld(), [&closed] { ++closed; }}};
  Open<OfferBooster>(GUIName::GUI_OfferBoosterHandler, offer);
  driver.Press("OfferBooster.OnUseByAdsClicked");
  ASSERT_TRUE(driver.WaitFor([this] { return driver.IsShown("MessagePopup"); }, 8));
  // When its advert fails, the booster offer closes and tells its opener so, once, and grants no
  // use.
  EXPECT_EQ(std::tuple(used, closed), std::tuple(0, 1));
  EXPECT_FALSE(driver.IsShown("OfferBooster"));
  driver.Press("MessagePopup.OnCloseClicked");

  int unlocked = 0;
  // Gives no action for coins, as the coin button is only checked and never pressed here.
  Open<OfferMoreSlot_Popup>(GUIName::GUI_OfferMoreSlot_PopupHandler,
                            {.UnlockByAds = {&driver.GetWorld(), [&unlocked] { ++unlocked; }}});
  driver.Press("OfferMoreSlot_Popup.OnByADsClicked");
  ASSERT_TRUE(driver.WaitFor([this] { return driver.IsShown("MessagePopup"); }, 8));
  driver.Press("MessagePopup.OnCloseClicked");
  driver.Wait(0.5f);
  EXPECT_EQ(unlocked, 0);
  // Unlike the booster offer, this one stays open after a failed advert, and the player can still
  // pay with coins.
  EXPECT_TRUE(driver.CanPress("OfferMoreSlot_Popup.OnByCoinClicked"));
}

}  // namespace
