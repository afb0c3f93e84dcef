/*
 * Plays the whole game through a Driver, grants rewards through CollectRewardManager and compares
 * the player's record before and after. Grants are made in code, while screens are reached through
 * the GUI manager, and time moves on by Wait, WaitFor or a restart with a shifted clock. Coins and
 * boosters are read back through UserDataService, so a test measures what was stored and not what
 * a screen shows. The later tests work out the expected sum from the chest configuration itself,
 * following chests inside chests.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "framework/screens/gui_manager.h"
#include "game/config/game_config_manager.h"
#include "game/player/user_data_service.h"
#include "game/rewards/collect_reward_manager.h"
#include "game/rewards/daily/daily_reward_popup.h"
#include "game/rewards/item_collect_ui_anim.h"
#include "game/rewards/open_chest_screen.h"

using namespace engine;

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

UserDataService& Player() { return *UserDataService::Instance(); }
int Coins() { return Player().Ticket_count(); }
GUIManagerBase& Screens() { return *GUIManagerBase::Instance(); }

class RewardsTest : public testing::Test {
 protected:
  // The game needs these seconds to start before a test uses its singletons, which the helpers
  // above dereference without a check.
  RewardsTest() { driver.Wait(4); }

  void Grant(RewardType type, int amount, Callback callBack = nullptr) {
    CollectRewardManager::Instance()->CollectReward(type, amount, std::move(callBack));
  }
  // Two chests opened in turn use the same screen name, so this alone can't tell which of them is
  // up.
  bool ChestOpen() const { return Screens().IsOpen(GUIName::GUI_OpenChestScreenHandler); }

  Driver driver;
};

TEST(FlyInTest, AGrantFliesFiveToTenIcons) {
  // The count follows the amount between 5 and 10 and is held at those limits outside: 0 and 3
  // still give 5, 6 gives 6, 250 gives 10.
  for (auto [total, icons] : {std::pair{0, 5}, {3, 5}, {5, 5}, {6, 6}, {8, 8}, {10, 10}, {250, 10}}) {
    EXPECT_EQ(FlyInIconCount(total), icons) << total;
  }
}

// The record is checked before time moves on, so the amount must be stored within the grant itself
// and can't depend on the icons landing. Eight coins fly as eight icons, which is why the callback
// counts to 8.
TEST_F(RewardsTest, CoinsAndBoostersAreStoredAtOnceAndEachArrivingIconCallsBack) {
  int arrived = 0;
  const int before = Coins();
  Grant(RewardType::Coin, 8, {&driver.GetWorld(), [&] { ++arrived; }});
  Grant(RewardType::Jetpack, 3);
  EXPECT_EQ(Coins(), before + 8);
  EXPECT_EQ(Player().GetBoosterCount(ItemID::JETPACK), 3);
  EXPECT_EQ(arrived, 0);
  driver.Wait(3);
  EXPECT_EQ(arrived, 8);
}

// The whole record is compared as JSON, so a change to a field that no other check reads would
// show as well.
TEST_F(RewardsTest, AKindWithoutACollectorGrantsNothingAndNeverCallsBack) {
  bool called = false;
  const std::string before = Player().UserData().ToJSonString();
  Grant(RewardType::None, 5, {&driver.GetWorld(), [&] { called = true; }});
  driver.Wait(2);
  EXPECT_FALSE(called);
  EXPECT_EQ(Player().UserData().ToJSonString(), before);
}

// A chest grant pays its contents once whatever its amount: the grants of 2 and 1 make two
// payments of 150 coins, 300 together, and two of each booster.
TEST_F(RewardsTest, ChestsGrantedTogetherOpenInTurnAndPayEveryLine) {
  const int before = Coins();
  Grant(RewardType::DailyCopperChest, 2);
  Grant(RewardType::DailyCopperChest, 1);
  driver.Wait(0.5f);
  EXPECT_TRUE(ChestOpen());
  // Waiting for exactly 150 proves the turns. If both chests paid at the same moment, the sum
  // would jump from 0 to 300 and this wait would fail.
  ASSERT_TRUE(driver.WaitFor([&] { return Coins() == before + 150; }, 5));
  ASSERT_TRUE(driver.WaitFor([&] { return Coins() == before + 300; }, 8));
  EXPECT_TRUE(driver.WaitFor([&] { return !ChestOpen(); }, 5));
  EXPECT_EQ(Player().GetBoosterCount(ItemID::SORT), 2);
  EXPECT_EQ(Player().GetBoosterCount(ItemID::SHUFFLE), 2);
}

TEST_F(RewardsTest, AChestClosedBeforeItOpensStillPaysEveryLine) {
  const int before = Coins();
  Grant(RewardType::DailySilverChest, 1);
  driver.Wait(0.3f);
  ASSERT_TRUE(ChestOpen());
  // The screen is closed 0.3 seconds after the grant, so the payment can't rest on the opening
  // animation running to its end.
  Screens().CloseAll();
  driver.Wait(1);
  EXPECT_EQ(Coins(), before + 300);
  EXPECT_EQ(Player().GetBoosterCount(ItemID::JETPACK), 1);
}

TEST(DailyLoginTest, EachDayStartedIsOneStepAndTheSameDayOrAClockSetBackIsNone) {
  Driver driver;
  driver.Wait(4);
  std::vector<int> days{Player().TotaldayLogin()};
  for (int start = 1; start < 9; ++start) {
    if (start == 7) {
      // Both claims are made on day 7, just before the restart that begins a new round. The round
      // must clear the list of claimed rewards but keep the VIP purchase, and without a claim here
      // the empty list below would prove nothing.
      Player().DailyClaimNormalReward(3);
      Player().ByVipDailyReard();
      Player().Save(/*force=*/true);
    }
    driver.Restart(24h);
    driver.Wait(4);
    days.push_back(Player().TotaldayLogin());
    if (start == 7) {
      EXPECT_THAT(Player().UserData().DailyLoginData.ListNormalRewardOrderClaimed(), IsEmpty());
      EXPECT_TRUE(Player().IsDailyRewardByVip());
    }
  }
  // The first value is read before the loop and eight restarts follow, so 7 is followed by 1 and
  // the last start stands at 2.
  EXPECT_THAT(days, ElementsAre(1, 2, 3, 4, 5, 6, 7, 1, 2));
  // Two hours later, then three days back: a step counted in either start would move the day on
  // from 2.
  driver.Restart(2h);
  driver.Wait(4);
  driver.Restart(-72h);
  driver.Wait(4);
  EXPECT_EQ(Player().TotaldayLogin(), 2);
}

