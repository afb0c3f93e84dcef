/*
 * Passes each call on a handle to its node, if that still exists, and returns the handle so that
 * calls can be chained. The sequence calls also move the added tween out of the scheduler and into
 * the sequence.
 */
#include <algorithm>

#include "engine/tween/tween_scheduler.h"

namespace engine {
namespace {

// Null for an empty handle and for a tween that is no sequence; the added tween then stays with
// the scheduler.
SequenceNode* AsSequence(const Ref<TweenNode>& node) { return dynamic_cast<SequenceNode*>(node.Get()); }

// Null too when the tween already belongs to a sequence, as the scheduler no longer holds it.
// Handles to a taken tween stay valid, because the node itself does not move.
std::unique_ptr<TweenNode> Take(const Ref<TweenNode>& node) {
  return node ? TweenScheduler::Current().Take(node.Get()) : nullptr;
}

}  // namespace

TweenHandle::TweenHandle(TweenNode& node) : node_(node) {}

TweenHandle TweenHandle::Ease(engine::Ease ease) const {
  if (node_) node_->ease = ease;
  return *this;
}

TweenHandle TweenHandle::Ease(Curve curve) const {
  // A curve that has keys wins over `ease`, whichever was set last.
  if (node_) node_->Extras().curve = std::move(curve);
  return *this;
}

TweenHandle TweenHandle::Delay(float seconds) const {
  if (node_) node_->delay = std::max(0.f, seconds);
  return *this;
}

TweenHandle TweenHandle::Loops(int count, LoopType type) const {
  if (node_) {
    // A negative count runs without end; 0 is treated as a single run.
    node_->loops = count == 0 ? 1 : count;
    node_->loopType = type;
  }
  return *this;
}

TweenHandle TweenHandle::Speed(float factor) const {
  // SetSpeed divides by the factor, so zero and negative values are ignored.
  if (node_ && factor > 0) node_->SetSpeed(factor);
  return *this;
}

TweenHandle TweenHandle::OnStart(std::function<void()> call) const {
  if (node_) node_->Extras().start = std::move(call);
  return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> call) const {
  if (node_) node_->Extras().update = std::move(call);
  return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> call) const {
  if (node_) node_->Extras().complete = std::move(call);
  return *this;
}

TweenHandle TweenHandle::OnWaypoint(std::function<void(int)> call) const {
  if (node_) node_->Extras().waypoint = std::move(call);
  return *this;
}

TweenHandle TweenHandle::Append(const TweenHandle& tween) const {
  if (auto* sequence = AsSequence(node_)) sequence->Append(Take(tween.node_));
  return *this;
}

TweenHandle TweenHandle::Join(const TweenHandle& tween) const {
  if (auto* sequence = AsSequence(node_)) sequence->Join(Take(tween.node_));
  return *this;
}

TweenHandle TweenHandle::Insert(float time, const TweenHandle& tween) const {
  if (auto* sequence = AsSequence(node_)) sequence->Insert(time, Take(tween.node_));
  return *this;
}

TweenHandle TweenHandle::AppendInterval(float seconds) const {
  if (auto* sequence = AsSequence(node_)) sequence->AppendInterval(seconds);
  return *this;
}

TweenHandle TweenHandle::AppendCallback(std::function<void()> call) const {
  if (auto* sequence = AsSequence(node_)) sequence->AppendCallback(std::move(call));
  return *this;
}

// A finished part of a sequence is complete but not killed, so it needs the second test.
bool TweenHandle::IsActive() const { return node_ && node_->IsLive() && !node_->IsCompleted(); }

void TweenHandle::Kill(bool complete) const {
  if (node_) node_->Kill(complete);
}

}  // namespace engine
