/*
 * Checks how routines, tweens and animation clips advance with the world's frames, and what stops
 * them. Actor supplies small coroutines whose progress shows in count, while the fixture steps the
 * world by frames or by seconds. Most checks depend on exact frame counts at 60 frames a second,
 * so an added Frames or Pass call shifts the later expectations. Several cases end an object from
 * inside its own running code, where the engine must not go on using it.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

using testing::ElementsAre;

struct Actor : Component {
  Routine Count(float seconds) {
    // Counts before it waits, so starting the routine already gives 1. It never returns by itself.
    for (;; co_await Seconds(seconds)) ++count;
  }
  Routine Await(Ref<Actor> other) {
    co_await other->Count(0);
    // Count has no end of its own, so this line is reached only when the nested routine is ended
    // from outside, as by destroying its object.
    count = -1;
  }
  Routine EndMyself(std::function<void(Actor&)> end) {
    co_await NextFrame();
    end(*this);
    // The routine is still on the stack when end returns and has to reach this wait; it must not
    // be resumed from here.
    co_await NextFrame();
    ADD_FAILURE() << "the routine ran past its end";
  }
  int count = 0;
};

class MotionTest : public EngineTest {
 protected:
  Actor& NewActor() { return world.Create("actor").Add<Actor>(); }
  // Must stay ahead of object, whose initializer reads it.
  Actor& actor = NewActor();
  Object& object = actor.GetObject();
};

TEST_F(MotionTest, ARoutineRunsAtOnceThenOnTimeAndDeactivationStopsItButNotATween) {
  actor.StartRoutine(actor.Count(0.5f));
  EXPECT_EQ(actor.count, 1);
  Frames(29);
  EXPECT_EQ(actor.count, 1);
  Frames(1);
  EXPECT_EQ(actor.count, 2);

  // Deactivation drops this pending call along with the routine, and activating the object again
  // brings neither back.
  actor.After(0.1f, [] { ADD_FAILURE(); });
  actor.Tween().Move({4, 0, 0}, 0.5f);
  object.SetActive(false);
  object.SetActive(true);
  Pass(1);
  EXPECT_EQ(actor.count, 2);
  EXPECT_EQ(object.Position().x, 4);
}

TEST_F(MotionTest, AnObjectMayEndInsideItsOwnRoutineOrTween) {
  const std::function<void(Actor&)> endings[] = {
      [](Actor& a) { a.GetObject().DestroyImmediate(); },
      [](Actor& a) { a.GetObject().Destroy(); },
      [](Actor& a) { a.SetActive(false); },
      [](Actor& a) { a.StopAllRoutines(); },
  };
  for (const auto& end : endings) {
    Actor& victim = NewActor();
    const RoutineHandle routine = victim.StartRoutine(victim.EndMyself(end));
    Frames(3);
    EXPECT_FALSE(routine.IsRunning());
  }
  const Ref<Actor> gone = actor;
  // The first callback destroys the object that owns both tweens, so neither the rest of the
  // sequence nor the completion below may run.
  actor.Tween().Sequence().AppendCallback([this] { object.DestroyImmediate(); }).AppendCallback([] { ADD_FAILURE(); });
  actor.Tween().Scale(2, 0).OnComplete([] { ADD_FAILURE(); });
  Frames(2);
  EXPECT_FALSE(gone);
}

TEST_F(MotionTest, ANestedRoutineEndsWithItsOwnObjectAndTheCallerGoesOn) {
  Actor& other = NewActor();
  actor.StartRoutine(actor.Await(other));
  Frames(2);
  // One count at the start and one in each of two frames: a wait of 0 seconds still lasts until
  // the next frame.
  EXPECT_EQ(other.count, 3);
  other.GetObject().Destroy();
  Frames(2);
  EXPECT_EQ(actor.count, -1);
}

TEST_F(MotionTest, ATweenTakesItsStartValueWhenItBeginsAndNeverCompletesInsideTheCall) {
  actor.Tween().Scale(2, 0).OnComplete([this] { ++actor.count; });
  actor.Tween().LocalMoveX(20, 1).Delay(0.5f);
  EXPECT_EQ(actor.count, 0);
  Frames(1);
  EXPECT_EQ(actor.count, 1);
  object.SetPosition({10, 0, 0});
  Frames(59);
  // The move begins after its delay at x = 10, not at the 0 of the call, so half time gives 10 +
  // 10 * .75 = 17.5. A start value taken at the call would give 15.
  EXPECT_NEAR(object.Position().x, 17.5f, 0.01f) << "out-quad is three quarters there at half time";
}

TEST_F(MotionTest, ASequenceLoopsInOrderAndAKillCanCompleteIt) {
  const auto note = [this] { log.push_back(fmt::format("{:.0f}", object.Position().x)); };
  const auto make = [&] {
    return actor.Tween()
        .Sequence()
        .Append(actor.Tween().LocalMoveX(5, 0.5f))
        .AppendCallback(note)
        .Append(actor.Tween().LocalMoveX(8, 0.5f))
        .Join(actor.Tween().Scale(3, 0.2f))
        .OnComplete(note);
  };
  make().Loops(2);
  Pass(2);
  // The callback inside the sequence runs once per loop, OnComplete once after the last.
  EXPECT_THAT(log, ElementsAre("5", "5", "8"));
  log.clear();
  const TweenHandle killed = make();
  killed.Kill(/*complete=*/true);
  Pass(1);
  // Killing with complete still raises the callback that was skipped over, in order, before
  // OnComplete; the second that follows adds nothing.
  EXPECT_THAT(log, ElementsAre("5", "8"));
  EXPECT_FALSE(killed.IsActive());
}