// A start with the clock a month ahead counts one day; once the clock is set back, the day after counts again.
TEST(DailyLoginTest, AStartWithTheClockFarAheadBlocksNoDayAfterTheClockIsSetBack) {
  Driver driver;
  driver.Wait(4);
  driver.Restart(30 * 24h);
  driver.Wait(4);
  EXPECT_EQ(Player().TotaldayLogin(), 2);
  // 30 days forward and 29 back leave the clock one day after the first start. Day 2 was already
  // counted during the start far ahead, so the count stays at 2.
  driver.Restart(-29 * 24h);
  driver.Wait(4);
  EXPECT_EQ(Player().TotaldayLogin(), 2);
  driver.Restart(24h);
  driver.Wait(4);
  EXPECT_EQ(Player().TotaldayLogin(), 3);
}

TEST_F(RewardsTest, OnlyAReachedRewardNotYetTakenCanBeClaimedAndAClaimClosesTheCalendar) {
  Screens().ShowGUIQueue(GUIName::GUI_DailyRewardPopupHandler);
  driver.Until("DailyRewardPopup");
  auto& popup = *Screens().GetGUI<DailyRewardPopup>(GUIName::GUI_DailyRewardPopupHandler);
  const int before = Coins();
  // The handlers are called directly, so the refusal has to come from the claim itself and not
  // from a button that can't be pressed. Index 3 is day 4, not yet reached on day 1; index 0 is
  // day 1, reached, but its VIP reward has not been bought.
  popup.itemUIControllers[3]->normalItem->OnClaimClicked();
  popup.itemUIControllers[0]->vipItem->OnClaimClicked();
  driver.Wait(1);
  EXPECT_EQ(Coins(), before);
  EXPECT_FALSE(Player().IsDailyClaimNormalReward(4));
  EXPECT_FALSE(Player().IsDailyCalimVipReward(1));

  driver.Press("DailyRewardItemNormalUI.OnClaimClicked");
  EXPECT_EQ(Coins(), before + 100);
  EXPECT_TRUE(Player().IsDailyClaimNormalReward(1));
  // A second claim on the same day leaves the coins at 100 above the start.
  popup.itemUIControllers[0]->normalItem->OnClaimClicked();
  EXPECT_EQ(Coins(), before + 100);
  EXPECT_TRUE(driver.WaitFor([] { return !Screens().IsOpen(GUIName::GUI_DailyRewardPopupHandler); }, 2));
}

}  // namespace

