/*
 * Builds the tweens that a Tweener offers and passes their ownership to the current
 * TweenScheduler. Most are a FunctionNode around two nested functions: Begin runs the outer one,
 * which reads the start value, and Apply runs the inner one that it returned, with the progress.
 * Start values are thus those of the moment a tween begins, not of the call that made it. Paths
 * have a node of their own, because they also keep count of the waypoints passed.
 */
#include <cmath>

#include "engine/scene/component.h"
#include "engine/tween/path.h"
#include "engine/tween/tween_scheduler.h"

namespace engine {
namespace {

// `begin(target)` takes the start values and returns the function that applies a progress to the target.
template <class MakeStep>
class FunctionNode final : public TweenNode {
 public:
  FunctionNode(const Tracked& owner, Object& target, float seconds, MakeStep begin)
      : TweenNode(owner, target, seconds), begin_(std::move(begin)) {}

 private:
  // Uses emplace because a lambda with captures cannot be assigned. Another Begin would replace
  // the step, and with it the start values.
  void Begin(Object& target) override { step_.emplace(begin_(target)); }
  void Apply(Object& target, float progress) override {
    if (step_) (*step_)(target, progress);
  }

  // Empty until Begin. Its type is whatever `begin_` returns, so neither function needs a
  // std::function around it.
  std::optional<std::invoke_result_t<MakeStep, Object&>> step_;
  MakeStep begin_;
};

template <class MakeStep>
TweenHandle Run(const Tracked& owner, Object& target, float seconds, MakeStep begin) {
  return TweenScheduler::Current().Add(
      std::make_unique<FunctionNode<MakeStep>>(owner, target, seconds, std::move(begin)));
}

using Getter = Vec3 (Object::*)() const;
using Setter = void (Object::*)(Vec3);

// The accessors are template arguments, so one body serves every property. A t outside 0..1 goes
// on past the ends, since glm::mix does not clamp.
template <Getter Get, Setter Set>
auto Toward(Vec3 to) {
  return [to](Object& start) {
    return [from = (start.*Get)(), to](Object& target, float t) { (target.*Set)(glm::mix(from, to, t)); };
  };
}

auto AlongLocalAxis(int axis, float to) {
  return [=](Object& start) {
    return [=, from = start.LocalPosition()[axis]](Object& target, float t) {
      // Read afresh at each step, so that only one axis is overwritten: an X and a Y tween can run
      // on the same object at once.
      Vec3 position = target.LocalPosition();
      position[axis] = glm::mix(from, to, t);
      target.SetLocalPosition(position);
    };
  };
}

template <Getter Get, Setter Set>
auto Turning(Vec3 to, RotateMode mode) {
  return [=](Object& start) {
    const Vec3 from = (start.*Get)();
    Vec3 turn = to - from;
    // The plain difference may go the long way round: from 350 to 10 it is -340. Here each axis
    // gets its own DeltaAngle instead.
    if (mode == RotateMode::Shortest) {
      for (int axis = 0; axis < 3; ++axis) turn[axis] = DeltaAngle(from[axis], to[axis]);
    }
    return [from, turn](Object& target, float t) { (target.*Set)(from + turn * t); };
  };
}

// Adds a parabola to the straight way, with its peak of `power` in the middle of each hop. With 2
// jumps, t = 0.25 gives arc 0.5 and the full height, while t = 0.5 and t = 1 give arc 0, so the
// last hop lands exactly on `to`. Fewer than 1 jump counts as 1.
template <Getter Get, Setter Set>
auto Jumping(Vec3 to, float power, int jumps) {
  return [=](Object& start) {
    return [=, from = (start.*Get)()](Object& target, float t) {
      const float arc = glm::fract(t * float(std::max(jumps, 1)));
      (target.*Set)(glm::mix(from, to, t) + Vec3(0, 4 * power * arc * (1 - arc), 0));
    };
  };
}

class PathNode final : public TweenNode {
 public:
  PathNode(const Tracked& owner, Object& target, float seconds, std::vector<Vec3> waypoints, PathType type)
      : TweenNode(owner, target, seconds), points_(std::move(waypoints)), type_(type) {}

 private:
  void Begin(Object& target) override {
    // A start that doubles the first waypoint would put a kink into a curve.
    const bool startsOnWaypoint = !points_.empty() && glm::distance(points_.front(), target.Position()) < 1e-4f;
    // This also gives an empty list a path of one point.
    if (!startsOnWaypoint) points_.insert(points_.begin(), target.Position());
    // Index 0 of `points_` is either the caller's first waypoint or the inserted start, which must
    // not be reported.
    nextPoint_ = firstWaypoint_ = startsOnWaypoint ? 0 : 1;
    path_ = MeasuredPath(points_, type_);
  }

