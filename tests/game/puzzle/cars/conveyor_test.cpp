/*
 * Checks the conveyor at two levels. A lone carrier is moved by calling UpdatePosition with chosen
 * time steps, so its path can be worked out exactly. A whole belt is built from a map record and
 * runs with the world's time, while the tests call the LevelManager as a tap, a departing car or a
 * cancelled jetpack would. What the belt made of it is then read from its carriers, its count and
 * its label.
 */
#include "game/puzzle/cars/car_fixture.h"
#include "game/puzzle/cars/conveyor_controller.h"
#include "game/puzzle/level/level_manager.h"

using namespace engine;

namespace {

class ConveyorTest : public CarFixture {
 protected:
  // One colour for each place in the queue, so NewBelt can take at most three cars.
  static constexpr ItemColor Colors[] = {ItemColor::Red, ItemColor::Blue, ItemColor::Yellow};

  // Running from left to right.
  // With `missing`, the map lacks the car of that entry.
  ConveryorController& NewBelt(int cars, int missing = -1) {
    std::vector<CarTypeWithColor> queue;
    for (int i = 0; i < cars; ++i) queue.push_back({CarType::Car_4_seat, Colors[i]});
    std::vector<CarData> records = Queued("C1", false, queue);
    // Only the car's record goes; the belt's own queue and total still name it. With 3 cars and
    // `missing` 1 the belt expects red, blue and yellow, and the map holds red and yellow.
    if (missing >= 0) records.erase(records.begin() + missing);
    // A green car that belongs to no storage stands on the map too, and the belt must not count
    // it.
    records.push_back(
        CarData().WithCarType(CarType::Car_4_seat).WithColor(ItemColor::Green).AtPositionAndRotation({-8, 0, -8}, 0));
    Build(MapData().WithCarDatas(records).WithConveyorDatas({ConveyorData()
                                                                 .SetGarageId("C1")
                                                                 .WithTotalCarInConveyor(cars)
                                                                 .WithMovingDirection(1)
                                                                 .WithListCarColor(queue)
                                                                 .AtPositionAndRotation({0, 0, 6}, 0)}));
    return Only<ConveryorController>();
  }

  // Exists before any belt is built, and the tests reach the belt through its events.
  LevelManager& level = world.Create("Level").Add<LevelManager>();

