/*
 * Seats cats made by hand in cars and checks how the cars count them. Two counts are kept apart: a
 * seat is taken as soon as a cat is sent to it, but the car is full only when enough cats have
 * jumped in.
 */
#include "game/puzzle/cars/car_fixture.h"
#include "game/puzzle/lines/passenger_body.h"
#include "game/puzzle/lines/passenger_controller.h"

using namespace engine;

namespace {

class SlotInCarTest : public CarFixture {
 protected:
  // Cats are sent back to the pool, so it has to be ready before a test begins.
  SlotInCarTest() { ObjectPool::Instance().Init(); }

  // Counts its returns to the pool.
  struct Probe : Component {
    // A returned cat is switched off, so each switching off counts as one return.
    void OnDisable() override { ++*returns; }
    int* returns = nullptr;
  };

  PassengerController& NewCat() {
    // The parts are linked while the object is being made, the cat to its body and the body to its
    // cat. All cats share the fixture's counter.
    Object& object = world.Instantiate("Cat", [this](Object& cat) {
      auto& controller = cat.Add<PassengerController>();
      controller.root = cat.AddChild("Root");
      controller.passengerBody = cat.Add<PassengerBody>();
      controller.passengerBody->passenger = controller;
      cat.Add<Probe>().returns = &returns;
    });
    return *Ref(object.Get<PassengerController>());
  }

  int returns = 0;
};

TEST_F(SlotInCarTest, ASeatIsTakenWhenACatIsSentAndTheCarIsFullWhenTheLastHasJumpedIn) {
  CarController& car = NewCar(CarType::Car_6_seat, ItemColor::Orange);
  auto& seats = *car.slotInCarController;
  // Each seat is taken before the next is asked for, so four of the six go and two stay free.
  for (int i = 0; i < 4; ++i) car.TryGetSlotInCar()->SetOccupied(&NewCat());
  EXPECT_EQ(car.CountFreeSlot(), 2);
  EXPECT_TRUE(car.IsHaveCatInCar());
  // Each call adds its cats to those already in: 2, then 4, both short of 6.
  EXPECT_FALSE(seats.CheckIsFullPassenger(2));
  EXPECT_FALSE(seats.CheckIsFullPassenger(2));
  EXPECT_EQ(seats.CountPassenger(), 4);
  EXPECT_EQ(car.ColorDataSort().Count(), 2);
}

// The black car of a special cat is made during play and may be boarded before the next frame.
TEST_F(SlotInCarTest, ACarMadeDuringPlayIsNotFullBeforeItsLastCat) {
  Object& object = world.Instantiate(
      "Car", *GameConfigManager::Instance()->ItemConfig->GetCarAssetData(CarType::Car_10_seat, ItemColor::Black));
  // No frame passes after Instantiate, so the seat total must already be right.
  auto& seats = *Ref(object.Get<SlotInCarController>());
  EXPECT_EQ(seats.MaxPassenger(), 10);
  EXPECT_FALSE(seats.CheckIsFullPassenger(1));
}

// The special cat holds all ten seats of the black car.
TEST_F(SlotInCarTest, ASpecialCatThatHoldsEverySeatGoesBackToItsPoolOnce) {
  CarController& car = NewCar(CarType::Car_10_seat, ItemColor::Black);
  PassengerController& cat = NewCat();
  // The same cat sits in ten seats, yet it must be returned once and not ten times.
  for (const auto& seat : car.GetListSlotInCar()) seat->SetOccupied(&cat);
  EXPECT_EQ(car.CountFreeSlot(), 0);
  car.ReturnPassengerToPool();
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(car.CountFreeSlot(), 10);
  EXPECT_FALSE(cat.GetObject().ActiveSelf());
}

}  // namespace
