/*
 * Runs coroutines across frames. Starting one wraps it in a task with a stack of frames, of which
 * only the innermost is resumed: awaiting a nested routine pushes it, and its end pops back to the
 * one that awaited it. A wait merely records a frame, a time or a condition in the task and
 * suspends; later passes of the scheduler test these and resume the task. Ended tasks stay listed
 * until DropEnded.
 */
#include "engine/routine/routine_scheduler.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

// Frame times are floats: without this, sixty steps of 1/60 s could fall short of a second.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

RoutineHandle::RoutineHandle(RoutineTask& task) : task_(task) {}
bool RoutineHandle::IsRunning() const { return task_ && task_->IsRunning(); }

void RoutineHandle::Stop() const {
  if (task_) task_->Stop();
}

Routine::promise_type::promise_type() = default;

Routine::Suspend Routine::promise_type::await_transform(Wait wait) {
  task_->Await(wait);
  return {};
}

Routine::Suspend Routine::promise_type::await_transform(Routine&& nested) {
  task_->Push(std::move(nested));
  return {};
}

Routine::Suspend Routine::promise_type::await_transform(const RoutineHandle& other) {
  return WaitUntil([other] { return !other.IsRunning(); });
}

Routine::Suspend Routine::promise_type::WaitUntil(std::function<bool()> condition) {
  if (condition()) return {.ready = true};
  task_->Await(NextFrame(), std::move(condition));
  return {};
}

RoutineTask::RoutineTask(Component& owner, Routine routine) : owner_(owner), ownerEpoch_(owner.routineEpoch_) {
  Push(std::move(routine));
}

// Innermost first, since a nested frame may refer to locals of the one awaiting it; a vector's own
// destructor promises no such order.
RoutineTask::~RoutineTask() {
  while (!stack_.empty()) stack_.pop_back();
}

bool RoutineTask::IsRunning() const {
  // StopAllRoutines only bumps the owner's epoch, which ends every task made under the old value
  // without a search.
  return !stopped_ && !stack_.empty() && owner_ && owner_->routineEpoch_ == ownerEpoch_;
}

void RoutineTask::Push(Routine nested) {
  if (!nested.frame_) return;
  nested.frame_.promise().task_ = this;
  stack_.push_back(std::move(nested));
}

void RoutineTask::Await(Wait wait, std::function<bool()> condition) {
  const World& world = World::Current();
  waiting_ = true;
  phase_ = wait.kind;
  waitFrame_ = world.Frame();
  // Seconds(0.5) at time 10 is due at 9.99999 + 0.5 = 10.49999. A wait of zero is due already, so
  // only waitFrame_ holds it until the next frame.
  dueTime_ = world.Time() + wait.seconds - kTimeTolerance;
  condition_ = std::move(condition);
}

void RoutineTask::DropOrphans() {
  for (std::size_t depth = 0; depth < stack_.size(); ++depth) {
    const auto& self = stack_[depth].frame_.promise().self_;
    if (!self || self->Alive()) continue;
    while (stack_.size() > depth) stack_.pop_back();
    // The wait belonged to the innermost frame, which has just gone, so the awaiting routine can
    // go on at once.
    waiting_ = false;
  }
}

void RoutineTask::Resume() {
  waiting_ = false;
  for (DropOrphans(); IsRunning() && !waiting_; DropOrphans()) {
    const auto frame = stack_.back().frame_;
    frame.resume();
    if (!frame.done()) continue;
    // Copied before the pop destroys the promise that holds it. An exception ends the whole task;
    // the awaiting routines never see it.
    const std::exception_ptr error = frame.promise().error_;
    stack_.pop_back();
    if (error) {
      Stop();
      std::rethrow_exception(error);
    }
  }
}

void RoutineTask::ResumeIfDue(Wait::Kind phase) {
  if (!IsRunning() || phase != phase_) return;
  DropOrphans();
  if (waiting_ && phase == Wait::Kind::Time) {
    const World& world = World::Current();
    if (world.Frame() == waitFrame_ || world.Time() < dueTime_ || (condition_ && !condition_())) return;
  }
  Resume();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  RoutineTask& task = *tasks_.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
  task.Resume();
  return RoutineHandle(task);
}

void RoutineScheduler::Resume(Wait::Kind phase) {
  // Routines started along the way have had their turn.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) tasks_[i]->ResumeIfDue(phase);
}

void RoutineScheduler::DropEnded() {
  std::erase_if(tasks_, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace engine
