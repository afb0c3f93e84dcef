/*
 * Drives button, text and background effects with simulated touches and frames, then checks
 * scales, positions and events. Button clicks and trigger events are both noted in the same string
 * of the fixture, so their order can be compared as text.
 */
#include "framework/screens/effects/backgrounds.h"
#include "framework/screens/effects/button_effects.h"
#include "framework/screens/effects/moving_text_helper.h"
#include "framework/screens/effects/trigger_callback.h"
#include "support/interface_test.h"

using namespace engine;

using ScreenEffects = InterfaceTest;

TEST_F(ScreenEffects, APressedButtonShrinksAndAlwaysComesBack) {
  Object& button = NewButton(canvas, "a").GetObject();
  auto& effect = button.Add<EffectButtonCtrl>();
  // The scale changes over time, so it is read only after 0.3 seconds.
  const auto settledScale = [&] {
    Pass(0.3f);
    return button.LocalScale().x;
  };
  // The rim shrinks away from under the finger.
  const Vec2 rim = kMiddle + Vec2(49, 0);
  Down(rim);
  EXPECT_FLOAT_EQ(settledScale(), 0.9f);
  Up(rim);
  EXPECT_FLOAT_EQ(settledScale(), 1);
  // The finger was lifted outside the shrunken button, and the click must still count.
  EXPECT_EQ(clicks, "a");

  Down(kMiddle);
  // Sliding off restores the size while the finger is still down.
  Move({5, 5});
  EXPECT_FLOAT_EQ(settledScale(), 1);
  Up({5, 5});

  Down(kMiddle);
  // The button is inactive when the finger lifts, so it cannot count on a release to restore its
  // size.
  button.SetActive(false);
  Up(kMiddle);
  button.SetActive(true);
  EXPECT_FLOAT_EQ(settledScale(), 1);

  // A blocked button keeps its full size when pressed.
  effect.SetBlockBtn(true);
  Down(kMiddle);
  EXPECT_FLOAT_EQ(settledScale(), 1);
}

TEST_F(ScreenEffects, OnlyATextThatIsTooLongScrolls) {
  Object& box = AddRect(canvas, "Box", {0, 0}, {30, 30});
  auto& marquee = box.Add<GFramework::Helper::MovingTextHelper>();
  marquee.text1 = box.AddChild().Add<Label>("", TextStyle{.size = 20});
  marquee.text2 = box.AddChild().Add<Label>("", TextStyle{.size = 20});
  marquee.SetSongNameAndInit("ab");
  Frames(5);
  // A text that fits needs no second copy, which stays hidden.
  EXPECT_FALSE(box.Child(1).ActiveSelf());
  EXPECT_EQ(box.Child(0).LocalPosition().x, 0);

  marquee.SetSongNameAndInit("abcd");
  Frames(41);
  // By now the first copy has left the box and waits on the right at 40, while the second has
  // moved to -1.
  EXPECT_TRUE(Near({box.Child(0).LocalPosition().x, box.Child(1).LocalPosition().x}, {40, -1}));
}

TEST_F(ScreenEffects, ADriftingBackgroundCrossesATriggerAndReentersOnTheOtherSide) {
  Object& markers = world.Create("Markers");
  auto& cloud = world.Create("Cloud").Add<GFramework::Utils::MovingBackGround>();
  cloud.Left = markers.AddChild("Left", {-3, 0, 0});
  cloud.Right = markers.AddChild("Right", {3, 0, 0});
  cloud.Size = {10, 1};
  cloud.Speed = 12;
  cloud.GetObject().Add<BoxCollider>();
  cloud.Right->Add<BoxCollider>();
  auto& trigger = cloud.Right->Add<TriggerCallback>();
  trigger.onEnter.Add(&world, [this](BoxCollider&) { clicks += "in"; });
  trigger.onExit.Add(&world, [this](BoxCollider&) { clicks += "out"; });
  // At speed 12 the cloud moves 0.2 a frame to the right from 0, and a negative x means it has
  // been put back on the left. The limit of 100 frames stops the loop if that never happens.
  for (int frame = 0; frame < 100 && cloud.Position().x >= 0; ++frame) Frames(1);
  // Left lies at -3 and half the width of Size is 5, which gives -8.
  EXPECT_FLOAT_EQ(cloud.Position().x, -8);
  EXPECT_EQ(clicks, "inout");
}
