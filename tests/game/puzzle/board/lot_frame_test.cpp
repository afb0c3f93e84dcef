// The lot is sized to the level's board, and the camera frames the lot with the bays and the cats between the bars
// of the play screen, on phones, tablets and landscape windows alike; a landscape window shows scenery on both sides.
#include <gmock/gmock.h>

#include "engine/ports/device.h"
#include "engine/render/camera.h"
#include "game/constants/constants.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/board/board_scene.h"
#include "game/puzzle/board/camera_controller.h"
#include "game/puzzle/board/map_back_ground.h"
#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/board/pickup_slot_manager.h"
#include "game/puzzle/board/slot.h"
#include "game/puzzle/cars/car_controller.h"
#include "platform/headless/headless_platform.h"
#include "support/world_test.h"

using namespace engine;

namespace {

struct Screen {
  Vec2 size;
  const char* name;
};

constexpr Screen kScreens[] = {{{540, 960}, "phone"},
                               {{1080, 2400}, "tall phone"},
                               {{1536, 2048}, "tablet"},
                               {{1280, 720}, "landscape"},
                               {{1920, 1080}, "wide landscape"}};

class LotFrameTest : public WorldTest, public testing::WithParamInterface<Screen> {
 protected:
  LotFrameTest() {
    static_cast<platform::HeadlessDevice&>(*Ports().device).size = GetParam().size;
    Object& board = world.Create("Board");
    board.SetPosition(board::kOrigin);
    parts = BuildBoard(world, board);
  }

  // A block of 4-seat cars facing the bays, `columns` across and `rows` deep, at the level maker's spacing.
  MapCreator& Build(int columns, int rows) {
    std::vector<CarData> cars;
    for (int i = 0; i < columns; ++i) {
      for (int j = 0; j < rows; ++j) {
        cars.push_back(
            CarData()
                .WithCarType(CarType::Car_4_seat)
                .WithColor(ItemColor::Red)
                .AtPositionAndRotation(
                    {1.95f * float(i) / Contanst::ScaleRatio, 0, -3.75f * float(j) / Contanst::ScaleRatio}, 270));
      }
    }
    UserDataService::Instance()->SetCurrentFakeLevel(2);
    MapCreator& creator = *parts.mapCreator;
    creator.StartRoutine(creator.Init(SubLevelConfig(), MapData().WithCarDatas(std::move(cars))));
    // The camera's fit tweens in.
    Pass(1);
    return creator;
  }

  Camera& View() const { return *CameraController::Instance()->GetGPCamera(); }

  // The box on the screen, in pixels from the top left, that a world box shows as.
  Rect OnScreen(const Bounds& box) const {
    Rect rect{Vec2(1e9f), Vec2(-1e9f)};
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                       corner & 4 ? box.max.z : box.min.z};
      const Vec2 pixel = View().WorldToScreenPoint(point);
      rect = {glm::min(rect.min, pixel), glm::max(rect.max, pixel)};
    }
    return rect;
  }

  // The lot with its ring road, the row of bays, and the cats' pavement up to its fence: what a player must see.
  Bounds Frame() const {
    Bounds frame = parts.mapCreator->GetMapBackGround()->MapBound();
    const Vec3 road{board::kRoadWidth, 0, board::kRoadWidth};
    frame = {frame.min - road, frame.max + road};
    for (const auto& slot : parts.pickupSlotManager->ListPickupSlot) {
      slot->GetObject().ForEachInChildren<MeshRenderer>(
          [&frame](MeshRenderer& bay) { frame.Encapsulate(bay.WorldBounds()); });
    }
    frame.Encapsulate(board::kOrigin + board::QueuePlace(0));
    frame.Encapsulate(board::kOrigin + Vec3(0, 0, board::kPavementFarZ));
    // On the ground.
    frame.min.y = frame.max.y = board::kOrigin.y;
    return frame;
  }

  // The band between the play screen's bars, in pixels from the top. A landscape window has its bars in a column as
  // wide as a 9:16 phone.
  std::pair<float, float> Band() const {
    const Vec2 size = GetParam().size;
    const float column = size.x > size.y ? size.y * 9 / 16 : size.x;
    const Rect safe = Ports().device->SafeArea();
    return {board::kTopBar * std::min(column, size.y * 9 / 16) + safe.min.y,
            size.y - board::kBottomBar * column - (size.y - safe.max.y)};
  }

  void ExpectBetweenTheBars(const Rect& shown) const {
    const auto [top, bottom] = Band();
    EXPECT_GE(shown.min.x, -1);
    EXPECT_LE(shown.max.x, GetParam().size.x + 1);
    EXPECT_GE(shown.min.y, top - 1);
    EXPECT_LE(shown.max.y, bottom + 1);
  }

  // The pieces stand in the lot, at least the margin under its far edge.
  void ExpectInTheLot(const Bounds& pieces) const {
    const Bounds lot = parts.mapCreator->GetMapBackGround()->MapBound();
    EXPECT_LE(pieces.max.x, lot.max.x);
    EXPECT_GE(pieces.min.x, lot.min.x);
    EXPECT_LE(pieces.max.z, lot.max.z - board::kLotMargin + 1e-3f);
    EXPECT_GE(pieces.min.z, lot.min.z);
  }

  BoardParts parts;
};

