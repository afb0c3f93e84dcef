#include "game/puzzle/level/level_view.h"

#include "engine/physics/box_collider.h"
#include "game/puzzle/board/input_manager.h"
#include "support/puzzle_test.h"

using namespace engine;

namespace {

using LevelViewTest = PuzzleTest;

struct Clicks : Component, IClickable {
  void OnClicked() override { ++count; }
  int count = 0;
};

// The driver touches a car only where the game's own input would give it the tap. A tap box whose handler sits on its
// parent, above the whole lot, takes every touch there.
TEST_F(LevelViewTest, ACarIsTouchedOnlyWhereTheBoardsInputReachesIt) {
  Start({.cars = "R4 B4", .lines = {"RRRRBBBB"}});
  const auto point = TouchPointOfCar(0);
  ASSERT_TRUE(point);
  Object& cover = app->GetWorld().Create("Cover");
  Clicks& clicks = cover.Add<Clicks>();
  cover.AddChild("Box", {0, 6, 0}).Add<BoxCollider>(Vec3(200, 1, 200));
  Frame();
  EXPECT_EQ(TouchPointOfCar(0), std::nullopt);
  Tap(*point);
  EXPECT_EQ(clicks.count, 1);
  EXPECT_EQ(Car(0).where, CarPlace::lot);
}

}  // namespace
