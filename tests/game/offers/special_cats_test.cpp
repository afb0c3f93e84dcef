/*
 * Plays small levels in which a special cat at the head of the line stops play with an offer. In
 * the line texts a leading 1 brings the lucky cat with its slot machine, 2 the merchant cat and 3
 * the muscle cat. A typical test starts a level, waits for the offer's popup, presses its buttons
 * by name and leaves it, after which four cats remain. Several then send the car and win, which
 * proves that the level goes on after the offer. Winnings are read back from the player's record,
 * GameService and the open bays.
 */
#include <gmock/gmock.h>

#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "framework/screens/gui_manager.h"
#include "framework/storage/player_prefs_helper.h"
#include "game/flow/game_service.h"
#include "game/offers/cat_slot_machine.h"
#include "game/offers/iap_expire_manager.h"
#include "game/offers/muscle_cat_offer.h"
#include "game/player/user_data_service.h"
#include "game/services/advert_card.h"
#include "support/puzzle_test.h"

using namespace engine;

namespace {

class SpecialCatsTest : public PuzzleTest {
 protected:
  static bool IsShowed(int screen) { return GUIManagerBase::instance()->IsShowed(screen); }
  static UserDataService& Player() { return *UserDataService::Instance(); }
  [[nodiscard]] bool Await(int screen) {
    return RunUntil([screen] { return IsShowed(screen); });
  }
  // Leaves out the VIP bay, while unlockSlot in the tests counts it: 6 there gives 5 here, and a
  // fully open row of eight gives 7.
  int OpenSlots() const {
    const auto slots = View().slots;
    return int(std::ranges::count_if(slots, [](const SlotView& slot) { return !slot.isVIP && !slot.locked; }));
  }
  [[nodiscard]] bool Won() {
    return RunUntil([] { return IsShowed(GUIName::GUI_ResultScreenHandler); });
  }
  static Cat3SlotMachine& Machine() { return *World::Current().FindFirst<Cat3SlotMachine>(); }
};

TEST_F(SpecialCatsTest, TheFirstLuckyCatPausesTheLevelAndItsSlotMachinePaysAnExtraSlot) {
  Start({.cars = "R4", .lines = {"1RRRR"}});
  ASSERT_TRUE(Await(GUIName::GUI_LuckyCatOffer_PopupHandler));
  EXPECT_EQ(Level().State(), LevelState::Pause);
  const int open = OpenSlots();
  Press("Cat3SlotMachine.OnSpinClicked");
  ASSERT_TRUE(Await(GUIName::GUI_LuckyCatRewardPopupHandler));
  for (const auto& reel : Machine().listColumn) {
    EXPECT_EQ(reel->targetSlot->SlotType(), CatSlotMachineSlotType::ExtraSlot);
  }
  EXPECT_TRUE(Player().IsLuckyCatShowed());
  Press("LuckyCatRewardPopup.OnClaimClicked");
  Pass(1);
  EXPECT_EQ(GameService::Instance()->BonusSlot(), 1);
  Press("Cat3SlotMachine.OnNothanksClicked");
  // The line held the lucky cat and four others, so a count of 4 means that the lucky cat has left
  // and play is running again.
  ASSERT_TRUE(RunUntil([this] { return View().catsLeft == 4; }));
  // The slot won opens as soon as the machine is left.
  EXPECT_EQ(OpenSlots(), open + 1);
  SendCar(0);
  ASSERT_TRUE(Won());
  EXPECT_EQ(CountLogs("---> claim more slot"), 1);
}

// Six bays open out of eight, VIP included: each slot won opens one more until none is locked, whether the first
// came from a retry or from the same offer.
TEST_F(SpecialCatsTest, EverySlotWonOpensOneMoreUntilTheRowIsOpen) {
  for (const bool retried : {true, false}) {
    SCOPED_TRACE(retried ? "after a retry with one more slot" : "two wins in one offer");
    Start({.cars = "R4", .lines = {"1RRRR"}, .unlockSlot = 6});
    ASSERT_TRUE(Await(GUIName::GUI_LuckyCatOffer_PopupHandler));
    if (retried) {
      // As the lose screen's retry does.
      GameService::Instance()->UpdateBonusSlot(1);
      Restart();
      ASSERT_TRUE(Await(GUIName::GUI_LuckyCatOffer_PopupHandler));
    }
    // Five open bays and the retry's bonus make 6, and one win makes 7. Without the retry there
    // are 5, and two wins, the second paid for with an advert, make 7 as well.
    ASSERT_EQ(OpenSlots(), retried ? 6 : 5);
    // The first lucky cat of the player wins a slot; later ones here are made to.
    for (const auto& reward : Machine().catSlotMachine_RewardConfig.listReward) {
      // The draw goes by running sums of the rates, so with 0 everywhere else it can only land on
      // the slot.
      reward->rate = reward->rewardType == CatSlotMachineSlotType::ExtraSlot ? 1.f : 0.f;
    }
    Press("Cat3SlotMachine.OnSpinClicked");
    Press("LuckyCatRewardPopup.OnClaimClicked");
    if (!retried) {
      Press("Cat3SlotMachine.OnSpinAgainClicked");
      Pass(Advert::kRewardSeconds + 0.5f);
      Press("Advert.Close");
      ASSERT_TRUE(Await(GUIName::GUI_LuckyCatRewardPopupHandler));
      Press("LuckyCatRewardPopup.OnClaimClicked");
    }
    Press("Cat3SlotMachine.OnNothanksClicked");
    ASSERT_TRUE(RunUntil([this] { return View().catsLeft == 4; }));
    EXPECT_EQ(OpenSlots(), 7);
  }
}

// With every bay open, a slot won would open nothing: the machine draws something else, and keeps the first lucky
// cat's slot for a level where it opens one.
TEST_F(SpecialCatsTest, NoSlotIsWonWhenNoneIsLocked) {
  Start({.cars = "R4", .lines = {"1RRRR"}, .unlockSlot = 8});
  ASSERT_TRUE(Await(GUIName::GUI_LuckyCatOffer_PopupHandler));
  for (int spin = 0; spin < 5; ++spin) {
    // After the first spin, the slot is almost the only reward the table holds.
    if (spin == 1) {
      for (const auto& reward : Machine().catSlotMachine_RewardConfig.listReward) {
        // The others keep a rate of 1 so that something is left to draw. At 1000 to 1, four spins
        // in a row without a slot can hardly be luck, so they show that it was taken out of the
        // draw.
        reward->rate = reward->rewardType == CatSlotMachineSlotType::ExtraSlot ? 1000.f : 1.f;
      }
    }
    // Spins by a direct call, because a further spin through the button costs an advert. The popup
    // is then hidden without a claim, to clear the way for the next round.
    Machine().Spin();
    EXPECT_NE(Machine().CatSlotMachineRewardSO()->rewardType, CatSlotMachineSlotType::ExtraSlot);
    ASSERT_TRUE(Await(GUIName::GUI_LuckyCatRewardPopupHandler));
    GUIManagerBase::instance()->HideGUI(GUIName::GUI_LuckyCatRewardPopupHandler);
    Pass(1);
  }
  EXPECT_FALSE(Player().IsLuckyCatShowed());
}

// Doubling a won slot is offered only where two slots are still locked.
TEST_F(SpecialCatsTest, AWonSlotIsOfferedDoubledOnlyWhereTwoCanOpen) {
  // Of the eight bays, 6 open ones leave two locked and 7 leave one, which is too few for a
  // doubled slot.
  for (const auto& [unlockSlot, doubled] : {std::pair{6, true}, std::pair{7, false}}) {
    SCOPED_TRACE(unlockSlot);
    Start({.cars = "R4", .lines = {"1RRRR"}, .unlockSlot = unlockSlot});
    ASSERT_TRUE(Await(GUIName::GUI_LuckyCatOffer_PopupHandler));
    for (const auto& reward : Machine().catSlotMachine_RewardConfig.listReward) {
      reward->rate = reward->rewardType == CatSlotMachineSlotType::ExtraSlot ? 1.f : 0.f;
    }
    Press("Cat3SlotMachine.OnSpinClicked");
    ASSERT_TRUE(Await(GUIName::GUI_LuckyCatRewardPopupHandler));
    Pass(1);
    const auto buttons = ControlsOnScreen();
    EXPECT_EQ(std::ranges::any_of(buttons,
                                  [](const ControlOnScreen& each) {
                                    return each.reachable &&
                                           each.control->name == "LuckyCatRewardPopup.OnClaimX2Clicked";
                                  }),
              doubled);
  }
}

TEST_F(SpecialCatsTest, AWonSpinIsPaidOnceWhenTheMachineClosesBeforeTheClaim) {
  Start({.cars = "R4", .lines = {"1RRRR"}});
  ASSERT_TRUE(Await(GUIName::GUI_LuckyCatOffer_PopupHandler));
  Press("Cat3SlotMachine.OnSpinClicked");
  ASSERT_TRUE(Await(GUIName::GUI_LuckyCatRewardPopupHandler));
  GUIManagerBase::instance()->HideGUI(GUIName::GUI_LuckyCatRewardPopupHandler);
  Pass(1);
  // Copied out while the machine is still there, because it is called below after the machine has
  // closed.
  const Action<int> lateClaim = Machine().luckyCatRewardPopupData.ClaimRewardCallBack;
  Press("Cat3SlotMachine.OnNothanksClicked");
  Pass(1);
  EXPECT_EQ(GameService::Instance()->BonusSlot(), 1);
  // The reward popup's claim comes too late to pay again.
  lateClaim(2);
  // Leaving the machine has already paid the unclaimed win. The late claim passes 2, not 1, so a
  // second payment would show even if it replaced the count instead of adding to it.
  EXPECT_EQ(GameService::Instance()->BonusSlot(), 1);
  SendCar(0);
  ASSERT_TRUE(Won());
}

TEST_F(SpecialCatsTest, CoinsWonFlyToThePurseAndASpinAgainCostsAnAdvert) {
  Start({.cars = "R4", .lines = {"1RRRR"}});
  ASSERT_TRUE(Await(GUIName::GUI_LuckyCatOffer_PopupHandler));
  // The player's first lucky cat wins a slot whatever the rates say, so that win has to be marked
  // as used before the rates below can decide.
  Player().SetIsLuckyCatShowed(true);
  // Only the coin pair can be drawn.
  for (const auto& reward : Machine().catSlotMachine_RewardConfig.listReward) {
    reward->rate = reward->name == "Coin pair" ? 1.f : 0.f;
  }
  const int before = Player().Ticket_count();
  Press("Cat3SlotMachine.OnSpinClicked");
  Press("LuckyCatRewardPopup.OnClaimClicked");
  // The coins are counted when they reach the purse, not at the claim, so the test waits for the
  // sum.
  ASSERT_TRUE(RunUntil([before] { return Player().Ticket_count() == before + 100; }));
  EXPECT_EQ(GameService::Instance()->BonusSlot(), 0);

  Press("Cat3SlotMachine.OnSpinAgainClicked");
  Pass(Advert::kRewardSeconds + 0.5f);
  Press("Advert.Close");
  ASSERT_TRUE(Await(GUIName::GUI_LuckyCatRewardPopupHandler));
  Press("LuckyCatRewardPopup.OnClaimClicked");
  ASSERT_TRUE(RunUntil([before] { return Player().Ticket_count() == before + 200; }));
  Press("Cat3SlotMachine.OnNothanksClicked");
  Pass(3);
  // Both spins were claimed, so leaving the machine must add nothing; a win paid twice would read
  // 300 or more above the start.
  EXPECT_EQ(Player().Ticket_count(), before + 200);
  SendCar(0);
  ASSERT_TRUE(Won());
}

TEST_F(SpecialCatsTest, TheMerchantCatStartsItsPackAndMovesTheSeriesOn) {
  Start({.cars = "R4", .lines = {"2RRRR"}});
  ASSERT_TRUE(Await(GUIName::GUI_MerchantCatOffer_PopupHandler));
  // The series moves on as soon as the popup opens, before anything is bought or closed. Only the
  // pack on offer has its time started; the second one waits until its own turn.
  EXPECT_EQ(Player().CurrentMerchanContent(), 2);
  EXPECT_TRUE(IAPExpireManager::Instance()->IsPackActived("tobrelapp.merchantcatoffer1"));
  EXPECT_FALSE(IAPExpireManager::Instance()->IsPackActived("tobrelapp.merchantcatoffer2"));
  // Reading a pack's time left starts nothing.
  IAPExpireManager::Instance()->GetTimeLeftPack("tobrelapp.merchantcatoffer2");
  EXPECT_FALSE(IAPExpireManager::Instance()->IsPackActived("tobrelapp.merchantcatoffer2"));
  Press("MerchantCatContent.OnBytClicked");
  Press("Purchase.Cancel");
  Press("MerchantCatOffer_Popup.OnCloseClicked");
  ASSERT_TRUE(RunUntil([this] { return View().catsLeft == 4; }));
  // Cancelling the purchase is reported as a failed one, exactly once, and leaves the popup open
  // for the close button.
  EXPECT_EQ(CountLogs("OnPurchasedFail : tobrelapp.merchantcatoffer1"), 1);
  SendCar(0);
  ASSERT_TRUE(Won());
}

TEST_F(SpecialCatsTest, TheFirstMuscleCatOffersAFreePickOfOneBooster) {
  Start({.cars = "R4", .lines = {"3RRRR"}});
  ASSERT_TRUE(Await(GUIName::GUI_MuscleCatOffer_PopupHandler));
  const int before = Player().GetBoosterCount(ItemID::JETPACK);
  Press("MuscleCatOfferContentFree.OnClaimJetpackClicked");
  // No close button is pressed: the claim itself ends the offer and lets the cat leave.
  ASSERT_TRUE(RunUntil([this] { return View().catsLeft == 4; }));
  EXPECT_EQ(Player().GetBoosterCount(ItemID::JETPACK), before + 1);
  EXPECT_TRUE(Player().IsMuscleCatShowed());
  SendCar(0);
  ASSERT_TRUE(Won());
}

}  // namespace

