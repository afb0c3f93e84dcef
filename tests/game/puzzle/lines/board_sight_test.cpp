#include "game/puzzle/lines/board_sight.h"

#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/cars/car_controller.h"
#include "support/puzzle_test.h"

namespace {

class SeeBoardTest : public PuzzleTest {
 protected:
  std::vector<ItemColor> Stuck() const { return SeeBoard(*Level().mapCreator).stuckInTheMiddle(); }
};

TEST_F(SeeBoardTest, TheStuckCarsAreThoseThatCouldNotLeaveAndAreStillOnTheLot) {
  // Blue stands behind red, and yellow behind green.
  Start({.cars = "R4 G4 / B4 Y4", .lines = {"RRRRGGGGBBBBYYYY"}});
  EXPECT_EQ(Stuck(), (std::vector{ItemColor::Blue, ItemColor::Yellow}));
  EXPECT_EQ(SeeBoard(*Level().mapCreator).freeToLeave(), (std::vector{ItemColor::Red, ItemColor::Green}));

  SendCar(0);
  ASSERT_TRUE(RunUntil([this] { return Car(0).where != CarPlace::lot; }));
  // Red has gone, and blue behind it is free now; looking has bumped nobody.
  EXPECT_EQ(Stuck(), std::vector{ItemColor::Yellow});
  Pass(0.1f);
  for (const auto& car : Level().mapCreator->GetListCar()) {
    ASSERT_TRUE(car);
    EXPECT_FALSE(car->IsBlockControl()) << EnumName(car->Data().CarColor());
  }
}

// The front group is ordered once the lot is built, so a hard row leads with the cars that can leave.
TEST_F(SeeBoardTest, AHardRowAtTheFrontDealsTheColoursOfTheFreeCarsFirst) {
  GroupPassenger row{.Difficulty = LineDifficulty::Hard, .Red = 4, .Blue = 4, .Green = 4, .Yellow = 4};
  Start({.cars = "R4 G4 / B4 Y4", .rows = {row}});
  ASSERT_TRUE(RunUntil([this] { return View().lines[0].size() == 16; }));
  std::string runs;
  for (char letter : LettersOf(View().lines[0])) {
    if (runs.empty() || runs.back() != letter) runs += letter;
  }
  // The blocked colours follow in the order in which they were drawn, and the four take turns.
  ASSERT_EQ(runs.size(), 8u) << runs;
  EXPECT_EQ(runs.substr(0, 2), "RG");
  EXPECT_EQ(runs.substr(4), runs.substr(0, 4));
}

}  // namespace
