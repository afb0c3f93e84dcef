/*
 * Builds small screens with the interface kit in a headless world and checks them through taps,
 * screen points and resting poses. Screen makes a root with a canvas, lets the test lay out its
 * view and hands that view back; Tap and Resize then act as the player and the device would. Input
 * and a new window size take effect only as frames run, so the world is stepped before the result
 * is read.
 */
#include "game/art/kit.h"

#include "engine/ui/interface.h"
#include "platform/headless/headless_platform.h"
#include "support/world_test.h"

using namespace engine;

namespace {

struct PickScreen : Component {
  void OnPick(int index) { picks.push_back(index); }
  std::vector<int> picks;
};

class KitTest : public WorldTest {
 protected:
  template <class Build>
  PickScreen& Screen(Build build) {
    const Template fill = [&](Object& root) {
      root.Add<Canvas>();
      build(root.Add<PickScreen>());
    };
    return *world.Instantiate("Screen", fill).Get<PickScreen>();
  }
  void Tap(Vec2 point) {
    world.input.Push({.kind = InputEvent::Kind::TouchDown, .position = point});
    world.input.Push({.kind = InputEvent::Kind::TouchUp, .position = point});
    Frames(3);
  }
  void Resize(Vec2 size) { static_cast<platform::HeadlessDevice&>(*Ports().device).size = size; }
};

TEST_F(KitTest, ButtonsAreNamedForTheirHandlerAndCarryTheirOwnArgument) {
  PickScreen& screen = Screen([](PickScreen& view) {
    const ui::Popup popup(view, {.title = "Pick"});
    for (int i = 0; i < 2; ++i) popup.Button("Go", theme::Green, ON_CLICK(view, OnPick, i), {300, 150});
  });
  Pass(0.5f);
  const auto controls = ControlsOnScreen();
  ASSERT_EQ(controls.size(), 2u);
  EXPECT_EQ(controls[0].control->name, "PickScreen.OnPick");
  // The taps go in reverse order, so {1, 0} can only come from each button having kept its own i.
  Tap(controls[1].center);
  Tap(controls[0].center);
  EXPECT_EQ(screen.picks, (std::vector{1, 0}));
  EXPECT_TRUE(IsOverInterface({1, 1})) << "the backdrop must keep taps from the board";
}

TEST_F(KitTest, TheClearAreaKeepsOffTheNotchAndTheBannerAsTheWindowChanges) {
  Ref<Object> top, bottom;
  Screen([&](PickScreen& view) {
    const ui::Node area = ui::ClearArea(view);
    top = ui::Box(area).At(anchor::kTopLeft, 0, 0);
    bottom = ui::Box(area).At(anchor::kBottomRight, 0, 0);
  });
  // The last column is the smaller of width / 1080 and height / 1920: 1536 x 2048 gives min(1.42,
  // 1.07), so there the height decides. The notch is already in pixels, while the banner's height
  // is in units and needs the factor.
  const struct {
    Vec2 size;
    float notch, pixelsPerUnit;
  } cases[] = {{{540, 960}, 0, 0.5f}, {{1080, 2400}, 96, 1}, {{1536, 2048}, 0, 2048.f / 1920}};
  for (const auto& [size, notch, pixelsPerUnit] : cases) {
    Resize(size);
    Frames(2);
    EXPECT_LT(glm::distance(ScreenPointOf(*top), Vec2(0, notch)), 0.5f) << size.x;
    EXPECT_LT(glm::distance(ScreenPointOf(*bottom), size - Vec2(0, theme::kBannerHeight * pixelsPerUnit)), 0.5f);
  }
}

TEST_F(KitTest, MotionsCutShortLeaveTheirObjectAtRest) {
  Ref<Object> icon;
  PickScreen& screen =
      Screen([&](PickScreen& view) { icon = ui::Box(view).At(10, 20).Scale(2).PopIn().Pulse().Bob().Sway(); });
  // One object goes through all three cuts, so anything a cut left behind would carry over into
  // the next round.
  for (float shownFor : {0.1f, 0.3f, 0.9f}) {
    screen.SetActive(true);
    Pass(shownFor);
    EXPECT_NE(icon->LocalPosition().y, 20);
    screen.SetActive(false);
    EXPECT_NEAR(icon->LocalScale().x, 2, 1e-3f) << shownFor;
    EXPECT_NEAR(icon->LocalPosition().y, 20, 1e-3f);
    EXPECT_NEAR(DeltaAngle(0, icon->LocalEulerAngles().z), 0, 0.01f);
  }
}

}  // namespace
