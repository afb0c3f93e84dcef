/*
 * Checks which singleton instance survives when scenes load, and what the accessors do when there
 * is none. Scenes are registered with a Keeper carrying a number, so after a load the number tells
 * which scene's instance is still there. Count walks the whole object tree to show that no
 * duplicate is left. The later tests cover objects kept by name and the plain, component-free
 * bases.
 */
#include "framework/singleton.h"

#include "support/world_test.h"

using namespace engine;

namespace {

struct Keeper : SingletonMono<Keeper> {
  int made = 0;
};
struct Found : GFramework::GUI::SingletonMono<Found> {};

int Count(World& world) {
  int count = 0;
  // Held in a std::function so that the lambda can call itself for the children; a Keeper below
  // the root would otherwise be missed.
  const std::function<void(Object&)> visit = [&](Object& object) {
    count += object.Get<Keeper>() != nullptr;
    for (const auto& child : object.Children()) visit(*child);
  };
  for (const auto& root : world.Roots()) visit(*root);
  return count;
}

class SingletonTest : public WorldTest {
 protected:
  void Load(const std::string& scene) {
    world.LoadScene(scene);
    Frames(2);
  }
  // A scene with a Keeper at its root, or beneath another object.
  void AddScene(const std::string& name, int made, bool atRoot = true) {
    // Captured by value, since the builder runs when the scene is loaded, after AddScene has
    // returned.
    world.AddScene(name, [made, atRoot](World& scene) {
      Object& holder = atRoot ? scene.Create("Keeper") : scene.Create("Parent").AddChild("Keeper");
      // The number is written after Add returns, so a duplicate Keeper must still be alive here
      // and can only go later.
      holder.Add<Keeper>().made = made;
    });
  }
};

}  // namespace

TEST_F(SingletonTest, TheFirstInstanceWinsAcrossSceneLoads) {
  AddScene("A", 1);
  AddScene("B", 2);
  Load("A");
  Load("B");
  EXPECT_EQ(Count(world), 1);
  EXPECT_EQ(Keeper::Instance()->made, 1);
}

TEST_F(SingletonTest, OneBeneathAnotherObjectDiesWithItsSceneAndTheNextSceneTakesOver) {
  AddScene("A", 1, /*atRoot=*/false);
  AddScene("B", 2);
  Load("A");
  EXPECT_EQ(Keeper::Instance()->made, 1);
  Load("B");
  EXPECT_EQ(Count(world), 1);
  EXPECT_EQ(Keeper::Instance()->made, 2);
}

TEST_F(SingletonTest, TheAccessorMakesAMissingOneThatSurvivesButTheFoundKindNever) {
  world.AddScene("Empty", [](World&) {});
  // Asked before Instance, which would create the object; the validity check must not.
  EXPECT_FALSE(Keeper::IsInstanceValid());
  Keeper* made = Keeper::Instance();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetObject().name, "[@Keeper]");
  Load("Empty");
  EXPECT_EQ(Keeper::Instance(), made);

  EXPECT_EQ(Found::instance(), nullptr);
  EXPECT_FALSE(Found::IsInstanceValid());
  EXPECT_EQ(world.FindFirst<Found>(), nullptr);
}

TEST_F(SingletonTest, AnObjectNamedLikeOneKeptBeforeIsDestroyedEvenAfterThatOneHasGone) {
  Object& first = world.Create("Settings");
  first.Add<GFramework::Utils::GlobalData>();
  Object& second = world.Create("Settings");
  second.Add<GFramework::Utils::GlobalData>();
  Frames(1);
  EXPECT_EQ(world.Roots().size(), 1u);
  first.Destroy();
  Frames(1);
  // The first object is gone by now, yet its name is still remembered, so this third one is
  // destroyed too.
  world.Create("Settings").Add<GFramework::Utils::GlobalData>();
  Frames(1);
  EXPECT_EQ(world.FindRoot("Settings"), nullptr);
}

TEST_F(SingletonTest, EachPlainBaseKeepsItsOwnObjectAcrossSceneLoads) {
  struct Tally {
    int count = 0;
  };
  ++Singleton<Tally>::Instance()->count;
  ++GFramework::GUI::Singleton<Tally>::instance()->count;
  ++GFramework::Utils::Singleton<Tally>::Instance()->count;
  ++GFramework::Utils::Singleton<Tally>::instance()->count;
  AddScene("A", 1);
  Load("A");
  EXPECT_EQ(Singleton<Tally>::instance()->count, 1);
  EXPECT_EQ(GFramework::GUI::Singleton<Tally>::instance()->count, 1);
  // Both spellings of the accessor reach one object, so two increments add up to 2, while the
  // other bases hold separate objects with 1 each.
  EXPECT_EQ(GFramework::Utils::Singleton<Tally>::Instance()->count, 2);
}
