/*
 * Puts a car in a bare world, lays boxes or other cars across its rays, and checks whether it may
 * leave. CheckIsCanMove stands for a tap and is more than a question: when an obstacle refuses the
 * car, a bump starts and runs on over later frames, so the tests pass time before they count bumps
 * or ask again. CanLeave gives the same answer with no such effect. The later tests follow a car
 * through the changes that time brings: a hidden colour shown, the drive to a slot and out again,
 * and the way out of a garage.
 */
#include "game/puzzle/cars/car_fixture.h"

using namespace engine;

namespace {

class CarControllerTest : public CarFixture {
 protected:
  // A blue car that stands `distance` ahead of the car's rays and counts the bumps it takes.
  CarController& NewObstacleCar(const CarController& car, float distance) {
    const Vec3 nose = car.CheckRoadRayCastTrans->Position();
    // A car's position is its centre, so half its length is added to bring its near end, not its
    // middle, to `distance`.
    CarController& other =
        NewCar(CarType::Car_4_seat, ItemColor::Blue, {nose.x + distance + board::CarLength(4) / 2, 0, nose.z});
    other.OnInteractedEvent.Add(&world, [this] { ++bumps; });
    return other;
  }

  // Counts over a whole test, so a test with several cases has to set it back to 0 before each.
  int bumps = 0;
};

TEST_F(CarControllerTest, MayLeaveOnlyWhenTheRoadComesBeforeTheNearestObstacle) {
  struct Case {
    std::optional<float> road, obstacle;
    bool leaves;
  };
  // With the road at 6 and the obstacle at 10 the road is met first and the car leaves; at 12 and
  // 10 the obstacle comes first. An empty value means that nothing of the kind is there, and with
  // no road at all the car stays, obstacle or not.
  const Case cases[] = {{6, 10, true}, {12, 10, false}, {6, {}, true}, {{}, 10, false}, {{}, {}, false}};
  for (int i = 0; i < int(std::size(cases)); ++i) {
    const Case& test = cases[i];
    // Each case on a row of its own.
    CarController& car = NewCar(CarType::Car_4_seat, ItemColor::Red, {0, 0, 40.f * float(i)});
    if (test.road) NewRoad(car, *test.road, false);
    if (test.obstacle) NewObstacleCar(car, *test.obstacle);
    bumps = 0;
    EXPECT_EQ(car.CheckIsCanMove(), test.leaves) << "case " << i;
    // The bump is counted some time after the refusal, so the count is read only once half a
    // second has passed.
    Pass(0.5f);
    // A refusal alone makes no bump: the last case has neither road nor obstacle, so the car stays
    // and the count must be 0.
    EXPECT_EQ(bumps, !test.leaves && test.obstacle ? 1 : 0) << "case " << i;
  }
}

TEST_F(CarControllerTest, CanLeaveAnswersAsTheTapTestWithoutABumpOrARoute) {
  struct Case {
    std::optional<float> road, wall;
    bool leaves;
  };
  for (const auto& [road, wall, leaves] :
       {Case{8, {}, true}, Case{4, 9, true}, Case{9, 4, false}, Case{{}, 4, false}, Case{{}, {}, false}}) {
    CarController& car = NewCar();
    // Every case puts its car on the same spot, so the car is listed with its boxes and all are
    // destroyed before the next case casts its rays.
    std::vector<Object*> boxes{&car.GetObject()};
    if (road) boxes.push_back(&NewRoad(car, *road, false).GetObject());
    if (wall) boxes.push_back(&NewWall(car, *wall));
    // A bump shifts Root inside the car, so an unchanged local position shows that none was
    // started.
    const Vec3 rest = car.Root->LocalPosition();
    EXPECT_EQ(car.CanLeave(), leaves) << road.value_or(-1) << " " << wall.value_or(-1);
    Pass(0.2f);
    EXPECT_FALSE(car.IsBlockControl());
    EXPECT_EQ(car.Root->LocalPosition(), rest);
    for (Object* box : boxes) box->DestroyImmediate();
  }
}

// Every obstacle ray counts, up to the road point: a car across a side ray stands in the way, one past the road
// does not.
TEST_F(CarControllerTest, TheCarsInTheWayAreThoseItsRaysMeetBeforeTheRoad) {
  CarController& car = NewCar();
  NewRoad(car, 8, false);
  const Vec3 nose = car.CheckRoadRayCastTrans->Position();
  const float half = board::CarLength(4) / 2;
  CarController& ahead = NewCar(CarType::Car_4_seat, ItemColor::Blue, {nose.x + 2 + half, 0, nose.z});
  // The near side of this car lies just 0.05 inside the side ray's line, so that ray meets it
  // while one down the middle would pass it by.
  const float acrossOneSide = board::kCarRaySide + board::kCarWidth / 2 - 0.05f;
  CarController& aside = NewCar(CarType::Car_4_seat, ItemColor::Green, {nose.x + 4 + half, 0, acrossOneSide});
  NewCar(CarType::Car_4_seat, ItemColor::Yellow, {nose.x + 12 + half, 0, nose.z});
  // A wall nearer than the road blocks the car but is no car itself, so it must not appear in the
  // list.
  NewWall(car, 5);
  EXPECT_THAT(car.CarsInTheWay(), testing::UnorderedElementsAre(&ahead, &aside));
  EXPECT_FALSE(car.CanLeave());
  EXPECT_THAT(aside.CarsInTheWay(), testing::IsEmpty());
}

TEST_F(CarControllerTest, ASecondTapDuringABumpIsRefusedWithoutASecondBump) {
  CarController& car = NewCar();
  NewRoad(car, 12, false);
  NewObstacleCar(car, 4);
  EXPECT_FALSE(car.CheckIsCanMove());
  Pass(0.1f);
  EXPECT_TRUE(car.IsBlockControl());
  // The bump of the first tap is still running here. The answer is no again, and the count of 1
  // further down shows that this tap started no bump of its own.
  EXPECT_FALSE(car.CheckIsCanMove());
  Pass(0.4f);
  EXPECT_EQ(bumps, 1);
  EXPECT_FALSE(car.IsBlockControl());
}

// The shuffle may move a car while it bumps: its body must still sit on it afterwards.
TEST_F(CarControllerTest, ABumpUnderWayDoesNotPartTheBodyFromItsCar) {
  CarController& car = NewCar();
  NewObstacleCar(car, 3);
  const Vec3 rest = car.Root->LocalPosition();
  EXPECT_FALSE(car.CheckIsCanMove());
  Pass(0.1f);
  EXPECT_NE(car.Root->LocalPosition(), rest);
  // Moves the whole car while Root is away from its rest. A bump that steered Root by world
  // positions would pull the body back to the old place; one that works in the car's own space
  // ends at `rest` wherever the car now is.
  car.SetWorldPositionAndRotation({5, 0, -20}, {0, 90, 0});
  Pass(0.5f);
  EXPECT_LT(glm::distance(car.Root->LocalPosition(), rest), 1e-4f);
  EXPECT_LT(glm::distance(car.Root->Position(), car.Position()), 1e-3f);
}

TEST_F(CarControllerTest, AMysteryCarIsRefusedUntilItsWayClearsThenShowsItsColour) {
  CarController& car = NewCar(CarData().WithCarType(CarType::Car_6_seat).WithColor(ItemColor::Green).SetMystery(true));
  NewRoad(car, 8, false);
  Object& wall = NewWall(car, 3);
  std::vector<bool> shown;
  // Added before the first tap, so the list holds every change announced from here on, and a
  // single false further down means that the colour was shown once.
  car.OnIsMysteryCar.Add(&world, [&shown](bool mystery) { shown.push_back(mystery); });
  EXPECT_FALSE(car.CheckIsCanMove());
  Pass(1);
  EXPECT_TRUE(car.IsMystery());
  EXPECT_FALSE(car.carBody->Arrow->ActiveSelf());
  EXPECT_TRUE(car.carBody->MysteryIcon->ActiveSelf());

  wall.SetActive(false);
  // No second tap is made: the car finds out by itself, within about half a second, that its way
  // is clear.
  Pass(0.52f);
  EXPECT_FALSE(car.IsMystery());
  EXPECT_EQ(shown, std::vector<bool>{false});
  EXPECT_TRUE(car.carBody->Arrow->ActiveSelf());
  EXPECT_FALSE(car.carBody->MysteryIcon->ActiveSelf());
  EXPECT_EQ(car.GetRenderer()->tint, car.carBody->NormalColor);
  EXPECT_TRUE(car.CheckIsCanMove());
}

TEST_F(CarControllerTest, DrivesByWayOfTheTopRoadIntoItsSlotAndLeavesOnceFull) {
  CarController& car = NewCar();
  Road& top = NewRoad(car, 6, true);
  // The slot lies 10 beyond the road and its entrance 4 before the slot, which is 6 from the road,
  // the very spot of the road's next way point. The path thus runs straight on from one to the
  // other.
  Slot& slot = NewSlot(top.GetObject().Position() + Vec3(0, 0, 10));
  // The slot is given its car before the car sets off, and is free again only when the car is
  // full.
  slot.SetCarPickup(car);
  std::vector<std::string> events;
  car.OnPickupPassengerEvent.Add(&world, [&events] { events.push_back("big"); });
  car.OnCarArrive.Add(&world, [&events] { events.push_back("arrive"); });
  car.OnCarGetOutPickupSlot.Add(&world, [&events] { events.push_back("out"); });
  car.OnCarFinish.Add(&world, [&events] { events.push_back("finish"); });

  ASSERT_TRUE(car.CheckIsCanMove());
  car.SetPickupSlot(slot).Move();
  EXPECT_FALSE(car.IsInPackingLot());
  Pass(3);
  EXPECT_TRUE(car.IsArrive());
  EXPECT_LT(glm::distance(car.Position(), slot.Position()), 0.1f);
  EXPECT_TRUE(car.carBody->bigBody->ActiveSelf());
  EXPECT_FALSE(car.carBody->smallBody->ActiveSelf());
  // The order counts: the car changes to its big body on the way, before it arrives.
  EXPECT_EQ(events, (std::vector<std::string>{"big", "arrive"}));

  // A special cat fills a car alone.
  car.CheckIsFullPassenger(4);
  // The slot is free as soon as the car is full, before any time passes for the drive out, so the
  // next car need not wait for it.
  EXPECT_TRUE(slot.IsFree());
  Pass(4);
  EXPECT_EQ(events, (std::vector<std::string>{"big", "arrive", "out", "finish"}));
  EXPECT_FALSE(car.GetObject().ActiveSelf());
}

TEST_F(CarControllerTest, ACarStillDrivingOutOfItsGarageCannotBeTapped) {
  CarController& car =
      NewCar(CarData().WithCarType(CarType::Car_4_seat).WithColor(ItemColor::Pink).SetIsInGarage(true));
  NewRoad(car, 10, false);
  // A car in a garage exists from the start but has no size until it is let out.
  EXPECT_EQ(car.GetObject().LocalScale(), Vec3(0));
  EXPECT_FALSE(car.IsAlreadySpawned());
  bool arrived = false;
  car.SpawnByGarage(0.3f, car.Position() + Vec3(0, 0, 3), {&world, [&arrived] { arrived = true; }});
  // A touch from above, as the board's input casts it.
  const auto touched = [&car] {
    // The ray starts 20 above the car's present position and is 40 long, so it follows the car as
    // it drives and passes right through its height.
    const auto hit = engine::Raycast({car.Position() + Vec3(0, 20, 0), {0, -1, 0}}, 40);
    // The collider sits on a child of the car, hence the look at the parent of what was hit.
    return hit && hit->object->Parent() == &car.GetObject();
  };
  Pass(0.1f);
  EXPECT_FALSE(car.IsInPackingLot());
  EXPECT_FALSE(car.CheckIsCanMove());
  EXPECT_FALSE(touched());
  Pass(1);
  EXPECT_TRUE(arrived);
  EXPECT_TRUE(car.IsInPackingLot());
  EXPECT_TRUE(touched());
  EXPECT_NEAR(car.GetObject().LocalScale().x, Contanst::ScaleRatio, 1e-4f);
}

}  // namespace
