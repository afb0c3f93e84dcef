// A behaviour attached to an object. It owns the routines, tweens and delayed calls that it starts.
#pragma once

#include <array>
#include <functional>

#include "engine/routine/routine.h"
#include "engine/scene/callback.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine {

class Component : public Tracked {
 public:
  virtual ~Component() = default;

  // Once, when the object is first active. The object is not known yet in the constructor.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first Update.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  Object& GetObject() const { return *object_; }
  Vec3 Position() const { return object_->Position(); }
  // Shows or hides the whole object.
  void SetActive(bool active) { object_->SetActive(active); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return enabled_ && object_->ActiveInHierarchy(); }

  // Runs the routine up to its first wait. It ends with the object's deactivation; an inactive object starts none.
  RoutineHandle StartRoutine(Routine routine);
  // A delayed call; it is stopped like a routine.
  RoutineHandle After(float seconds, std::function<void()> call);
  void StopAllRoutines() { ++routineEpoch_; }

  // Makes tweens of this object, or of another. They outlast deactivation, and die with this component or their target.
  Tweener Tween() { return {*this, *object_}; }
  Tweener Tween(Object& target) { return {*this, target}; }
  Tweener Tween(Component& target) { return {*this, target.GetObject()}; }
  template <class T>
  Tweener Tween(const Ref<T>& target) {
    return Tween(*target);
  }

 private:
  friend class Object;
  friend class RoutineTask;
  friend class World;

  void RunActivationHooks();
  void RunDestroyHook();

  Object* object_ = nullptr;
  unsigned routineEpoch_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  // For Update and LateUpdate.
  std::array<bool, 2> wantsTick_{};
  std::array<bool, 2> listedForTick_{};
};

}  // namespace engine
