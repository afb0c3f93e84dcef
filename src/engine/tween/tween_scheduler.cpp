/*
 * Steps the running tweens and turns elapsed time into eased progress. The scheduler calls Step on
 * the tweens it owns; a sequence instead drives its parts with Seek and, when it goes back,
 * SeekBack. Ended tweens are only marked, and the scheduler frees them after its loop, so a
 * callback may kill the tween that is calling it.
 */
#include "engine/tween/tween_scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr double kEnd = std::numeric_limits<double>::infinity();
// Frame times are floats: without this a tween could miss its last frame by a rounding error.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

TweenNode::TweenNode(const Tracked& owner, Object& target, float seconds)
    : seconds_(std::max(0.f, seconds)), owner_(owner.Lifetime()), target_(target) {}

TweenNode::Callbacks& TweenNode::Extras() {
  if (!extras_) extras_ = std::make_unique<Callbacks>();
  return *extras_;
}

// Delay 1, 2 s a loop, 3 loops at speed 2 give (1 + 6) / 2 = 3.5 s. An endless tween counts as one
// loop.
double TweenNode::TotalSeconds() const { return (delay + double(seconds_) * std::max(loops, 1)) / speed_; }

float TweenNode::Eased(int loop, float progress) const {
  // Turned round before easing, so the way back retraces the same curve: with InQuad, 0.25 of an
  // odd loop becomes 0.75 and gives 0.5625.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
  return extras_ && !extras_->curve.empty() ? Evaluate(extras_->curve, progress) : Evaluate(ease, progress);
}

void TweenNode::Call(std::function<void()> Callbacks::*which) {
  if (extras_ && *extras_.*which && IsLive()) (*extras_.*which)();
}

void TweenNode::Step(float deltaTime) {
  Seek(elapsed_ += deltaTime);
  // Killing happens here and not in Seek, so that a completed part of a sequence can still be
  // rewound.
  if (completed_) killed_ = true;
}

void TweenNode::Seek(double time) {
  time = time * speed_ - delay;
  if (time < -kTimeTolerance || completed_ || !IsLive()) return;
  Object& target = *target_;
  if (!std::exchange(begun_, true)) {
    // The start callback comes before Begin, so what it changes on the target is there when the
    // tween begins.
    Call(&Callbacks::start);
    Begin(target);
  }

  const bool done = loops >= 0 && time + kTimeTolerance >= double(seconds_) * loops;
  float progress = 1;
  if (loops != 1 && seconds_ > 0) {
    const int loop = done ? loops - 1 : int(time / seconds_);
    // A long frame may pass several loops, and each is still brought to its end. With 2 s loops,
    // 4.5 s finishes loops 0 and 1 and leaves loop 2 at a progress of 0.25.
    for (; loop_ < loop && IsLive(); ++loop_) {
      Apply(target, Eased(loop_, 1));
      if (loopType == LoopType::Restart) Restart();
    }
  }
  if (!done && seconds_ > 0) progress = float(time - double(seconds_) * loop_) / seconds_;
  // Apply may have run a sequence's callbacks, and those can kill or complete this tween.
  if (killed_ || completed_) return;
  Apply(target, Eased(loop_, progress));
  if (extras_) Call(&Callbacks::update);
  // An update callback may itself complete the tween; the exchange keeps the complete callback
  // from running twice.
  if (done && !std::exchange(completed_, true)) Call(&Callbacks::complete);
}

void TweenNode::SeekBack(double time) {
  // A time still past the end leaves nothing to undo, and a tween that never began has changed
  // nothing.
  if (!begun_ || !IsLive() || time >= TotalSeconds()) return;
  time = std::max(0.0, time * speed_ - delay);
  completed_ = false;
  loop_ = seconds_ > 0 ? int(time / seconds_) : 0;
  Apply(*target_, Eased(loop_, seconds_ > 0 ? float(time / seconds_ - loop_) : 0));
  if (time == 0) Restart();
}

void TweenNode::Kill(bool complete) {
  // An endless tween has no end to jump to, so it just stops.
  if (complete && loops >= 0) Seek(kEnd);
  killed_ = true;
}

