/*
 * Tests how a tap finds its way to a car or a slot, how the camera is fitted to a map, and how one
 * piece of road leads to the next. The fixture hangs a camera above the ground and records the car
 * named by each click event. Tap tests stand boxes under the middle of the screen and tap there,
 * while camera tests change the headless screen's size or the camera mode. The road tests need
 * none of this and use the plain world fixture.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/designer/ui_cheat_gp.h"
#include "game/designer/ui_config.h"
#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/board/camera_controller.h"
#include "game/puzzle/board/input_manager.h"
#include "game/puzzle/board/road.h"
#include "game/puzzle/cars/car_controller.h"
#include "platform/headless/headless_platform.h"
#include "support/world_test.h"

using namespace engine;

namespace {

using testing::ElementsAre;

class BoardInputTest : public WorldTest {
 protected:
  BoardInputTest() {
    Object& rig = world.Create("Rig");
    rig.SetPosition({0, 20, 0});
    // Turned to look straight down from a height of 20, so a tap in the middle of the screen meets
    // the ground at the origin, where Box puts its boxes.
    rig.SetEulerAngles({90, 0, 0});
    cameras = rig.Add<CameraController>();
    auto& camera = rig.AddChild("Orthographic").Add<Camera>();
    camera.orthographicSize = 10;
    cameras->OrthographicCamera = camera;
    cameras->GPCamera = camera;
    input = world.Create("Input").Add<InputManager>();
    input->ClickOnObjectEvent.Add(&world, [this](InputManager&, const ClickOnObjectEventArgs& click) {
      clicked.push_back(click.ItemClicked.Get());
    });
  }

  // A box on the ground under the middle of the screen, `height` tall.
  Object& Box(std::string tag, float height) {
    Object& object = world.Create(tag);
    // The position is the box's centre, so half the height lifts it to stand on the ground with
    // its top at `height`.
    object.SetPosition({0, height / 2, 0});
    object.tag = std::move(tag);
    object.Add<BoxCollider>(Vec3(2, height, 2));
    return object;
  }

  Vec2 Middle() const { return Ports().device->ScreenSize() / 2.f; }

  Ref<CameraController> cameras;
  Ref<InputManager> input;
  std::vector<CarController*> clicked;
};

struct Clicks : Component, IClickable {
  void OnClicked() override { ++count; }
  int count = 0;
};

TEST_F(BoardInputTest, ATapOnACarNamesTheCarOfTheBoxsParent) {
  auto& car = world.Create("Car").Add<CarController>();
  Object& box = car.GetObject().AddChild("Tap");
  box.tag = board::kClickableTag;
  box.Add<BoxCollider>(Vec3(2));
  input->Tap(Middle());
  EXPECT_THAT(clicked, ElementsAre(&car));
}

TEST_F(BoardInputTest, ABlockingBoxAnywhereAlongTheRayDropsTheTap) {
  // The car is 3 tall. A blocker of 1 lies below its top, so the ray meets the car first; one of 6
  // is met before the car. The tap has to be dropped in both cases.
  for (float blockerHeight : {1.f, 6.f}) {
    Object& car = Box(board::kClickableTag, 3);
    Object& blocker = Box(board::kBlockClickTag, blockerHeight);
    input->Tap(Middle());
    EXPECT_TRUE(clicked.empty()) << blockerHeight;
    car.DestroyImmediate();
    blocker.DestroyImmediate();
  }
}

TEST_F(BoardInputTest, ASlotHandlesItsOwnTapAndTheLevelHearsNothing) {
  Object& slot = Box("", 1);
  auto& clicks = slot.Add<Clicks>();
  // A second, lower box under the slot must not disturb the tap. The tap at {1, 1} is in a corner
  // of the screen, away from both boxes, and must count for nothing.
  Box("", 0.5f);
  input->Tap(Middle());
  input->Tap({1, 1});
  EXPECT_EQ(clicks.count, 1);
  EXPECT_TRUE(clicked.empty());
}

TEST_F(BoardInputTest, ATouchThatBeganOnAWidgetIsNotATap) {
  Box(board::kClickableTag, 1);
  world.input.touch = {.began = true, .held = true, .overInterface = true, .position = Middle()};
  input->Update();
  EXPECT_TRUE(clicked.empty());
  world.input.touch.overInterface = false;
  input->Update();
  // The box has no car, so only the number of reported taps is checked.
  EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(BoardInputTest, AScreenWiderThanAPhoneShowsThePhonesHeightAndMoreWidth) {
  const auto fit = [this](Vec2 screen) {
    static_cast<platform::HeadlessDevice&>(*Ports().device).size = screen;
    Object& map = world.Create("Map");
    cameras->FitCameraWithMap(map, {{-11, 0, -12}, {11, 0, 12}});
    Pass(1);
    return cameras->GetGPCamera()->orthographicSize;
  };
  const float tall = fit({1080, 1920});
  const float wide = fit({1536, 2048});
  // The map is 22 wide. Leaving the buffer aside, 1080 by 1920 gives 11 * 1920 / 1080, about 19.6,
  // and 1080 by 2340 about 23.8. By its own shape 1536 by 2048 would get only 14.7, but it keeps
  // the 19.6.
  EXPECT_NEAR(tall, (22 + cameras->cameraBuffer) / 2 * 1920 / 1080, 1e-3);
  EXPECT_NEAR(wide, tall, 1e-3);
  EXPECT_NEAR(fit({1080, 2340}), (22 + cameras->cameraBuffer) / 2 * 2340 / 1080, 1e-3);
  EXPECT_NEAR(cameras->GetObject().Position().y, cameras->default_y, 1e-3);
}

TEST_F(BoardInputTest, APerspectiveViewWidensOnAWideScreenOnEveryFit) {
  auto& deep = cameras->GetObject().AddChild("Perspective").Add<Camera>();
  deep.orthographic = false;
  cameras->PespectiveCamera = deep;
  cameras->defautFOV = 40;
  auto config = std::make_shared<GamePlayConfig>(*GameConfigManager::Instance()->GamePlayConfig);
  config->GameplayCameraMode = CameraMode::PespectiveCamera;
  GameConfigManager::Instance()->GamePlayConfig = config;
  cameras->OnEnable();
  static_cast<platform::HeadlessDevice&>(*Ports().device).size = {1536, 2048};
  Object& map = world.Create("Map");
  for (int fit = 0; fit < 2; ++fit) {
    cameras->FitCameraWithMap(map, {});
    EXPECT_EQ(cameras->GetGPCamera(), &deep);
    // The screen's ratio of 1.33 is 0.75 of 16:9, so 40 becomes about 53.3. The second fit has to
    // start from defautFOV again; starting from the widened value would give about 71.
    EXPECT_NEAR(deep.fieldOfView, 40 / (2048.f / 1536 / (16.f / 9)), 1e-3) << fit;
  }
  EXPECT_FALSE(cameras->OrthographicCamera->GetObject().ActiveSelf());
}

TEST_F(BoardInputTest, InCreativeModeTheOverlaysCameraChoiceWins) {
  UIConfig::SetIsEnableCreativeMode(true);
  UICheatGP::SetCameraMode(int(CameraMode::PespectiveCamera));
  cameras->OnEnable();
  EXPECT_EQ(cameras->CurrentCamMode(), CameraMode::PespectiveCamera);
  // Turning the mode off has to bring back the configured camera, although the overlay's choice
  // was not withdrawn.
  UIConfig::SetIsEnableCreativeMode(false);
  cameras->OnEnable();
  EXPECT_EQ(cameras->CurrentCamMode(), GameConfigManager::Instance()->GamePlayConfig->GameplayCameraMode);
}

using RoadTest = WorldTest;

TEST_F(RoadTest, EachCarOnTheBottomLaneKeepsTheBranchOfTheCornerItChose) {
  Object& lane = world.Create("Bottom");
  auto& bottom = lane.Add<RoadBottom>();
  auto& left = world.Create("Left").Add<Road>();
  auto& right = world.Create("Right").Add<Road>();
  for (float x : {-10.f, 10.f}) bottom.listNextWayPointTransform.emplace_back(lane.AddChild("Corner", {x, 0, 0}));
  // Roads and corners are matched by their place in the lists: the corner at -10 leads to `left`,
  // the one at 10 to `right`.
  bottom.listNextRoad = {left, right};

  // The nearest corner wins: from -3 the distances are 7 and 13, from 4 they are 14 and 6. Each
  // car later hands its corner back to GetNextRoad, so the answer does not depend on which car
  // asked last.
  const Vec3 westward = bottom.GetNextPoint({-3, 0, 0});
  const Vec3 eastward = bottom.GetNextPoint({4, 0, 0});
  EXPECT_EQ(westward, Vec3(-10, 0, 0));
  EXPECT_EQ(eastward, Vec3(10, 0, 0));
  // The first car reaches its corner after the second has chosen the other.
  EXPECT_EQ(bottom.GetNextRoad(westward), &left);
  EXPECT_EQ(bottom.GetNextRoad(eastward), &right);
  // On a tie the earlier corner wins.
  EXPECT_EQ(bottom.GetNextPoint({0, 0, 5}), Vec3(-10, 0, 0));
}

TEST_F(RoadTest, APlainPieceLeadsToItsFirstPointAndRoadAndTheTopLaneToNoRoad) {
  auto& side = world.Create("Side").Add<Road>();
  auto& top = world.Create("Top").Add<RoadTop>();
  side.listNextWayPointTransform.emplace_back(side.GetObject().AddChild("Corner", {0, 0, 9}));
  side.listNextRoad.emplace_back(top);
  top.listNextRoad.emplace_back(side);
  EXPECT_EQ(side.GetNextPoint({5, 0, 5}), Vec3(0, 0, 9));
  EXPECT_EQ(side.GetNextRoad({}), &top);
  // The top lane answers with no road even though one is in its list, and logs that it was
  // reached.
  EXPECT_EQ(top.GetNextRoad({}), nullptr);
  EXPECT_THAT(log, ElementsAre("---> at top lane, "));
}

}  // namespace