  ConveyorSlot& NewCarrier(float movingSpeed) {
    Object& start = world.Create("Start");
    Object& end = world.Create("End");
    // The track is 10 long and starts at the origin, so a carrier that starts over is back at
    // exactly zero.
    end.SetPosition({10, 0, 0});
    ConveyorSlot& carrier = world.Create("Carrier").Add<ConveyorSlot>();
    carrier.WithStartEndTransform(start, end, {1, 0, 0}).WithConfig({.MovingSpeed = movingSpeed});
    carrier.StartMoving();
    return carrier;
  }
};

TEST_F(ConveyorTest, ACarrierAdvancesAtItsSpeedAndStartsOverAtTheFarEnd) {
  ConveyorSlot& carrier = NewCarrier(-1);
  EXPECT_FALSE(carrier.UpdatePosition(1));
  EXPECT_NEAR(carrier.WorldPosition().x, 3.782f, 1e-4f);
  EXPECT_FALSE(carrier.UpdatePosition(1));
  // Two steps of 3.782 bring the carrier to 7.564, and 0.65 s more adds about 2.458, which makes
  // 10.02 and reaches the end at 10. The result is true just for the step that starts over.
  EXPECT_TRUE(carrier.UpdatePosition(0.65f));
  EXPECT_EQ(carrier.WorldPosition(), Vec3(0));
  // Back at the start the carrier stands still until it is told to move again.
  EXPECT_FALSE(carrier.IsMoving());
}

// At a long frame a step is wider than the far end's tolerance.
TEST_F(ConveyorTest, ACarrierCannotOvershootItsEndAtALowFrameRate) {
  ConveyorSlot& carrier = NewCarrier(-6);
  bool back = false;
  // At six times the speed of the test above, a step of 0.1 s is about 2.27: the fourth ends near
  // 9.08 and the fifth would end near 11.35. A check for being close to 10 would miss the end and
  // let the carrier run on, so passing it has to count as well.
  for (int frame = 0; frame < 10 && !back; ++frame) back = carrier.UpdatePosition(0.1f);
  EXPECT_TRUE(back);
  EXPECT_EQ(carrier.WorldPosition(), Vec3(0));
}

TEST_F(ConveyorTest, StartsWithItsCarriersSpacedFromTheStartEndTheFirstCarFarthest) {
  ConveryorController& belt = NewBelt(3);
  // Asserted, not just expected, because the loop below indexes the list.
  ASSERT_EQ(belt.Carriers().size(), 3u);
  const Vec3 start = belt.LeftTrans->Position();
  for (int i = 0; i < 3; ++i) {
    // They have run for a frame since.
    EXPECT_NEAR(glm::distance(belt.Carriers()[i]->WorldPosition(), start), 2.6f * float(2 - i), 0.1f) << i;
    // Carriers follow the order of the queue. With a spacing of 2.6, red starts at 5.2, blue at
    // 2.6 and yellow at 0.
    EXPECT_EQ(belt.Carriers()[i]->Car()->Data().CarColor(), Colors[i]);
  }
  EXPECT_EQ(belt.TotalCar(), 3);
}

TEST_F(ConveyorTest, AQueuedCarThatTheMapLacksIsSkipped) {
  ConveryorController& belt = NewBelt(3, 1);
  ASSERT_EQ(belt.Carriers().size(), 2u);
  // Yellow moves up to the second carrier, so the gap leaves no empty carrier behind.
  EXPECT_EQ(belt.Carriers()[1]->Car()->Data().CarColor(), ItemColor::Yellow);
  // The count comes from the cars found, not from the total of 3 in the belt's data.
  EXPECT_EQ(belt.TotalCar(), 2);
  EXPECT_EQ(belt.ConveyorUI->carCount->Text(), "2");
}

TEST_F(ConveyorTest, TapsOnItsCarsHoldTheBeltForAMomentEach) {
  ConveryorController& belt = NewBelt(3);
  Pass(0.5f);
  const Vec3 before = belt.Carriers()[0]->WorldPosition();
  // All three taps fall in the same moment. The belt stands still at 0.95 s and runs again by 1.15
  // s, so the holds overlap and do not add up.
  for (int i = 0; i < 3; ++i) level.OnCarClickedEvent(*belt.Carriers()[i]->Car());
  Pass(0.95f);
  EXPECT_EQ(belt.Carriers()[0]->WorldPosition(), before);
  Pass(0.2f);
  EXPECT_NE(belt.Carriers()[0]->WorldPosition(), before);
}

TEST_F(ConveyorTest, ACarThatTheJetpackSetsDownNoLongerRidesTheBelt) {
  ConveryorController& belt = NewBelt(2);
  CarController& car = *belt.Carriers()[0]->Car();
  car.SetWorldPositionAndRotation({0, 0, 30}, Vec3(0));
  car.PlaceByJetPack();
  // The belt goes on running for a second; a car still tied to its carrier would be drawn away
  // from where it was set down.
  Pass(1);
  EXPECT_LT(glm::distance(car.Position(), Vec3(0, 0, 30)), 1e-3f);
  level.CarMoveSuccess(&car);
  EXPECT_EQ(belt.TotalCar(), 1);
  EXPECT_FALSE(car.Carrier());
}

TEST_F(ConveyorTest, TakingTheLastCarOffFinishesTheBeltAndACancelledJetpackChangesNothing) {
  ConveryorController& belt = NewBelt(2);
  // Null is what a cancelled jetpack reports: no car left, so the count must stay.
  level.CarMoveSuccess(nullptr);
  EXPECT_EQ(belt.TotalCar(), 2);
  // Both cars are fetched while the belt is still full, so the later steps do not depend on what
  // the carriers hold once one has gone.
  CarController& first = *belt.Carriers()[0]->Car();
  CarController& second = *belt.Carriers()[1]->Car();
  level.CarMoveSuccess(&first);
  EXPECT_EQ(belt.TotalCar(), 1);
  EXPECT_FALSE(first.Carrier());
  // A car taken off goes under the map's container, so it no longer moves with the belt.
  EXPECT_EQ(first.GetObject().Parent(), map.CarContainer.Get());
  EXPECT_FALSE(belt.IsFinished());
  level.CarMoveSuccess(&second);
  EXPECT_TRUE(belt.IsFinished());
  EXPECT_EQ(belt.TotalCar(), 0);
  EXPECT_EQ(belt.ConveyorUI->carCount->Text(), "0");
}

}  // namespace
