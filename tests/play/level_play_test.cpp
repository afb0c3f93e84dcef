// Whole levels played by touches, from the first tap to the result, a revive or home. The fixture checks after every
// frame that each colour has as many cats left as free seats.
#include "engine/ui/interface.h"
#include "framework/screens/gui_manager.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "support/puzzle_test.h"

using namespace engine;

namespace {

bool IsShowed(int screen) { return GUIManagerBase::instance()->IsShowed(screen); }
// The scene's name alone would not do: the home counts as reached only when its main screen is
// showing and the transition screen is no longer open over it.
bool IsHome() {
  return World::Current().SceneName() == "CityBuilding" && IsShowed(GUIName::GUI_Main_ScreenHandler) &&
         !GUIManagerBase::instance()->IsOpen(GUIName::GUI_Transition_ScreenHandler);
}

// The parameter is the frame rate. It reaches a level only through At(), so a Start() without At()
// would play alike in both runs.
class LevelPlayTest : public PuzzleTest, public testing::WithParamInterface<int> {
 protected:
  // Takes the level by value, so a test can pass a braced list and get the same level back with
  // only its fps replaced.
  FixtureLevel At(FixtureLevel level) {
    level.fps = GetParam();
    return level;
  }
  // The result must be checked, or a test would go on pressing buttons of a screen that never
  // came.
  [[nodiscard]] bool RunUntilShowed(int screen) {
    return RunUntil([screen] { return IsShowed(screen); });
  }
};

TEST_P(LevelPlayTest, TheTutorialLeadsToTheResultAndHome) {
  Start(At({.cars = "R4 B4", .lines = {"BBBBRRRR"}, .level = 1}));
  int taps = 0;
  Level().OnCarClickedEvent.Add(&app->GetWorld(), [&taps](CarController&) { ++taps; });
  // The hand points at the first car: a tap on the other is heard, and refused.
  Pass(3);
  TapCar(1);
  Pass(1);
  // The two checks belong together: the count proves that the tap reached the car, the place that
  // it was refused. Without the count, a tap that missed would pass as well.
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(Car(1).where, CarPlace::lot);
  SendCar(0);
  SendCar(1);
  ASSERT_TRUE(RunUntilShowed(GUIName::GUI_ResultScreenHandler));
  // The level has already advanced from 1 to 2 when the result shows, before the claim is pressed.
  EXPECT_EQ(UserDataService::Instance()->CurrentFakeLevel(), 2);
  Press("ResultScreen.OnClaimClicked");
  ASSERT_TRUE(RunUntil(IsHome));
  EXPECT_FALSE(LevelView::Read());
}

TEST_P(LevelPlayTest, ALossARevivedAndThenAWin) {
  // Level 2 revives for free.
  Start(At({.cars = "R4 B4", .lines = {"BBBBRRRR"}, .unlockSlot = 2}));
  SendCar(0);
  ASSERT_TRUE(RunUntilShowed(GUIName::GUI_OutOfSpaceScreenHandler));
  // EndGame is set before the player answers, yet the revive below still brings the level back
  // from it.
  EXPECT_EQ(Level().State(), LevelState::EndGame);
  Press("OutOfSpaceScreen.OnCloseClicked");
  Press("ReviveScreen.OnReviveFreeClicked");
  ASSERT_TRUE(RunUntil([this] { return View().takesTaps; }));
  // The revive opened a second slot and sorted the reds to the front.
  EXPECT_EQ(std::ranges::count_if(View().slots, [](const SlotView& slot) { return !slot.isVIP && !slot.locked; }), 2);
  SendCar(1);
  ASSERT_TRUE(RunUntilShowed(GUIName::GUI_ResultScreenHandler));
  EXPECT_EQ(CountLogs("---> revive"), 1);
  EXPECT_EQ(CountLogs("---> Lose"), 1);
  // The result names the level just played, not the next one.
  EXPECT_THAT(VisibleTexts(), testing::Contains("Pass Level 2"));
}

TEST_P(LevelPlayTest, ALevelLostTwiceIsRevivedTwice) {
  // Sixteen cats and one open slot. The red car takes it while a blue stands at the head, which is
  // the first loss. The revive's sort boards four reds, leaving 12. Green and yellow then fill
  // both slots with blue still in front, the second loss; the next sort boards those eight,
  // leaving 4 for the blue car.
  Start(At({.cars = "R4 B4 G4 Y4", .lines = {"BBBBGGGGYYYYRRRR"}, .unlockSlot = 2}));
  SendCar(0);
  ASSERT_TRUE(RunUntilShowed(GUIName::GUI_OutOfSpaceScreenHandler));
  Press("OutOfSpaceScreen.OnCloseClicked");
  Press("ReviveScreen.OnReviveFreeClicked");
  // The free sort brought the reds forward for the red car, which has left.
  ASSERT_TRUE(RunUntil([this] { return View().catsLeft == 12 && !Car(0).color; }));
  SendCar(2);
  SendCar(3);
  ASSERT_TRUE(RunUntilShowed(GUIName::GUI_OutOfSpaceScreenHandler));
  Press("OutOfSpaceScreen.OnCloseClicked");
  Press("ReviveScreen.OnReviveFreeClicked");
  ASSERT_TRUE(RunUntil([this] { return View().catsLeft == 4; }));
  SendCar(1);
  ASSERT_TRUE(RunUntilShowed(GUIName::GUI_ResultScreenHandler));
  EXPECT_EQ(CountLogs("---> Lose"), 2);
  EXPECT_EQ(CountLogs("---> revive"), 2);
}

TEST_P(LevelPlayTest, GivingUpWithCatsSeatedAndTryingAgain) {
  // Level 7 has no free revive, so the revive screen can be closed.
  Start(At({.cars = "R4 B4", .lines = {"RRBBBBRR"}, .unlockSlot = 2, .level = 7}));
  SendCar(0);
  ASSERT_TRUE(RunUntilShowed(GUIName::GUI_OutOfSpaceScreenHandler));
  // The two reds in front have boarded, 8 - 2 = 6, and the blue behind them stops the line with
  // two red seats still empty.
  EXPECT_EQ(View().catsLeft, 6);
  Press("OutOfSpaceScreen.OnCloseClicked");
  Press("ReviveScreen.OnCloseClicked");
  ASSERT_TRUE(RunUntilShowed(GUIName::GUI_LoseScreenHandler));
  EXPECT_EQ(UserDataService::Instance()->CurrentSubLevel(), 0);
  EXPECT_EQ(CountLogs("EventName: level_lose"), 1);
  Press("LoseScreen.OnTryAgainClicked");
  // Read() gives nothing while no level is running, so it is tested before it is dereferenced.
  ASSERT_TRUE(
      RunUntil([] { return LevelView::Read() && LevelView::Read()->takesTaps && LevelView::Read()->coins == 0; }));
  // The whole line has to be standing again before its order is compared, with the two seated reds
  // back in it.
  ASSERT_TRUE(RunUntil([this] { return View().catsLeft == 8 && View().lines[0].size() == 8; }));
  EXPECT_EQ(LettersOf(View().lines[0]), "RRBBBBRR");
}

TEST_P(LevelPlayTest, OneCatBoardsAtATimeAndTheLinesRefillBetween) {
  Start(At({.cars = "R4 B6", .lines = {"RRRRBBBBBB"}}));
  SendCar(0);
  SendCar(1);
  int catsLeft = View().catsLeft;
  // The condition also does the checking: each call compares the count with the one seen by the
  // call before. From 10 cats, 9 passes and 8 fails, and a drop must be seen together with the
  // refill state.
  ASSERT_TRUE(RunUntil([&] {
    const LevelView view = View();
    EXPECT_GE(view.catsLeft, catsLeft - 1);
    if (view.catsLeft < catsLeft) {
      EXPECT_EQ(view.state, LevelState::SpawAtBegining);
    }
    catsLeft = view.catsLeft;
    return catsLeft == 0;
  }));
  // Each full car pays its size's bonus as it backs out.
  EXPECT_TRUE(RunUntil([this] { return Level().CointCount() == 4 + 6; }));
}

TEST_P(LevelPlayTest, AHeadThatCannotBoardLetsTheNextLinesHeadBoard) {
  Start(At({.cars = "R4 B4", .lines = {"BBBB", "RRRR"}, .unlockSlot = 2}));
  SendCar(0);
  // Red cannot pass the blue head of the first line but boards from the second: 8 - 4 = 4.
  ASSERT_TRUE(RunUntil([this] { return View().catsLeft == 4; }));
  EXPECT_NE(Level().State(), LevelState::EndGame);
  SendCar(1);
  ASSERT_TRUE(RunUntilShowed(GUIName::GUI_ResultScreenHandler));
}

TEST_P(LevelPlayTest, TheSortBringsTheWantedCatsForward) {
  Start(At({.cars = "R4 B4", .lines = {"BBBBRRRR"}}));
  SendCar(0);
  // A booster asked for while the lines are refilling is refused, so the request waits for that to
  // end.
  ASSERT_TRUE(RunUntil([this] { return Car(0).where == CarPlace::slot && !Level().IsSpawning(); }));
  RequestBooster(ItemID::SORT);
  EXPECT_EQ(boosterAnswers, std::vector<bool>{true});
  EXPECT_EQ(Level().State(), LevelState::Pause);
  ASSERT_TRUE(RunUntil([this] { return View().catsLeft == 4; }));
  EXPECT_EQ(LettersOf(View().lines[0]), "BBBB");
}

TEST_P(LevelPlayTest, TheShuffleTradesThePlacesOfCars) {
  Start(At({.cars = "R4 B4 G4 Y4", .lines = {"RRRRBBBBGGGGYYYY"}}));
  RequestBooster(ItemID::SHUFFLE);
  EXPECT_EQ(boosterAnswers, std::vector<bool>{true});
  // The level stays in Pause while the cars trade places; afterwards all four must still be there.
  ASSERT_TRUE(RunUntil([this] { return Level().State() != LevelState::Pause; }));
  EXPECT_EQ(View().cars.size(), 4u);
}

TEST_P(LevelPlayTest, TheJetpackFliesABlockedCarToTheVIPSlot) {
  Start(At({.cars = "R4 / B4", .lines = {"BBBBRRRR"}}));
  EXPECT_FALSE(Car(1).free);
  RequestBooster(ItemID::JETPACK);
  ASSERT_TRUE(RunUntilShowed(GUIName::GUI_GuideLineJetPackBoosterHandler));
  TapCar(1);
  // The jetpack is answered only after a car has been picked, not at the request. By then the four
  // blues have boarded, 8 - 4 = 4.
  ASSERT_TRUE(RunUntil([this] { return !boosterAnswers.empty(); }));
  EXPECT_EQ(boosterAnswers, std::vector<bool>{true});
  EXPECT_EQ(View().catsLeft, 4);
  SendCar(0);
  ASSERT_TRUE(RunUntilShowed(GUIName::GUI_ResultScreenHandler));
}

TEST_P(LevelPlayTest, AGarageLetsOutItsCarsOneByOne) {
  Start(At({.cars = "R4", .garage = "B4 G4", .lines = {"RRRRBBBBGGGG"}}));
  // Cars are numbered through the lot first and then the garage: 0 is red, 1 blue, 2 green. Green
  // stands behind blue, so they are sent in that order.
  EXPECT_EQ(Car(2).where, CarPlace::garage);
  SendCar(0);
  SendCar(1);
  SendCar(2);
  ASSERT_TRUE(RunUntilShowed(GUIName::GUI_ResultScreenHandler));
}

TEST_P(LevelPlayTest, ABeltBringsItsCarsAlong) {
  Start(At({.cars = "R4", .conveyor = "B4 G4", .lines = {"RRRRBBBBGGGG"}}));
  EXPECT_EQ(Car(1).where, CarPlace::conveyor);
  SendCar(0);
  SendCar(1);
  SendCar(2);
  ASSERT_TRUE(RunUntilShowed(GUIName::GUI_ResultScreenHandler));
}

TEST_P(LevelPlayTest, AMysteryCarShowsItsColourOnceItsWayIsClear) {
  Start(At({.cars = "B4 / R4?", .lines = {"BBBBRRRR"}}));
  // An empty colour here means hidden; for a car that has left, it is empty too.
  EXPECT_FALSE(Car(1).color);
  SendCar(0);
  ASSERT_TRUE(RunUntil([this] { return Car(1).color == ItemColor::Red; }));
  SendCar(1);
  ASSERT_TRUE(RunUntilShowed(GUIName::GUI_ResultScreenHandler));
}

// One frame lasts about 17 ms at 60 and 67 ms at 15, so a rule that held only with short frames
// would fail in the second run. The names become At60 and At15.
INSTANTIATE_TEST_SUITE_P(Fps, LevelPlayTest, testing::Values(60, 15),
                         [](const auto& info) { return fmt::format("At{}", info.param); });

}  // namespace
