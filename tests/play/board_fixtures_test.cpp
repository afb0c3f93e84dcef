// The boards of the shipped levels as a player sees them: each lies between the play screen's bars on a phone, a tall
// phone and a tablet, no garage hides a car standing behind it, and each belt marks the side across which its cars
// leave.
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/ports/key_value_store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/player/user_data.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/board/camera_controller.h"
#include "game/puzzle/board/map_back_ground.h"
#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/board/pickup_slot_manager.h"
#include "game/puzzle/board/slot.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/cars/conveyor_controller.h"
#include "game/puzzle/cars/garage_controller.h"
#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/level/level_view.h"

using namespace engine;

namespace {

struct ScreenBox {
  Vec2 min{1e9f}, max{-1e9f};
  bool Overlaps(const ScreenBox& other, float margin) const {
    return min.x + margin < other.max.x && other.min.x + margin < max.x && min.y + margin < other.max.y &&
           other.min.y + margin < max.y;
  }
};

// The pixels that the object's meshes cover.
ScreenBox Drawn(const Object& object, const Camera& camera) {
  ScreenBox box;
  object.ForEachInChildren<MeshRenderer>([&](const MeshRenderer& renderer) {
    if (!renderer.mesh || !renderer.GetObject().ActiveInHierarchy()) return;
    const Bounds bounds = renderer.WorldBounds();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                       corner & 4 ? bounds.max.z : bounds.min.z};
      const Vec2 pixel = camera.WorldToScreenPoint(point);
      box.min = glm::min(box.min, pixel);
      box.max = glm::max(box.max, pixel);
    }
  });
  return box;
}

void StartLevel(Driver& driver) {
  ASSERT_TRUE(driver.WaitFor([&driver] { return driver.IsShown("Main_Screen"); }));
  for (int popup = 0; popup < 5 && !driver.CanPress("Main_Screen.OnPlayClicked"); ++popup) {
    driver.Back();
    driver.Wait(1);
  }
  driver.PressWhenReady("Main_Screen.OnPlayClicked");
  ASSERT_TRUE(driver.WaitFor([] { return LevelView::Read() && LevelView::Read()->takesTaps; }));
}

// Runs `look` on the board of each of the first 30 levels, from a record at that level.
void ForEachBoard(const std::function<void(MapCreator&)>& look) {
  for (int level = 1; level <= 30; ++level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    Driver driver({.prepare = [level](Platform& platform) {
      UserData record;
      record.CurrentLevel = record.CurrentFakeLevel = level;
      platform.store->Set(UserDataService::USER_DATA_PREF, record.ToJSonString());
    }});
    StartLevel(driver);
    look(*LevelManager::Instance()->mapCreator);
  }
}

// The rows of the screen, from the top, that a widget's box spans.
std::pair<float, float> RowsOf(Object& widget) {
  RectTransform& rect = RectTransform::Of(widget);
  const Vec2 size = rect.Size(), pivot = rect.Pivot();
  const float top = ScreenPointOf(widget, {0, (1 - pivot.y) * size.y, 0}).y;
  const float bottom = ScreenPointOf(widget, {0, -pivot.y * size.y, 0}).y;
  return {std::min(top, bottom), std::max(top, bottom)};
}

Object* Named(Object& root, std::string_view name) {
  if (root.name == name) return &root;
  for (const auto& child : root.Children()) {
    if (Object* found = Named(*child, name)) return found;
  }
  return nullptr;
}