namespace {

// What a grant adds to coins and the three boosters, chests opened all the way down.
struct Haul {
  int coins = 0, jetpacks = 0, sorts = 0, shuffles = 0;
  // Compares all four counts, so a booster that was paid but not expected fails a test just as a
  // missing one does.
  bool operator==(const Haul&) const = default;
};

// Adds to the haul what a grant should pay. Kinds that are neither counted here nor a chest, such
// as cards, leave it as it is.
void Add(Haul& haul, RewardType type, int amount) {
  switch (type) {
    case RewardType::Coin:
      haul.coins += amount;
      return;
    case RewardType::Jetpack:
      haul.jetpacks += amount;
      return;
    case RewardType::Sort:
      haul.sorts += amount;
      return;
    case RewardType::Shuffle:
      haul.shuffles += amount;
      return;
    default:
      break;
  }
  // A chest's own amount is not used, as its lines are paid once per grant. The gallery chest, for
  // example, adds 5000 coins and then, through the golden chest inside it, 600 more. The recursion
  // ends only if no chest in the configuration leads back to itself.
  if (!IsChest(type)) return;
  for (const ChestRewardData& line :
       GameConfigManager::Instance()->ChestRewardConfigSO->GetChestByType(type)->chestRewardDatas) {
    Add(haul, line.RewardType(), line.RewardValue());
  }
}

Haul Holding() {
  // The order must match the fields of Haul, since the values are assigned by position and all are
  // plain ints that the compiler can't tell apart.
  return {Coins(), Player().GetBoosterCount(ItemID::JETPACK), Player().GetBoosterCount(ItemID::SORT),
          Player().GetBoosterCount(ItemID::SHUFFLE)};
}

Haul Minus(Haul a, const Haul& b) {
  return {a.coins - b.coins, a.jetpacks - b.jetpacks, a.sorts - b.sorts, a.shuffles - b.shuffles};
}

TEST_F(RewardsTest, EveryGrantChangesTheRecordByExactlyItsRewardAndTheChangeOutlivesARestart) {
  for (RewardType type : Utils::EnumToListInt<RewardType>()) {
    // None has no collector, and a card pack granted by itself is left out; packs that come out of
    // chests are dealt with by the taps below.
    if (type == RewardType::None || IsCardPack(type)) continue;
    SCOPED_TRACE(EnumName(type));
    Haul expected;
    Add(expected, type, 3);
    const Haul before = Holding();
    Grant(type, 3);
    // The condition does work as well as checking: on each poll it presses away the screens that
    // wait for the player, and it holds only when no chest, pack or lesson is up and at most three
    // screens are visible.
    ASSERT_TRUE(driver.WaitFor(
        [&] {
          // A chest's card pack waits for its new cards to be taken, and the first spare card for its lesson.
          for (const char* tap : {"CardCollectionUnpackScreen.OnTap", "TutorialDuplicateCard_Popup.OnCloseClicked"}) {
            // Most kinds bring up neither screen, so each press is made only when its button can
            // take it.
            if (driver.CanPress(tap)) driver.Press(tap);
          }
          return !ChestOpen() && !Screens().IsOpen(GUIName::GUI_CardCollectionUnpackScreenHandler) &&
                 !Screens().IsOpen(GUIName::GUI_TutorialDuplicateCard_PopupHandler) &&
                 Screens().VisibleScreens().size() <= 3;
        },
        20));
    // Gives late payments time to land, so that a reward paid twice would show in the difference.
    driver.Wait(3);
    EXPECT_EQ(Minus(Holding(), before), expected);
  }
  const Haul kept = Holding();
  // No save is forced before the restart, so the grants must have reached storage by themselves.
  driver.Restart();
  driver.Wait(4);
  EXPECT_EQ(Holding(), kept);
}

TEST_F(RewardsTest, AChestInsideAChestOpensAfterItWithRowsOfItsOwn) {
  const int before = Coins();
  Grant(RewardType::CardCollectionGalleryChest, 1);
  driver.Until("OpenChestScreen");
  auto* chest = Screens().GetGUI<OpenChestScreen>(GUIName::GUI_OpenChestScreenHandler);
  EXPECT_EQ(chest->rewardParent->ChildCount(), 5);
  // At least, not exactly, because the golden chest inside may already have added its 600 coins by
  // the time of a poll.
  ASSERT_TRUE(driver.WaitFor([&] { return Coins() >= before + 5000; }, 10));
  ASSERT_TRUE(driver.WaitFor(
      [&] {
        // The screen is looked up anew on each poll and may be null between two chests. The chest
        // type is compared because an open screen could still be the first chest's.
        auto* next = Screens().GetGUI<OpenChestScreen>(GUIName::GUI_OpenChestScreenHandler);
        return next && next->data.chestRewardSO &&
               next->data.chestRewardSO->ChestType == RewardType::DailyGoldenChest && ChestOpen();
      },
      10));
  // Rows left over from the first chest would make this 9, 5 and 4 together.
  EXPECT_EQ(Screens().GetGUI<OpenChestScreen>(GUIName::GUI_OpenChestScreenHandler)->rewardParent->ChildCount(), 4);
  ASSERT_TRUE(driver.WaitFor([&] { return !ChestOpen(); }, 10));
  EXPECT_EQ(Coins(), before + 5000 + 600);
}

}  // namespace
