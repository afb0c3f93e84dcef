// The timeline that all tweens share, and the list of those that are running.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class TweenNode : public Tracked {
 public:
  TweenNode(const Tracked& owner, Object& target, float seconds);
  virtual ~TweenNode() = default;

  struct Callbacks {
    std::function<void()> start, update, complete;
    std::function<void(int)> waypoint;
    Curve curve;
  };

  // Out of line, since most of a frame's tweens have none and the loop over them should stay in the cache.
  Callbacks& Extras();

  bool IsLive() const { return !killed_ && owner_.Alive() && target_; }
  bool IsCompleted() const { return completed_; }
  bool Targets(const Object& object) const { return target_ == &object; }
  // With delay, loops and speed.
  double TotalSeconds() const;

  void Step(float deltaTime);
  // Shows the tween as it is `time` after its creation, and runs the callbacks that this passes.
  void Seek(double time);
  // For a sequence that runs backwards or starts over: no callback runs, and each may run again.
  void SeekBack(double time);
  void Kill(bool complete);
  void SetSpeed(float speed);

  engine::Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  float delay = 0;

 protected:
  // Takes the start values.
  virtual void Begin(Object&) {}
  virtual void Apply(Object& target, float progress) = 0;
  // A loop starts over.
  virtual void Restart() {}

  float seconds_;

 private:
  float Eased(int loop, float progress) const;
  void Call(std::function<void()> Callbacks::*which);

  float speed_ = 1;
  int loop_ = 0;
  bool begun_ = false;
  bool completed_ = false;
  bool killed_ = false;
  double elapsed_ = 0;
  Life owner_;
  Ref<Object> target_;
  std::unique_ptr<Callbacks> extras_;
};

class SequenceNode final : public TweenNode {
 public:
  SequenceNode(const Tracked& owner, Object& target);

  void Insert(double time, std::unique_ptr<TweenNode> tween);
  void Append(std::unique_ptr<TweenNode> tween);
  void Join(std::unique_ptr<TweenNode> tween) { Insert(lastAppend_, std::move(tween)); }
  void AppendInterval(float seconds);
  void AppendCallback(std::function<void()> call);

 private:
  struct Entry {
    double start;
    std::unique_ptr<TweenNode> tween;
    std::function<void()> call;
    bool called = false;
  };

  void Apply(Object& target, float progress) override;
  void Restart() override { RewindTo(-1); }
  void RewindTo(double time);
  void Add(Entry entry);

  std::vector<Entry> entries_;
  double lastAppend_ = 0;
  double shown_ = 0;
};

class TweenScheduler {
 public:
  static TweenScheduler& Current();

  TweenHandle Add(std::unique_ptr<TweenNode> tween);
  // Hands a tween over to a sequence. Null when it is not one of those running by themselves.
  std::unique_ptr<TweenNode> Take(const TweenNode* tween);
  void Step(float deltaTime);
  void KillAll(const Object& target, bool complete);

 private:
  std::vector<std::unique_ptr<TweenNode>> tweens_;
};

}  // namespace engine
