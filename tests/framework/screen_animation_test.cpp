/*
 * Plays GUI animations on objects in a test canvas and checks positions, scales, label texts and
 * the begin and end events. An animation needs its curve and settings before it is played, and
 * then advances as simulated time passes.
 */
#include "engine/ui/label.h"
#include "framework/screens/gui_animation.h"
#include "support/interface_test.h"

using namespace engine;

using GFramework::GUI::GUIAnimation;
using GFramework::GUI::GUIAnimPlayType;
using GFramework::GUI::GUIAnimType;
using ScreenAnimation = InterfaceTest;

namespace {

Curve Linear(float from, float to, float seconds) { return {{0, from, Ease::Linear}, {seconds, to, Ease::Linear}}; }

}  // namespace

TEST_F(ScreenAnimation, SeveralPassesRaiseTheirEventsInTurnInBothModes) {
  for (const bool routine : {false, true}) {
    auto& animation = canvas.AddChild().Add<GUIAnimation>();
    animation.animCurve = Linear(0, 1, 0.2f);
    animation.playType = GUIAnimPlayType::Several;
    animation.loopCount = 3;
    std::string events;
    animation.AnimationBeginEvent.Add(&world, [&] { events += 'b'; });
    animation.AnimationEndEvent.Add(&world, [&] { events += 'e'; });
    animation.PlayGUIAnimation(GUIAnimType::MoveHorizontal, 100.f, {.isPlayCoroutine = routine});
    // Half of a 0.2 second pass over a distance of 100 gives 50. The tolerance leaves room for
    // about one frame of movement.
    Pass(0.1f);
    EXPECT_NEAR(animation.GetObject().LocalPosition().x, 50, 10) << routine;
    Pass(1);
    // Three passes take 0.6 seconds, well within the time given, and each must end before the next
    // begins. The object then rests where it started.
    EXPECT_EQ(events, "bebebe") << routine;
    EXPECT_EQ(animation.GetObject().LocalPosition().x, 0) << routine;
  }
}

TEST_F(ScreenAnimation, ACounterRollsUpAndRoundsHalvesToEven) {
  auto& label = canvas.AddChild().Add<Label>("0");
  auto& animation = label.GetObject().Add<GUIAnimation>();
  animation.animCurve = Linear(0, 1, 1);
  animation.toInt = 10;
  animation.PlayGUIAnimation(GUIAnimType::ScrollInt, Ref<Label>(label));
  Pass(0.5f);
  EXPECT_EQ(label.Text(), "5");
  Pass(0.6f);
  EXPECT_EQ(label.Text(), "10");

  animation.fromInt = 0;
  animation.toInt = 1;
  // The curve stays at 2.5, so the counter from 0 to 1 lands on a half: to even gives 2, where
  // rounding up would give 3.
  animation.animCurve = {{0, 2.5f, Ease::Linear}, {1, 2.5f, Ease::Linear}};
  // Without arguments it plays the previous kind on the previous label again.
  animation.PlayGUIAnimation();
  Frames(2);
  EXPECT_EQ(label.Text(), "2");
}

TEST_F(ScreenAnimation, AForcedEndJumpsToTheEndOnlyWhileItRuns) {
  auto& animation = canvas.AddChild().Add<GUIAnimation>();
  animation.animCurve = Linear(0, 1, 1);
  int ends = 0;
  animation.AnimationEndEvent.Add(&world, [&] { ++ends; });
  // Nothing is playing yet, so no end event may be raised.
  animation.ForceEndAnim();
  EXPECT_EQ(ends, 0);

  animation.PlayGUIAnimation(GUIAnimType::Zoom, 1.f);
  Pass(0.3f);
  animation.ForceEndAnim();
  EXPECT_EQ(ends, 1);
  // The scale is at its final 2 although only 0.3 of the curve has passed.
  EXPECT_FLOAT_EQ(animation.GetObject().LocalScale().x, 2);
  // The time left on the curve would reveal an animation that still ran and ended a second time.
  Pass(1);
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(animation.GetObject().LocalScale().x, 2);
}
