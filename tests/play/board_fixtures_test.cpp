// The garages and belts of the shipped levels as a player sees them: no garage hides a car standing behind it, and
// each belt marks the side across which its cars leave.
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/ports/key_value_store.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/user_data.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/board/camera_controller.h"
#include "game/puzzle/board/map_creator.h"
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
      const Bounds mark = exit->Get<MeshRenderer>()->WorldBounds();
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