TEST_F(MotionTest, PathsReportEveryWaypointAndTurnsGoTheWayAsked) {
  std::vector<int> reached;
  // The whole path takes little more than one frame of 1/60 second, so several waypoints are
  // passed in a single step and must still be reported one by one.
  actor.Tween().Path({{1, 0, 0}, {1, 0, 1}, {5, 0, 1}}, 0.02f, PathType::CatmullRom).OnWaypoint([&](int i) {
    reached.push_back(i);
  });
  Object& wheel = world.Create("wheel");
  actor.Tween().Rotate({0, 340, 0}, 1).Ease(Ease::Linear);
  actor.Tween(wheel).Rotate({0, 0, 900}, 1, RotateMode::EveryTurn).Ease(Ease::Linear);
  Pass(0.5f);
  EXPECT_THAT(reached, ElementsAre(0, 1, 2));
  // The plain turn takes the short way, 20 degrees backwards, and is at -10 or 350 by half time.
  // EveryTurn covers all 900 degrees, and its 450 read as 90.
  EXPECT_NEAR(object.EulerAngles().y, 350, 0.1f);
  EXPECT_NEAR(wheel.EulerAngles().z, 90, 0.1f);
}

TEST_F(MotionTest, AClipPlaysOverTheRestPoseRaisesItsEventsAndRebinds) {
  object.SetLocalScale(2);
  auto& animator = object.Add<Animator>();
  animator.AddState(
      MakeClip({"grow", 1, false, {UniformTrack("", Channel::Scale, {{0, 1}, {1, 3}})}, {{0.5f, "half"}}}));
  animator.When("step", 2, "grow").OnClipEvent.Add(&world, [this](const std::string& name) { log.push_back(name); });
  animator.SetInteger("step", 2);
  Pass(1.2f);
  EXPECT_THAT(log, ElementsAre("half"));
  // The clip's scale multiplies the rest scale: 2 * 3 = 6. The end value holds after the clip's
  // last key, until Rebind restores the rest pose.
  EXPECT_EQ(object.LocalScale().x, 6);
  animator.Rebind();
  EXPECT_EQ(object.LocalScale().x, 2);
}

}  // namespace
