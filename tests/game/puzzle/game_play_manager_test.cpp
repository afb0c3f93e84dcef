/*
 * Checks that clearing a level cuts a pool of cats down to six parked objects, and that one
 * manager does this a single time.
 */
#include "game/puzzle/level/game_play_manager.h"

#include "engine/scene/object_pool.h"
#include "support/world_test.h"

using namespace engine;

namespace {

using GamePlayManagerTest = WorldTest;

TEST_F(GamePlayManagerTest, ClearAllKeepsSixOfAPoolParkedAndRunsOncePerLevel) {
  ObjectPool& pools = ObjectPool::Instance();
  pools.InitializePool({.name = "Cat", .build = [](Object&) {}, .initialSize = 9});
  for (const auto& cat : pools.Objects("Cat")) {
    cat->SetActive(true);
    cat->SetParent(&world.Create("Line"));
  }
  // One of the nine is gone before the clear, which still has to end with six.
  pools.Objects("Cat")[2]->DestroyImmediate();
  auto& run = world.Create("GamePlayManager").Add<GamePlayManager>();

  run.ClearAll();
  const auto kept = pools.Objects("Cat");
  ASSERT_EQ(kept.size(), 6u);
  for (const auto& cat : kept) {
    EXPECT_FALSE(cat->ActiveSelf());
    EXPECT_EQ(cat->Parent(), &pools.Root());
    EXPECT_EQ(cat->Position(), Vec3(5000));
  }

  // Refills the pool to nine, so that a second trim would show as a drop to six.
  pools.InitializePool({.name = "Cat", .build = [](Object&) {}, .initialSize = 9});
  run.ClearAll();
  // The second call trims nothing.
  EXPECT_EQ(pools.Objects("Cat").size(), 9u);
}

}  // namespace
