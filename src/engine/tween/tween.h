// Tweens: `Tween().Move(target, seconds).Ease(Ease::Linear).OnComplete(next)` inside a component.
#pragma once

#include <functional>
#include <vector>

#include "engine/math.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

namespace engine {

class Object;
class TweenNode;

// A component whose opacity can be tweened and animated.
class Fadable {
 public:
  // The one added last, so that a canvas group wins over the image beside it. Null when there is none.
  static Fadable* Of(const Object& object);

  virtual float Alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;

 protected:
  ~Fadable() = default;
};

enum class LoopType { Restart, Yoyo };
enum class RotateMode { Shortest, EveryTurn };
enum class PathType { Linear, CatmullRom };

// A running tween. Every operation does nothing once the tween has ended, or on an empty handle.
class TweenHandle {
 public:
  static constexpr int kForever = -1;

  TweenHandle() = default;
  explicit TweenHandle(TweenNode& node);

  // Out-quad unless set; linear for a sequence.
  TweenHandle Ease(engine::Ease ease) const;
  TweenHandle Ease(Curve curve) const;
  TweenHandle Delay(float seconds) const;
  TweenHandle Loops(int count, LoopType type = LoopType::Restart) const;
  TweenHandle Speed(float factor) const;
  TweenHandle OnStart(std::function<void()> call) const;
  TweenHandle OnUpdate(std::function<void()> call) const;
  TweenHandle OnComplete(std::function<void()> call) const;
  // For a path: called with the index of each waypoint as it is reached.
  TweenHandle OnWaypoint(std::function<void(int)> call) const;

  // For a sequence. A tween that is added to one is run by it from then on.
  TweenHandle Append(const TweenHandle& tween) const;
  // Starts together with what was appended last.
  TweenHandle Join(const TweenHandle& tween) const;
  TweenHandle Insert(float time, const TweenHandle& tween) const;
  TweenHandle AppendInterval(float seconds) const;
  TweenHandle AppendCallback(std::function<void()> call) const;

  bool IsActive() const;
  // With `complete` it first jumps to its end and runs its callbacks.
  void Kill(bool complete = false) const;

 private:
  Ref<TweenNode> node_;
};

// Makes tweens of one target for one owner. Each takes its start value when it begins.
class Tweener {
 public:
  Tweener(const Tracked& owner, Object& target) : owner_(owner), target_(target) {}

  TweenHandle Move(Vec3 to, float seconds) const;
  TweenHandle LocalMove(Vec3 to, float seconds) const;
  // These leave the other axes free for other tweens.
  TweenHandle LocalMoveX(float to, float seconds) const;
  TweenHandle LocalMoveY(float to, float seconds) const;
  TweenHandle Scale(Vec3 to, float seconds) const;
  TweenHandle Scale(float to, float seconds) const { return Scale(Vec3(to), seconds); }
  TweenHandle Rotate(Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest) const;
  TweenHandle LocalRotate(Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest) const;
  // Fades the Fadable component of the target.
  TweenHandle Fade(float to, float seconds) const;
  TweenHandle Value(float from, float to, float seconds, std::function<void(float)> set) const;
  TweenHandle Value(std::function<float()> from, float to, float seconds, std::function<void(float)> set) const;
  // Moves in `jumps` arcs, each `power` high. Linear unless set.
  TweenHandle Jump(Vec3 to, float power, int jumps, float seconds) const;
  TweenHandle LocalJump(Vec3 to, float power, int jumps, float seconds) const;
  // From where the target is through every waypoint, at an even speed.
  TweenHandle Path(std::vector<Vec3> waypoints, float seconds, PathType type = PathType::Linear) const;
  TweenHandle Sequence() const;
  // A delayed call that, unlike Component::After, outlasts deactivation.
  TweenHandle DelayedCall(float seconds, std::function<void()> call) const;

  // Kills every tween of the target, whoever owns it.
  void KillAll(bool complete = false) const;

 private:
  const Tracked& owner_;
  Object& target_;
};

}  // namespace engine
