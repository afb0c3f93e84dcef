/*
 * Runs a garage on a small board and lets time pass in measured steps to see when its queued cars
 * come out. NewGarage builds the map and listens to the garage's spawn event, Pass moves the
 * clock, and Out lists the cars released so far. The checks lean on elapsed time, so a change to
 * the garage's delays means new numbers here as well.
 */
#include "game/config/game_config_manager.h"
#include "game/config/tuning_assets.h"
#include "game/puzzle/cars/car_fixture.h"
#include "game/puzzle/cars/garage_controller.h"
#include "game/puzzle/level/level_manager.h"

using namespace engine;

namespace {

constexpr CarType Car_4_seat = CarType::Car_4_seat, Car_6_seat = CarType::Car_6_seat,
                  Car_10_seat = CarType::Car_10_seat;
constexpr ItemColor Red = ItemColor::Red, Blue = ItemColor::Blue, Green = ItemColor::Green, Yellow = ItemColor::Yellow,
                    Purple = ItemColor::Purple, Black = ItemColor::Black;

class GarageTest : public CarFixture {
 protected:
  // The queue serves twice, for the map's cars and for the garage's own list, and the id G1 ties
  // the two together. Build has to run before the garage can be looked up.
  GarageController& NewGarage(const std::vector<CarTypeWithColor>& queue) {
    std::vector<CarData> cars = Queued("G1", true, queue);
    // A parked car far away, so that the board has a car of its own.
    cars.push_back(CarData().WithCarType(Car_4_seat).WithColor(Green).AtPositionAndRotation({-8, 0, -8}, 0));
    Build(MapData().WithCarDatas(cars).WithGarageDatas({GarageData()
                                                            .SetGarageId("G1")
                                                            .WithTotalCarInGarage(int(queue.size()))
                                                            .WithListCarColor(queue)
                                                            .AtPositionAndRotation({0, 0, 0}, 0)}));
    GarageController& garage = Only<GarageController>();
    // Each release adds one pair: the number of cars still inside and the colour that comes next.
    garage.OnSpawnCar.Add(&world, [this](int left, ItemColor next) { reports.emplace_back(left, next); });
    return garage;
  }

  // The cars that have come out and stand on the lot.
  std::vector<CarController*> Out() const {
    std::vector<CarController*> out;
    for (const auto& car : map.GetListCar()) {
      // Reads the car's flags and not its position, so a car that a test has moved away still
      // counts as out. The green parked car does not count.
      if (car->Data().IsIngarage() && car->IsInPackingLot()) out.push_back(car.Get());
    }
    return out;
  }

