#include "game/puzzle/lines/board_sight.h"

#include "game/puzzle/cars/car_fixture.h"
#include "support/puzzle_test.h"

namespace {

class CouldLeaveTest : public CarFixture {};

TEST_F(CouldLeaveTest, AnswersAsTheTapTestWithoutABump) {
  struct Case {
    std::optional<float> road, wall;
    bool leaves;
  };
  for (const auto& [road, wall, leaves] :
       {Case{8, {}, true}, Case{4, 9, true}, Case{9, 4, false}, Case{{}, 4, false}, Case{{}, {}, false}}) {
    CarController& car = NewCar();
    std::vector<Object*> boxes{&car.GetObject()};
    if (road) boxes.push_back(&NewRoad(car, *road, false).GetObject());
    if (wall) boxes.push_back(&NewWall(car, *wall));
    const Vec3 rest = car.Root->LocalPosition();
    EXPECT_EQ(CouldLeave(car), leaves) << road.value_or(-1) << " " << wall.value_or(-1);
    Pass(0.2f);
    EXPECT_FALSE(car.IsBlockControl());
    EXPECT_EQ(car.Root->LocalPosition(), rest);
    for (Object* box : boxes) box->DestroyImmediate();
  }
}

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

}  // namespace
