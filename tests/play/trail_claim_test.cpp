// The trail's pieces of a won level in whole games that end between the level and the tap that claims them: the step
// they fill is offered at the next visit home, or paid without its screen once the week is over, and paid once.
#include "drive/driver.h"
#include "drive/journeys.h"
#include "drive/play.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/level/level_view.h"
#include "game/trail/reward_trail_event_manager.h"

namespace {

constexpr std::string_view kClaimPieces = "RewardTrailEventUI.OnClaimFragmentClicked";
constexpr std::string_view kClaimRewards = "RewardTrailEventUI.OnClaimRewardClicked";

UserDataService& Player() { return *UserDataService::Instance(); }

const RewardTrailUnlockInOrder& Step() {
  return *RewardTrailEventManager::Instance()->CurrentEvent()->GetRewardTrailUnlockInOrder(
      Player().CurrentRewardOrder());
}

int Held(RewardType type) {
  switch (type) {
    case RewardType::Jetpack:
      return Player().GetBoosterCount(ItemID::JETPACK);
    case RewardType::Sort:
      return Player().GetBoosterCount(ItemID::SORT);
    case RewardType::Shuffle:
      return Player().GetBoosterCount(ItemID::SHUFFLE);
    default:
      return Player().Ticket_count();
  }
}

class TrailClaimTest : public testing::Test {
 protected:
  // A new player, who starts in the first level; the week's first step comes with level 1 or 2.
  TrailClaimTest() {
    if (!driver.WaitFor([this] { return driver.GetWorld().SceneName() != "Initial"; })) throw DriveError("no start");
  }

  // Wins levels, claiming the trail on the way, until one fills a step; stops on its result screen, the pieces stored.
  void WinUntilAStepIsFull() {
    const std::string_view claims[] = {kClaimPieces, kClaimRewards};
    for (int played = 0; played < 4; ++played) {
      if (driver.GetWorld().SceneName() != "GamePlay") driver.PressWhenReady("Main_Screen.OnPlayClicked");
      ASSERT_TRUE(driver.WaitFor([] { return LevelView::Read() && LevelView::Read()->takesTaps; }));
      ASSERT_EQ(Play(driver, Bot::planner), "won");
      driver.Until("ResultScreen");
      step = Step();
      if (Player().CurrentFragment() >= step.FragmentRequire) return;
      GoHome(driver, 60, claims);
    }
    FAIL() << "no step filled in four levels";
  }
  void ReachHome() {
    driver.Until("Main_Screen");
    driver.Wait(2);
  }
  bool ClaimOffered() {
    return driver.WaitFor([this] { return driver.CanPress(kClaimPieces); }, 5);
  }

  Driver driver;
  RewardTrailUnlockInOrder step;
};

TEST_F(TrailClaimTest, AStepFilledBeforeTheGameEndedIsOfferedAtTheNextVisitHomeAndPaidOnce) {
  WinUntilAStepIsFull();
  const int order = Player().CurrentRewardOrder();
  driver.PressWhenReady("ResultScreen.OnClaimClicked");
  ReachHome();
  ASSERT_TRUE(ClaimOffered());
  driver.Restart();
  ReachHome();
  ASSERT_TRUE(ClaimOffered()) << "the filled step is not offered after a restart";
  const int held = Held(step.RewardType);
  driver.Press(kClaimPieces);
  driver.PressWhenReady(kClaimRewards, 8);
  driver.Wait(4);
  EXPECT_EQ(Held(step.RewardType), held + step.RewardValue);
  EXPECT_GT(Player().CurrentRewardOrder(), order);
  driver.Restart();
  ReachHome();
  EXPECT_FALSE(ClaimOffered());
  driver.Wait(4);
  EXPECT_EQ(Held(step.RewardType), held + step.RewardValue);
}

TEST_F(TrailClaimTest, AStepFilledInAWeekThatEndedIsPaidWithoutItsScreenOnce) {
  WinUntilAStepIsFull();
  const int event = Player().CurrentEventOrder();
  driver.PressWhenReady("ResultScreen.OnClaimClicked");
  ReachHome();
  ASSERT_TRUE(ClaimOffered());
  // Whatever the level paid has landed before the game goes.
  driver.Wait(4);
  const int held = Held(step.RewardType);
  driver.Restart(std::chrono::days(7));
  ReachHome();
  driver.Wait(6);
  ASSERT_NE(Player().CurrentEventOrder(), event);
  EXPECT_EQ(Player().CurrentRewardOrder(), 1);
  EXPECT_EQ(Held(step.RewardType), held + step.RewardValue) << "the ended week's step is never paid";
  driver.Restart();
  ReachHome();
  driver.Wait(6);
  EXPECT_EQ(Held(step.RewardType), held + step.RewardValue);
}

}  // namespace