// Small, belt and largest: the lot with its ring road and the row of bays stand below the top bar and above the
// booster tray, and across the screen, once the bars have slid in and the camera has framed the board. The bars, the
// tray and its piggy stand inside the window and leave the board at least half of its height, on a landscape window
// too.
TEST(BoardFixturesTest, EachBoardLiesBetweenThePlayScreensBarsOnPhonesAndTablets) {
  for (Vec2 screen : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1536, 2048), Vec2(1280, 720), Vec2(1920, 1080)}) {
    for (const int level : {2, 30, 99}) {
      SCOPED_TRACE(fmt::format("level {} at {}x{}", level, screen.x, screen.y));
      DriveOptions options{.prepare = [level](Platform& platform) {
        UserData record;
        record.CurrentLevel = record.CurrentFakeLevel = level;
        platform.store->Set(UserDataService::USER_DATA_PREF, record.ToJSonString());
      }};
      options.game.size = screen;
      Driver driver(std::move(options));
      StartLevel(driver);
      driver.Wait(1);
      Object* hud = World::Current().FindRoot("GamePlay_UI");
      ASSERT_TRUE(hud);
      Object* top = Named(*hud, "Top");
      Object* tray = Named(*hud, "BoosterBar");
      Object* piggy = Named(*hud, "Piggy");
      ASSERT_TRUE(top && tray && piggy);
      const auto expectInWindow = [&screen](Object& widget) {
        const Rect local = RectTransform::Of(widget).LocalRect();
        const Vec2 corner = ScreenPointOf(widget, Vec3(local.min, 0)),
                   other = ScreenPointOf(widget, Vec3(local.max, 0));
        EXPECT_GE(std::min(corner.x, other.x), 0) << widget.name;
        EXPECT_LE(std::max(corner.x, other.x), screen.x) << widget.name;
        EXPECT_GE(std::min(corner.y, other.y), 0) << widget.name;
        EXPECT_LE(std::max(corner.y, other.y), screen.y) << widget.name;
      };
      float topBar = 0;
      for (const auto& widget : top->Children()) {
        if (!widget->ActiveInHierarchy()) continue;
        topBar = std::max(topBar, RowsOf(*widget).second);
        expectInWindow(*widget);
      }
      expectInWindow(*tray);
      expectInWindow(*piggy);
      const float trayTop = RowsOf(*tray).first;
      EXPECT_GE(trayTop - topBar, screen.y / 2);
      // The piggy sits on the tray's corner.
      EXPECT_GT(RowsOf(*piggy).second, trayTop);
      EXPECT_LT(RowsOf(*piggy).second - RowsOf(*piggy).first, RowsOf(*tray).second - trayTop);

      const MapCreator& map = *LevelManager::Instance()->mapCreator;
      const Camera& camera = *CameraController::Instance()->GetGPCamera();
      Bounds ring = map.GetMapBackGround()->MapBound();
      const Vec3 road{board::kRoadWidth, 0, board::kRoadWidth};
      ring = {ring.min - road, ring.max + road};
      ScreenBox shown;
      for (int corner = 0; corner < 4; ++corner) {
        const Vec2 pixel =
            camera.WorldToScreenPoint({corner & 1 ? ring.max.x : ring.min.x, 0, corner & 2 ? ring.max.z : ring.min.z});
        shown.min = glm::min(shown.min, pixel);
        shown.max = glm::max(shown.max, pixel);
      }
      for (const auto& slot : LevelManager::Instance()->pickupSlotManager->ListPickupSlot) {
        const ScreenBox bay = Drawn(slot->GetObject(), camera);
        shown.min = glm::min(shown.min, bay.min);
        shown.max = glm::max(shown.max, bay.max);
      }
      EXPECT_GE(shown.min.x, 0);
      EXPECT_LE(shown.max.x, screen.x);
      EXPECT_GE(shown.min.y, topBar);
      EXPECT_LE(shown.max.y, trayTop);
    }
  }
}

TEST(BoardFixturesTest, NoGarageOfTheCampaignCoversACarBehindIt) {
  int garageLevels = 0;
  ForEachBoard([&](MapCreator& map) {
    if (!map.IsHaveGarage()) return;
    ++garageLevels;
    const Camera& camera = *CameraController::Instance()->GetGPCamera();
    map.GetObject().ForEachInChildren<GarageController>([&](GarageController& garage) {
      const ScreenBox drawn = Drawn(garage.GetObject(), camera);
      const float depth = garage.GetObject().Position().z;
      for (const auto& car : map.GetListCar()) {
        // A car farther from the camera than the garage stands behind it.
        if (!car || !car->IsInPackingLot() || car->GetObject().Position().z <= depth) continue;
        EXPECT_FALSE(drawn.Overlaps(Drawn(car->GetObject(), camera), 1))
            << "the garage at " << drawn.min.x << "," << drawn.min.y << " to " << drawn.max.x << "," << drawn.max.y
            << " covers the car whose box starts at " << Drawn(car->GetObject(), camera).min.y;
      }
    });
  });
  EXPECT_GE(garageLevels, 3);
}

TEST(BoardFixturesTest, EveryBeltMarksTheSideItsCarsDriveOffAcross) {
  int belts = 0;
  ForEachBoard([&](MapCreator& map) {
    map.GetObject().ForEachInChildren<ConveryorController>([&](ConveryorController& conveyor) {
      ++belts;
      const Object* exit = conveyor.GetObject().Find("Exit");
      ASSERT_TRUE(exit && exit->ActiveInHierarchy());
      const Bounds mark = Ref(exit->Get<MeshRenderer>())->WorldBounds();
      const Vec3 toMark = (mark.min + mark.max) / 2.f - conveyor.GetObject().Position();
      int riding = 0;
      for (const auto& car : map.GetListCar()) {
        if (!car || !car->Carrier() || !car->GetObject().IsChildOf(conveyor.GetObject())) continue;
        ++riding;
        // A car's nose is along its own x.
        EXPECT_GT(glm::dot(car->GetObject().Right(), toMark), 1);
      }
      EXPECT_GT(riding, 0);
      // The mark runs along the open stretch between the hoods.
      const Vec3 run = conveyor.RightTrans->Position() - conveyor.LeftTrans->Position();
      EXPECT_GT(std::abs(glm::dot(mark.max - mark.min, glm::normalize(run))), board::kBeltLength / 2);
    });
  });
  EXPECT_GE(belts, 2);
}

}  // namespace
