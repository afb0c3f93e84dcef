/*
 * Checks the object world: the order of component hooks, when destruction takes effect,
 * transforms, events, ray queries and pooling. Spy writes its hooks into a shared log, so one list
 * shows the order across several objects. Scene changes and deferred destruction are looked at
 * after a frame has been stepped, whereas DestroyImmediate acts within the call. Ref is used where
 * an object may vanish, because it can be asked whether its target still exists.
 */
#include <gmock/gmock.h>

#include "engine/physics/box_collider.h"
#include "engine/scene/object_pool.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

using testing::ElementsAre;
using SceneTest = EngineTest;

struct Spy : Component {
  explicit Spy(std::vector<std::string>& calls) : calls(calls) {}
  void Note(const char* hook) { calls.push_back(GetObject().name + "." + hook); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  // A reference, not a copy: the list must outlive the component, which writes to it even while
  // being destroyed.
  std::vector<std::string>& calls;
};

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

TEST_F(SceneTest, HooksOfASceneRunInPhasesAndOnlySurvivorsOutlastIt) {
  world.AddScene("first", [this](World& w) {
    w.Create("a").Add<Spy>(log).GetObject().DontDestroyOnLoad();
    w.Create("b").Add<Spy>(log);
  });
  world.AddScene("second", [](World&) {});
  world.LoadScene("first");
  Frames(1);
  // Awake and OnEnable run together, object by object, but no Start comes before the last of them,
  // and no Update before the last Start.
  EXPECT_THAT(
      log, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update", "b.Update"));
  log.clear();
  world.LoadScene("second");
  Frames(1);
  // The object kept across scenes is neither woken nor started a second time; it just goes on
  // updating.
  EXPECT_THAT(log, ElementsAre("b.OnDisable", "b.OnDestroy", "a.Update"));
}

TEST_F(SceneTest, ATemplateIsCompleteBeforeItsHooksRunAndDestructionWaitsForTheFrameEnd) {
  const Ref<Object> made = world.Instantiate("root", [this](Object& root) {
    root.AddChild("child").Add<Spy>(log);
    // The child already has its component here, yet no hook has run: they wait until the builder
    // has returned.
    EXPECT_TRUE(log.empty());
  });
  EXPECT_THAT(log, ElementsAre("child.Awake", "child.OnEnable"));
  made->Destroy();
  // Destroy only marks the object, so the reference holds until the frame is over. After that,
  // using it throws instead of touching freed memory.
  EXPECT_TRUE(made);
  Frames(1);
  EXPECT_FALSE(made);
  EXPECT_THROW(made->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, SpaceIsLeftHandedAndReparentingKeepsThePose) {
  Object& parent = world.Create("parent");
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale(2);
  // A yaw of 90 degrees carries forward from +z to +x, and the parent's scale of 2 does not
  // lengthen the direction.
  EXPECT_THAT(parent.Forward(), IsNear(Vec3(1, 0, 0)));

  Object& child = world.Create("child");
  child.SetPosition({1, 2, 3});
  child.SetEulerAngles({20, -30, 45});
  child.SetParent(&parent);
  EXPECT_THAT(child.Position(), IsNear(Vec3(1, 2, 3)));
  EXPECT_THAT(child.EulerAngles(), IsNear(Vec3(20, 330, 45)));
  // Keeping the world scale at 1 under a parent of 2 means that the local scale was halved.
  EXPECT_THAT(child.WorldScale(), IsNear(Vec3(1)));
}

TEST_F(SceneTest, AListenerMayDestroyItselfTheNextListenerAndTheEvent) {
  auto event = std::make_unique<Event<int>>();
  std::vector<int> heard;
  auto& first = world.Create("first").Add<Component>();
  auto& second = world.Create("second").Add<Component>();
  event->Add(&first, [&](int) {
    event->Add(&world, [&](int) { heard.push_back(4); });
    first.GetObject().DestroyImmediate();
    second.GetObject().DestroyImmediate();
    // The event goes away while it is being raised. The next line still uses this handler's
    // captures, so the raise has to keep the handler alive until it returns.
    event.reset();
    heard.push_back(1);
  });
  event->Add(&second, [&](int) { heard.push_back(2); });
  event->Add(&world, [&](int value) { heard.push_back(value); });
  (*event)(3);
  // The second listener's owner is gone, so no 2. The listener added during the raise is not
  // called by that raise, so no 4.
  EXPECT_THAT(heard, ElementsAre(1, 3));
}

TEST_F(SceneTest, RaysMeetTurnedBoxesNearestFirstAndPassThoseThatDoNotCount) {
  const auto box = [this](const char* name, float x) -> Object& {
    Object& object = world.Create(name).Add<BoxCollider>(Vec3(4, 1, 1)).GetObject();
    object.SetPosition({x, 0, 0});
    return object;
  };
  box("around the origin", 0);
  box("far", 20);
  box("turned", 10).SetEulerAngles({0, 90, 0});
  box("flat", 5).SetLocalScale(0);
  box("hidden", 6).SetActive(false);
  box("other layer", 7).layer = 3;
  // The direction has length 2 on purpose. The box around the ray's start is not a hit, nor are
  // the flat, the hidden and the masked one.
  const auto hits = RaycastAll({{0, 0, 0}, {2, 0, 0}}, 30, MaskOf(0));
  ASSERT_EQ(hits.size(), 2u);
  // Turned by 90 degrees, the box is only 1 deep along x and is met at 10 - .5. Unturned, it would
  // be met at 8.
  EXPECT_THAT(hits[0].point, IsNear(Vec3(9.5f, 0, 0)));
  EXPECT_EQ(hits[1].object->name, "far");

  hits[0].object->SetPosition({10, 5, 0});
  // The moved box is out of the way at once, without a frame in between. The far one begins at 20
  // - 2 = 18, just out of range.
  EXPECT_FALSE(Raycast({{0, 0, 0}, {1, 0, 0}}, 17, MaskOf(0)));
}

TEST_F(SceneTest, APoolGrowsReusesInactiveObjectsAndSurvivesScenes) {
  ObjectPool& pool = ObjectPool::Instance();
  pool.InitializePool({"puff", [](Object&) {}, 1});
  const Ref<Object> first = pool.GetObjectFromPool("puff");
  first->SetActive(true);
  // The pool holds one object and it is active, so a second has to be made. Activity alone marks
  // an object as taken.
  EXPECT_NE(pool.GetObjectFromPool("puff"), first.Get());
  first->SetActive(false);
  world.AddScene("next", [](World&) {});
  world.LoadScene("next");
  Frames(1);
  // The same object comes back after the scene change, so the pool's objects are not destroyed
  // with the scene.
  EXPECT_EQ(pool.GetObjectFromPool("puff"), first.Get());
  EXPECT_EQ(pool.GetObjectFromPool("unknown"), nullptr);
}

}  // namespace