TEST_P(LotFrameTest, AFewCarsStandInASmallLotSeenAsCloseAsTheBaysAllowInTheMiddleOfTheBand) {
  MapCreator& creator = Build(2, 2);
  const Bounds pieces = creator.GetBounds(), lot = creator.GetMapBackGround()->MapBound();
  ExpectInTheLot(pieces);
  EXPECT_LE(lot.Size().x, std::max(pieces.Size().x + 2 * board::kLotRoom, 2 * board::kLotLeast.x) + 1e-3f);
  EXPECT_LE(lot.Size().z,
            std::max(pieces.Size().z + board::kLotMargin + board::kLotRoom, 2 * board::kLotLeast.y) + 1e-3f);

  // The row of bays sets the width on a phone; a tablet shows a phone's height.
  const Rect shown = OnScreen(Frame());
  ExpectBetweenTheBars(shown);
  if (GetParam().size.y / GetParam().size.x >= 16.f / 9) {
    EXPECT_GE(shown.Size().x, 0.9f * GetParam().size.x);
  }
  const auto [top, bottom] = Band();
  EXPECT_NEAR(shown.Center().y, (top + bottom) / 2, 0.03f * GetParam().size.y);
}

TEST_P(LotFrameTest, TheLargestBoardShowsWhole) {
  MapCreator& creator = Build(10, 6);
  const Bounds pieces = creator.GetBounds();
  ExpectInTheLot(pieces);
  ExpectBetweenTheBars(OnScreen(Frame()));
  ExpectBetweenTheBars(OnScreen(pieces));
}

TEST_P(LotFrameTest, ABoardLargerThanTheLevelMakerMakesGetsALargerLotAndStillShowsWhole) {
  MapCreator& creator = Build(14, 8);
  const Bounds pieces = creator.GetBounds();
  ExpectInTheLot(pieces);
  EXPECT_GT(creator.GetMapBackGround()->MapBound().Size().x, 2 * board::kLotHalf.x);
  ExpectBetweenTheBars(OnScreen(Frame()));
  ExpectBetweenTheBars(OnScreen(pieces));
}

class LandscapeFrameTest : public LotFrameTest {};

TEST_P(LandscapeFrameTest, TreesStandOnBothSidesOfTheBoard) {
  const Vec2 size = GetParam().size;
  Build(10, 6);
  const MeshRenderer* ground = nullptr;
  Ref(world.FindRoot("Board"))->ForEachInChildren<MeshRenderer>([&ground](const MeshRenderer& renderer) {
    if (renderer.GetObject().name == "Scenery" && renderer.GetObject().ActiveInHierarchy()) ground = &renderer;
  });
  ASSERT_TRUE(ground && ground->mesh);
  const Mat4 toWorld = ground->GetObject().WorldMatrix();
  // The tops of trees and bushes in the outer fifth of the picture on each side, below the pavement.
  int left = 0, right = 0;
  for (const MeshVertex& vertex : ground->mesh->Shape().vertices) {
    if (vertex.position.y < 1.2f) continue;
    const Vec2 pixel = View().WorldToScreenPoint(Vec3(toWorld * Vec4(vertex.position, 1)));
    if (pixel.y < Band().first || pixel.y > size.y) continue;
    left += pixel.x >= 0 && pixel.x < size.x / 5;
    right += pixel.x > size.x * 4 / 5 && pixel.x <= size.x;
  }
  EXPECT_GT(left, 100);
  EXPECT_GT(right, 100);
}

std::string ScreenName(const testing::TestParamInfo<Screen>& info) {
  std::string name = info.param.name;
  std::erase(name, ' ');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Screens, LotFrameTest, testing::ValuesIn(kScreens), ScreenName);
INSTANTIATE_TEST_SUITE_P(Screens, LandscapeFrameTest, testing::ValuesIn(std::begin(kScreens) + 3, std::end(kScreens)),
                         ScreenName);

}  // namespace