namespace {

class MuscleContentTest : public SpecialCatsTest {
 protected:
  // The muscle cat's popup, with the content of that place in its list over the first one.
  template <class Content>
  Content& Offer(int index) {
    Start({.cars = "R4", .lines = {"3RRRR"}});
    // ASSERT_TRUE works only in functions that return void, so a popup that fails to appear is
    // reported here and the function carries on.
    EXPECT_TRUE(Await(GUIName::GUI_MuscleCatOffer_PopupHandler));
    MuscleCatOffer_Popup& popup = *World::Current().FindFirst<MuscleCatOffer_Popup>();
    // Takes the content from the popup's own list, so the index follows the order there. As the
    // test makes this copy itself, it also has to call Init before the content is used.
    Object& made = World::Current().Instantiate("Content", popup.listContent.at(index), popup.InitRoot.Get());
    Content& content = *Ref(made.GetInChildren<Content>());
    content.Init();
    return content;
  }
};

TEST_F(MuscleContentTest, TheDoublingAdvertGivesTwiceTheBoosterAndAnEarlyCloseGivesNothing) {
  auto& content = Offer<MuscleCatOfferContentAds>(1);
  EXPECT_EQ(content.boosterCount, 2);
  const int before = Player().GetBoosterCount(ItemID::SORT);
  Press("MuscleCatOfferContentAds.OnClaimX2ByAdsClicked");
  Press("Advert.Close");
  Pass(1);
  EXPECT_EQ(Player().GetBoosterCount(ItemID::SORT), before);
  EXPECT_TRUE(IsShowed(GUIName::GUI_MuscleCatOffer_PopupHandler));
  Press("MuscleCatOfferContentAds.OnClaimX2ByAdsClicked");
  Pass(Advert::kRewardSeconds + 0.5f);
  Press("Advert.Close");
  ASSERT_TRUE(RunUntil([] { return !IsShowed(GUIName::GUI_MuscleCatOffer_PopupHandler); }));
  // The first advert was closed early and gave nothing, leaving the popup open for another try.
  // The second ran its full time and doubled the count of 2, hence 4 more.
  EXPECT_EQ(Player().GetBoosterCount(ItemID::SORT), before + 4);
  // The button was pressed twice, but only one entry is logged.
  EXPECT_EQ(CountLogs("muscle_cat_ads_level_2"), 1);
}

TEST_F(MuscleContentTest, ABoughtPackBringsItsBoostersOnceAndAFreeClaimItsSmallCount) {
  auto& content = Offer<MuscleCatOfferContentIAP>(4);
  EXPECT_EQ(content.boosterCountTxt->Text(), "x3");
  // The free count is only read here; the purchase below is the path that runs, and it brings the
  // 3 shown on the label.
  EXPECT_EQ(content.claimFreeValue, 1);
  const int before = Player().GetBoosterCount(ItemID::JETPACK);
  Press("MuscleCatOfferContentIAP.OnBuyIAPClicked");
  Press("Purchase.Confirm");
  ASSERT_TRUE(RunUntil([] { return !IsShowed(GUIName::GUI_MuscleCatOffer_PopupHandler); }));
  EXPECT_EQ(Player().GetBoosterCount(ItemID::JETPACK), before + 3);
  EXPECT_TRUE(Player().IsPackagePurchared("tobrelapp.musclecatoffer1"));
  SendCar(0);
  ASSERT_TRUE(Won());
}

}  // namespace
