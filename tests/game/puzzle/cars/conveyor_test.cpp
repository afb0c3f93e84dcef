#include "game/puzzle/cars/car_fixture.h"
#include "game/puzzle/cars/conveyor_controller.h"
#include "game/puzzle/level/level_manager.h"

namespace {

class ConveyorTest : public CarFixture {
 protected:
  ConveyorSlot& NewCarrier(float movingSpeed) {
    Object& start = world.Create("Start");
    Object& end = world.Create("End");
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
  EXPECT_TRUE(carrier.UpdatePosition(0.65f));
  EXPECT_EQ(carrier.WorldPosition(), Vec3(0));
  EXPECT_FALSE(carrier.IsMoving());
}

// At a long frame a step is wider than the far end's tolerance.
TEST_F(ConveyorTest, ACarrierCannotOvershootItsEndAtALowFrameRate) {
  ConveyorSlot& carrier = NewCarrier(-6);
  bool back = false;
  for (int frame = 0; frame < 10 && !back; ++frame) back = carrier.UpdatePosition(0.1f);
  EXPECT_TRUE(back);
  EXPECT_EQ(carrier.WorldPosition(), Vec3(0));
}

TEST_F(ConveyorTest, ACancelledJetpackReportsNoCarAndTheBeltIgnoresIt) {
  auto& level = world.Create("Level").Add<LevelManager>();
  Object& object =
      world.Instantiate("Conveyor", ConveyorPrefabs().GetConveyorPrefabData(ConveyorDefine::Default)->ConveyorPrefab);
  auto& conveyor = *object.Get<ConveryorController>();
  conveyor.Initialize(ConveyorData().WithMovingDirection(1), map);
  Frames(1);
  level.CarMoveSuccess(nullptr);
  Frames(1);
  EXPECT_EQ(conveyor.TotalCar(), 0);
}

}  // namespace