  std::vector<std::pair<int, ItemColor>> reports;
};

TEST_F(GarageTest, ReleasesOneCarAtATimeOnceItsDoorIsClearAndEndsWithTheBlackTint) {
  GarageController& garage = NewGarage({{Car_4_seat, Red}, {Car_6_seat, Blue}, {Car_10_seat, Yellow}});
  EXPECT_EQ(garage.GetCarLeft(), 3);
  // The first release falls between 0.45 and 1.05 seconds, and the checks on both sides enclose
  // it.
  Pass(0.45f);
  EXPECT_TRUE(Out().empty());
  Pass(0.6f);
  ASSERT_EQ(Out().size(), 1u);
  EXPECT_EQ(Out()[0]->Data().CarColor(), Red);
  // It stands in front of the door, which stays shut while it does.
  Pass(3);
  EXPECT_EQ(Out().size(), 1u);
  // Takes the red car off the strip in front of the door. The next one still does not appear
  // within 0.2 seconds, since a release takes its time after the strip is clear.
  Out()[0]->SetWorldPositionAndRotation({-30, 0, -30}, Vec3(0));
  Pass(0.2f);
  EXPECT_EQ(Out().size(), 1u);
  Pass(1.5f);
  EXPECT_EQ(Out().size(), 2u);
  // The z of each car depends on its type, so that the red and the blue car do not end up on top
  // of each other.
  for (CarController* car : Out())
    car->SetWorldPositionAndRotation({-30, 0, 30.f + float(car->Data().carType) * 6}, Vec3(0));
  Pass(2);
  EXPECT_EQ(Out().size(), 3u);
  EXPECT_FALSE(garage.IsHaveCarInGarage());
  // The count is the one after the release: of three cars the first leaves 2 behind and announces
  // Blue. The last has no successor and reports Black.
  EXPECT_EQ(reports, (std::vector<std::pair<int, ItemColor>>{{2, Blue}, {1, Yellow}, {0, Black}}));
}

TEST_F(GarageTest, AQueuedCarThatTheMapLacksIsSkipped) {
  std::vector<CarData> cars = Queued("G1", true, {{Car_4_seat, Blue}});
  cars.push_back(CarData().WithCarType(Car_4_seat).WithColor(Green).AtPositionAndRotation({-8, 0, -8}, 0));
  // The garage lists a red car first, but the map above holds just the blue one.
  const std::vector<CarTypeWithColor> queue{{Car_6_seat, Red}, {Car_4_seat, Blue}};
  Build(MapData().WithCarDatas(cars).WithGarageDatas(
      {GarageData().SetGarageId("G1").WithTotalCarInGarage(2).WithListCarColor(queue)}));
  GarageController& garage = Only<GarageController>();
  // Counts the cars that were found and not the total of 2 that the garage was given: two listed,
  // one missing, one left.
  EXPECT_EQ(garage.GetCarLeft(), 1);
  Pass(1.5f);
  ASSERT_EQ(Out().size(), 1u);
  EXPECT_EQ(Out()[0]->Data().CarColor(), Blue);
  EXPECT_FALSE(garage.IsHaveCarInGarage());
  Pass(1);
  EXPECT_EQ(Out().size(), 1u);
  EXPECT_EQ(garage.GetCarLeft(), 0);
}

TEST_F(GarageTest, HoldsItsCarsWhileTheLevelIsPaused) {
  auto& level = world.Create("Level").Add<LevelManager>();
  NewGarage({{Car_4_seat, Red}});
  // Sent before any time passes. Two seconds would otherwise be ample, as a running garage lets
  // its first car out within 1.05 seconds.
  level.OnLevelStateChangeEvent(LevelState::Pause);
  Pass(2);
  EXPECT_TRUE(Out().empty());
  level.OnLevelStateChangeEvent(LevelState::TryFindMatches);
  Pass(1.2f);
  EXPECT_EQ(Out().size(), 1u);
}

TEST_F(GarageTest, ACoachNeedsALongerStripAndStopsFartherOut) {
  GarageController& garage = NewGarage({{Car_10_seat, Purple}});
  // Both values are read while the coach is still inside, so they describe the release to come.
  const float coach = garage.rayDistance();
  const Vec3 spawn = garage.GetSpawnCarPosition();
  EXPECT_GT(coach, board::CarLength(10));
  Pass(1.5f);
  ASSERT_EQ(Out().size(), 1u);
  EXPECT_LT(glm::distance(Out()[0]->Position(), spawn), 0.1f);
  // Its tail clears the door by the gap.
  const float door = garage.Position().x + board::kGarageLength / 2;
  // The spawn point is the middle of the car and the way out runs along x. Half a car length back
  // from it lies the tail, and what remains up to the door is the gap.
  EXPECT_NEAR(spawn.x - board::CarLength(10) / 2 - door, board::kGarageGap, 0.01f);
}

}  // namespace

namespace {

TEST_F(GarageTest, ItsLabelAndItsCarsTakeTheirColoursFromTheConfigsTable) {
  const Color plum = Rgb(0x5A2D6E);
  // Changes a copy and installs that, so the table that was shared until now keeps its colours. It
  // happens before NewGarage because the label is expected to be tinted as soon as the garage is
  // built.
  auto colors = std::make_shared<ColorConfig>(*GameConfigManager::Instance()->ColorConfig);
  for (ColorDefine& row : colors->listColorDefine) {
    if (row.colorEnum == Red) row.ColorCode = plum;
  }
  GameConfigManager::Instance()->ColorConfig = colors;

  NewGarage({{Car_4_seat, Red}});
  const GarageUI& label = Only<GarageUI>();
  ASSERT_TRUE(label.nextCarIcon);
  EXPECT_EQ(label.nextCarIcon->tint, plum);
  Pass(1.2f);
  ASSERT_EQ(Out().size(), 1u);
  EXPECT_EQ(Out()[0]->GetRenderer()->tint, plum);
  // The queue is empty now, so the label takes the table's Black, which the loop above left alone.
  EXPECT_EQ(label.nextCarIcon->tint, colors->GetColorByEnum(Black));
}

}  // namespace
