#include <gmock/gmock.h>

#include <filesystem>

#include "drive/driver.h"
#include "drive/temp_folder.h"
#include "engine/ui/label.h"
#include "framework/screens/gui_manager.h"
#include "framework/storage/config_reader.h"
#include "framework/utils/dates.h"
#include "game/config/game_config_manager.h"
#include "game/flow/game_service.h"
#include "game/flow/screens/message_popup.h"
#include "game/player/user_data_service.h"
#include "game/trail/reward_trail_config.h"
#include "game/trail/reward_trail_event_manager.h"
#include "game/trail/reward_trail_event_ui.h"
#include "game/trail/reward_trail_popup.h"
#include "support/world_test.h"

using namespace engine;

namespace {

using namespace std::chrono;

DateTime Day(int year, unsigned month, unsigned day, int hour = 0) {
  return sys_days(std::chrono::year(year) / month / day) + hours(hour);
}

RewardTrailEventBase Event(int order, std::string start, std::string end) {
  RewardTrailEventBase event;
  event.Order = order;
  event.DayStart = std::move(start);
  event.DayEnd = std::move(end);
  return event;
}

TEST(TrailScheduleTest, AnEventHoldsItsWholeDaysAndTheFirstOfTwoWins) {
  RewardTrailEventDatas schedule;
  schedule.ListRewardEventDatas = {Event(1, "2027_01_04", "2027_01_04"), Event(2, "2027_01_04", "2027_01_10")};
  EXPECT_EQ(schedule.EventAt(Day(2027, 1, 4))->Order, 1);
  EXPECT_EQ(schedule.EventAt(Day(2027, 1, 5) - seconds(1))->Order, 1);
  EXPECT_EQ(schedule.EventAt(Day(2027, 1, 5))->Order, 2);
  EXPECT_EQ(schedule.EventAt(Day(2027, 1, 11)), nullptr);
  EXPECT_EQ(schedule.EventAt(Day(2027, 1, 3, 23)), nullptr);
}

using TrailAssetTest = WorldTest;

TEST_F(TrailAssetTest, TheShippedScheduleRunsWeekAfterWeekThroughTwentyThirtySix) {
  const auto schedule = LoadConfig<RewardTrailEventDatas>("reward_trail");
  for (DateTime day = Day(2026, 12, 1, 12); day < Day(2037, 1, 1); day += days(1)) {
    ASSERT_TRUE(schedule->EventAt(day)) << Utils::FormatDate(day);
  }
  std::set<RewardTrailEventType> kinds;
  for (const auto& event : schedule->ListRewardEventDatas) kinds.insert(event.EventType);
  EXPECT_EQ(kinds.size(), 4u);
}

class TrailTest : public testing::Test {
 protected:
  // A red-cat week of the shipped schedule.
  TrailTest() : driver({.now = Day(2026, 12, 2, 10)}) { driver.Wait(4); }

  static UserDataService& Player() { return *UserDataService::Instance(); }
  static RewardTrailEventManager& Trail() { return *RewardTrailEventManager::Instance(); }
  static FragmentCollections RedCats(int seats) {
    FragmentCollections tally;
    for (int i = 0; i < seats / 4; ++i) tally.UpdateCollection(CarType::Car_4_seat, ItemColor::Red);
    return tally;
  }
  void GoHome() {
    GameService::Instance()->ShowHome();
    driver.Until("Main_Screen");
    driver.Wait(2);
  }

