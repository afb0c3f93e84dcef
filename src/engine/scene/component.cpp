/*
 * Turns changes of active state into hook calls and starts routines for a component. Flags
 * remember which hooks have run, so RunActivationHooks may follow any change and calls only what
 * is due.
 */
#include "engine/scene/component.h"

#include "engine/log.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Routine CallLater(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  if (call) call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_) RunActivationHooks();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (object_->ActiveInHierarchy()) return World::Current().routines_->Start(*this, std::move(routine));
  Log("A routine cannot start on the inactive object '{}'", object_->name);
  return {};
}

RoutineHandle Component::After(float seconds, std::function<void()> call) {
  return StartRoutine(CallLater(seconds, std::move(call)));
}

void Component::RunActivationHooks() {
  if (!awake_ && object_->ActiveInHierarchy()) {
    awake_ = true;
    Awake();
  }
  if (running_ == IsActiveAndEnabled()) return;
  // Flipped before the hook, so that a hook which calls SetEnabled re-enters with the state up to
  // date.
  running_ = !running_;
  if (!running_) return OnDisable();
  World::Current().Schedule(*this);
  OnEnable();
}

void Component::RunDestroyHook() {
  RunActivationHooks();
  // A component that was never awake gets no OnDestroy.
  if (std::exchange(awake_, false)) OnDestroy();
}

}  // namespace engine