  void Apply(Object& target, float progress) override {
    const float distance = path_.Length() * progress;
    target.SetPosition(path_.At(distance));
    // A long step may pass several waypoints, and each is reported in order. The index moves on
    // before the callback runs, and IsLive() ends the loop if a callback kills the tween. With an
    // inserted start, point 1 is reported as waypoint 0, so numbers match the caller's list.
    // Progress that falls reports nothing.
    while (nextPoint_ < points_.size() && path_.DistanceOf(nextPoint_) <= distance && IsLive()) {
      const int waypoint = int(nextPoint_++ - firstWaypoint_);
      if (Extras().waypoint) Extras().waypoint(waypoint);
    }
  }

  // Lets the next loop report its waypoints again; the path and its start stay as Begin made them.
  void Restart() override { nextPoint_ = firstWaypoint_; }

  std::vector<Vec3> points_;
  PathType type_;
  MeasuredPath path_;
  std::size_t firstWaypoint_ = 0;
  std::size_t nextPoint_ = 0;
};

}  // namespace

TweenHandle Tweener::Move(Vec3 to, float seconds) const {
  return Run(owner_, target_, seconds, Toward<&Object::Position, &Object::SetPosition>(to));
}

TweenHandle Tweener::LocalMove(Vec3 to, float seconds) const {
  return Run(owner_, target_, seconds, Toward<&Object::LocalPosition, &Object::SetLocalPosition>(to));
}

TweenHandle Tweener::LocalMoveX(float to, float seconds) const {
  return Run(owner_, target_, seconds, AlongLocalAxis(0, to));
}

TweenHandle Tweener::LocalMoveY(float to, float seconds) const {
  return Run(owner_, target_, seconds, AlongLocalAxis(1, to));
}

TweenHandle Tweener::Scale(Vec3 to, float seconds) const {
  return Run(owner_, target_, seconds, Toward<&Object::LocalScale, &Object::SetLocalScale>(to));
}

TweenHandle Tweener::Rotate(Vec3 degrees, float seconds, RotateMode mode) const {
  return Run(owner_, target_, seconds, Turning<&Object::EulerAngles, &Object::SetEulerAngles>(degrees, mode));
}

TweenHandle Tweener::LocalRotate(Vec3 degrees, float seconds, RotateMode mode) const {
  return Run(owner_, target_, seconds, Turning<&Object::LocalEulerAngles, &Object::SetLocalEulerAngles>(degrees, mode));
}

// The Fadable is looked up once, when the tween begins. Without one the tween still runs its time,
// but changes nothing.
TweenHandle Tweener::Fade(float to, float seconds) const {
  return Run(owner_, target_, seconds, [to](Object& start) {
    Fadable* fadable = Fadable::Of(start);  // A component lasts as long as its object.
    return [fadable, from = fadable ? fadable->Alpha() : 0, to](Object&, float t) {
      if (fadable) fadable->SetAlpha(glm::mix(from, to, t));
    };
  });
}

TweenHandle Tweener::Value(float from, float to, float seconds, std::function<void(float)> set) const {
  return Value([from] { return from; }, to, seconds, std::move(set));
}

// `from` is asked when the tween begins. The target is not touched, but the tween still lives only
// as long as it does.
TweenHandle Tweener::Value(std::function<float()> from, float to, float seconds, std::function<void(float)> set) const {
  return Run(owner_, target_, seconds, [get = std::move(from), to, set = std::move(set)](Object&) {
    return [from = get(), to, set](Object&, float t) { set(glm::mix(from, to, t)); };
  });
}

// Linear replaces the default OutQuad, so that all hops take equally long.
TweenHandle Tweener::Jump(Vec3 to, float power, int jumps, float seconds) const {
  return Run(owner_, target_, seconds, Jumping<&Object::Position, &Object::SetPosition>(to, power, jumps))
      .Ease(Ease::Linear);
}

TweenHandle Tweener::LocalJump(Vec3 to, float power, int jumps, float seconds) const {
  return Run(owner_, target_, seconds, Jumping<&Object::LocalPosition, &Object::SetLocalPosition>(to, power, jumps))
      .Ease(Ease::Linear);
}

TweenHandle Tweener::Path(std::vector<Vec3> waypoints, float seconds, PathType type) const {
  return TweenScheduler::Current().Add(
      std::make_unique<PathNode>(owner_, target_, seconds, std::move(waypoints), type));
}

TweenHandle Tweener::Sequence() const {
  return TweenScheduler::Current().Add(std::make_unique<SequenceNode>(owner_, target_));
}

// An otherwise empty sequence whose completion is the call. It hangs on the same target as other
// tweens, so KillAll covers it too.
TweenHandle Tweener::DelayedCall(float seconds, std::function<void()> call) const {
  return Sequence().AppendInterval(seconds).OnComplete(std::move(call));
}

// Goes by target alone: the owner is not passed, so tweens that others started on this object are
// included.
void Tweener::KillAll(bool complete) const { TweenScheduler::Current().KillAll(target_, complete); }

// With several Fadables on one object, the last in component order wins. Null when there is none.
Fadable* Fadable::Of(const Object& object) {
  Fadable* last = nullptr;
  for (const auto& component : object.Components()) {
    if (auto* fadable = dynamic_cast<Fadable*>(component.get())) last = fadable;
  }
  return last;
}

}  // namespace engine