void TweenNode::SetSpeed(float speed) {
  // From speed 1 to 4, an elapsed 2 s becomes 0.5 s, and 0.5 * 4 is again 2.
  elapsed_ *= speed_ / speed;  // A running tween goes on from where it is.
  speed_ = speed;
}

SequenceNode::SequenceNode(const Tracked& owner, Object& target) : TweenNode(owner, target, 0) { ease = Ease::Linear; }

void SequenceNode::Add(Entry entry) {
  // Entries with the same start keep the order in which they were added.
  entries_.insert(std::ranges::upper_bound(entries_, entry.start, {}, &Entry::start), std::move(entry));
}

void SequenceNode::Insert(double time, std::unique_ptr<TweenNode> tween) {
  if (!tween) return;
  tween->loops = std::max(tween->loops, 1);  // An endless part would leave the sequence without a length.
  // The length is read once, here, so a part's delay, loops and speed must be set before it is
  // added.
  seconds_ = std::max(seconds_, float(time + tween->TotalSeconds()));
  Add({.start = time, .tween = std::move(tween)});
}

void SequenceNode::Append(std::unique_ptr<TweenNode> tween) { Insert(lastAppend_ = seconds_, std::move(tween)); }

void SequenceNode::AppendInterval(float seconds) {
  lastAppend_ = seconds_;
  seconds_ += std::max(0.f, seconds);
}

void SequenceNode::AppendCallback(std::function<void()> call) {
  Add({.start = lastAppend_ = seconds_, .call = std::move(call)});
}

void SequenceNode::Apply(Object&, float progress) {
  const double time = double(progress) * seconds_;
  // Progress falls when the sequence loops or plays its way back.
  if (time < shown_) return RewindTo(time);
  shown_ = time;
  for (std::size_t i = 0; i < entries_.size() && IsLive(); ++i) {
    Entry& entry = entries_[i];
    if (entry.start > time + kTimeTolerance) break;
    if (entry.tween) {
      // At the end each part gets an infinite time, so rounding cannot leave one just short of its
      // last value.
      entry.tween->Seek(progress >= 1 ? kEnd : time - entry.start);
    } else if (!std::exchange(entry.called, true) && entry.call) {
      entry.call();
    }
  }
}

void SequenceNode::RewindTo(double time) {
  shown_ = std::max(0.0, time);
  // Latest first, so that the earlier of two tweens on the same property has the last word. Going
  // back to 0.5 with moves at 0 to 1 and 1 to 2, the second returns to its start and then the
  // first sets the position.
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (entry->tween) entry->tween->SeekBack(time - entry->start);
    if (entry->start > time) entry->called = false;
  }
}

TweenScheduler& TweenScheduler::Current() { return *World::Current().tweens_; }

TweenHandle TweenScheduler::Add(std::unique_ptr<TweenNode> tween) {
  return TweenHandle(*tweens_.emplace_back(std::move(tween)));
}

std::unique_ptr<TweenNode> TweenScheduler::Take(const TweenNode* tween) {
  const auto found =
      std::find_if(tweens_.rbegin(), tweens_.rend(), [tween](const auto& t) { return t.get() == tween; });
  // The slot is left null rather than erased, because Step may be walking the list by index; Step
  // removes it afterwards.
  return found == tweens_.rend() ? nullptr : std::move(*found);
}

void TweenScheduler::Step(float deltaTime) {
  bool anyEnded = false;
  // Tweens made by a callback wait for the next step.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    TweenNode* tween = tweens_[i].get();
    if (tween) tween->Step(deltaTime);
    anyEnded |= !tween || !tween->IsLive();
  }
  if (anyEnded) std::erase_if(tweens_, [](const auto& tween) { return !tween || !tween->IsLive(); });
}

void TweenScheduler::KillAll(const Object& target, bool complete) {
  // Tweens that a complete callback makes lie beyond the count and are spared.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    if (tweens_[i] && tweens_[i]->Targets(target)) tweens_[i]->Kill(complete);
  }
}

}  // namespace engine