  Driver driver;
};

TEST_F(TrailTest, ANewEventStartsAfreshAndTheSameOneGoesOn) {
  ASSERT_TRUE(Trail().CurrentEvent());
  const int order = Trail().CurrentEvent()->Order;
  EXPECT_EQ(Player().CurrentEventOrder(), order);
  Player().UpdateFragment(3);
  Trail().CheckNewEvent();
  EXPECT_EQ(Player().CurrentFragment(), 3);
  driver.Restart(days(7));
  driver.Wait(4);
  EXPECT_EQ(Player().CurrentEventOrder(), order + 1);
  EXPECT_EQ(Player().CurrentFragment(), 0);
  EXPECT_EQ(Player().CurrentRewardOrder(), 1);
}

// A start with the clock outside the schedule, before it or years after it, ends nothing for good: once the clock is
// right again the week's event runs on with its progress, and a won level's pieces still count.
TEST_F(TrailTest, AStartWithTheClockOutsideTheScheduleLeavesTheWeeksEventRunning) {
  const int order = Trail().CurrentEvent()->Order;
  Player().UpdateFragment(3);
  for (const DateTime wrong : {Day(2026, 11, 1, 10), Day(2041, 6, 1, 10)}) {
    const auto now = driver.GetWorld().platform.clock->UtcNow();
    driver.Restart(duration_cast<seconds>(wrong - now));
    driver.Wait(4);
    EXPECT_FALSE(Trail().CurrentEvent());
    driver.Restart(duration_cast<seconds>(now - wrong));
    driver.Wait(4);
    ASSERT_TRUE(Trail().CurrentEvent());
    EXPECT_EQ(Trail().CurrentEvent()->Order, order);
    EXPECT_TRUE(Trail().IsEventStart());
    EXPECT_EQ(Player().CurrentFragment(), 3);
  }
  Trail().UpdateFragmentCurrentEvent(RedCats(8));
  EXPECT_EQ(Player().CurrentFragment(), 3 + 8);
}

// From the first level on, the ladder opens by itself at the first home visit of each UTC day, and a tap on the widget
// opens it at once, even while a queued popup is up.
TEST_F(TrailTest, TheLadderOpensByItselfOnceADayFromTheFirstLevelAndATapShowsIt) {
  ASSERT_EQ(Player().CurrentFakeLevel(), 1);
  GoHome();
  EXPECT_TRUE(driver.IsShown("RewardTrailEventPopup"));
  driver.Press("RewardTrailEventPopup.OnCloseClicked");
  driver.Wait(1);
  GoHome();
  EXPECT_FALSE(driver.IsShown("RewardTrailEventPopup"));

  GUIManagerBase::Instance()->ShowGUIQueue(GUIName::GUI_MessagePopupHandler, MessagePopup::Data{.TitleId = "UPDATE"});
  driver.Wait(1);
  driver.GetWorld().FindFirst<RewardTrailEventUI>()->OnEventClicked();
  driver.Wait(1);
  EXPECT_TRUE(driver.IsShown("RewardTrailEventPopup"));

  driver.Restart(days(1));
  driver.Until("Main_Screen");
  driver.Wait(2);
  EXPECT_TRUE(driver.IsShown("RewardTrailEventPopup"));
}

// Later siblings are drawn on top: a claimed step's tick stands over its numeral, under the same dot.
TEST_F(TrailTest, AClaimedStepShowsItsTickOverItsNumeral) {
  GoHome();
  ASSERT_TRUE(driver.IsShown("RewardTrailEventPopup"));
  const auto& ladder =
      *GUIManagerBase::Instance()->GetGUI<RewardTrailEventPopup>(GUIName::GUI_RewardTrailEventPopupHandler);
  for (const auto& item : ladder.rewardTrailItemUIs) {
    const Object& numeral = item->itemOrder->GetObject();
    const Object& tick = *item->itemState->dotClaimed;
    ASSERT_EQ(numeral.Parent(), tick.Parent());
    EXPECT_GT(tick.SiblingIndex(), numeral.SiblingIndex()) << item->GetObject().name;
  }
}

// A start with the clock a month ahead opens the ladder; once the clock is set back, the day after opens it again.
TEST_F(TrailTest, AStartWithTheClockFarAheadKeepsTheLadderShutNoLongerThanADay) {
  const auto opensByItself = [this](std::chrono::seconds away) {
    driver.Restart(away);
    driver.Until("Main_Screen");
    driver.Wait(2);
    const bool shown = driver.IsShown("RewardTrailEventPopup");
    if (shown) driver.Press("RewardTrailEventPopup.OnCloseClicked");
    return shown;
  };
  EXPECT_TRUE(opensByItself(days(30)));
  EXPECT_FALSE(opensByItself(-days(29)));
  EXPECT_TRUE(opensByItself(days(1)));
}

TEST_F(TrailTest, NewFragmentsFillTheStepAndCarryOverAndTheTokensPay) {
  ASSERT_EQ(Trail().CurrentEvent()->EventType, RewardTrailEventType::CatEvent);
  Player().UpdateFragment(3);
  Trail().UpdateFragmentCurrentEvent(RedCats(16));
  GoHome();
  driver.PressWhenReady("RewardTrailEventUI.OnClaimFragmentClicked", 5);
  driver.Wait(3);
  // 16 on a step of 6 with 3 in it: the first step fills with 3, the second (12) with 12, and 1 goes on to the third.
  EXPECT_EQ(Player().CurrentRewardOrder(), 3);
  EXPECT_EQ(Player().CurrentFragment(), 1);
  const int coins = Player().Ticket_count();
  const int shuffles = Player().GetBoosterCount(ItemID::SHUFFLE);
  driver.PressWhenReady("RewardTrailEventUI.OnClaimRewardClicked", 5);
  // The tokens in flight are claimed: the button does not come back for them.
  driver.Wait(0.2f);
  EXPECT_FALSE(driver.CanPress("RewardTrailEventUI.OnClaimRewardClicked"));
  driver.Wait(3);
  EXPECT_EQ(Player().Ticket_count(), coins + 50);
  EXPECT_EQ(Player().GetBoosterCount(ItemID::SHUFFLE), shuffles + 1);
  EXPECT_FALSE(driver.CanPress("RewardTrailEventUI.OnClaimRewardClicked"));
}

// The claim is decided at its tap: a game killed then, before any of its animation has played, starts again with the
// steps filled, the pieces carried on and the rewards paid.
TEST(TrailKillTest, AGameKilledAtTheClaimsTapKeepsTheStepsItFilled) {
  TempFolder played, killed;
  auto driver = std::make_unique<Driver>(DriveOptions{.game = {.dataDir = played.Path()}, .now = Day(2026, 12, 2, 10)});
  driver->Wait(4);
  UserDataService& player = *UserDataService::Instance();
  player.UpdateFragment(3);
  FragmentCollections tally;
  for (int i = 0; i < 4; ++i) tally.UpdateCollection(CarType::Car_4_seat, ItemColor::Red);
  RewardTrailEventManager::Instance()->UpdateFragmentCurrentEvent(tally);
  GameService::Instance()->ShowHome();
  driver->Until("Main_Screen");
  driver->PressWhenReady("RewardTrailEventUI.OnClaimFragmentClicked", 5);
  const int coins = player.Ticket_count();
  const int shuffles = player.GetBoosterCount(ItemID::SHUFFLE);
  std::filesystem::copy(played.Path(), killed.Path(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  driver.reset();
  Driver again({.game = {.dataDir = killed.Path()}, .now = Day(2026, 12, 2, 11)});
  again.Until("Main_Screen");
  again.Wait(4);
  const UserDataService& after = *UserDataService::Instance();
  // 16 on steps of 6 and 12 with 3 in the first: both fill, and 1 goes on to the third.
  EXPECT_EQ(after.CurrentRewardOrder(), 3);
  EXPECT_EQ(after.CurrentFragment(), 1);
  EXPECT_EQ(after.Ticket_count(), coins + 50);
  EXPECT_EQ(after.GetBoosterCount(ItemID::SHUFFLE), shuffles + 1);
  EXPECT_FALSE(again.CanPress("RewardTrailEventUI.OnClaimFragmentClicked"));
}

TEST_F(TrailTest, TokensNotClaimedWhenHomeGoesAwayArePaidThen) {
  Trail().UpdateFragmentCurrentEvent(RedCats(8));
  GoHome();
  driver.PressWhenReady("RewardTrailEventUI.OnClaimFragmentClicked", 5);
  driver.Wait(3);
  const int coins = Player().Ticket_count();
  GameService::Instance()->PlayGame(/*isReplay=*/false);
  driver.Wait(3);
  EXPECT_EQ(Player().Ticket_count(), coins + 50);
}

}  // namespace

namespace {

TEST_F(TrailTest, PiecesOfSeveralLevelsAddUpAndCarryOver) {
  // Steps of 6, 12 and 20: 4 pieces, then 16 more: the first step fills with 2, the second with 12, 2 go on to the
  // third.
  Trail().UpdateFragmentCurrentEvent(RedCats(4));
  GoHome();
  driver.PressWhenReady("RewardTrailEventUI.OnClaimFragmentClicked", 5);
  driver.Wait(3);
  EXPECT_EQ(Player().CurrentRewardOrder(), 1);
  EXPECT_EQ(Player().CurrentFragment(), 4);
  GameService::Instance()->PlayGame(/*isReplay=*/false);
  driver.Wait(3);
  Trail().UpdateFragmentCurrentEvent(RedCats(16));
  GoHome();
  driver.PressWhenReady("RewardTrailEventUI.OnClaimFragmentClicked", 5);
  driver.Wait(4);
  EXPECT_EQ(Player().CurrentRewardOrder(), 3);
  EXPECT_EQ(Player().CurrentFragment(), 4 + 16 - 6 - 12);
  // A week later the next event starts from its first step.
  driver.Restart(days(7));
  driver.Wait(4);
  EXPECT_EQ(Player().CurrentRewardOrder(), 1);
  EXPECT_EQ(Player().CurrentFragment(), 0);
}

}  // namespace
