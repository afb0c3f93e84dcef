// The pooled jetpack: it flies to a car, lifts it, carries it over to a pickup slot, sets it down and flies off.
#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "framework/prelude.h"
#include "framework/utils/enum_names.h"

namespace engine {
class Animator;
class ParticleEffect;
}  // namespace engine

class CarController;
class Slot;

NAMED_ENUM(JetAnimState, MoveToCar, FLy, Fly_Up, Fly_Down, End)

// Exhaust: particle systems that start and stop together.
class ParticleController : public Component {
 public:
  void PlayParticle();
  void StopParticle();

  std::vector<Ref<ParticleEffect>> listParticle;
};

class JetPackController : public Component {
 public:
  void StartAnim(CarController& car, Slot& slot, Object& endTrans, Callback finish);
  void SetPosition(float x, float y, float z) { GetObject().SetPosition({x, y, z}); }
  void ReturnToPool();

  Ref<Animator> animator;
  Ref<ParticleController> particleController;
  ClipPtr Idle;
  ClipPtr Fly_Down;
  ClipPtr Fly;
  ClipPtr Fly_Up;
  float offset = 1.5f;
  float flyUpDuration = 0.5f;
  float flyUpDelay = 0.35f;

 private:
  Routine IAnim(Callback finish);
  void SetJetState(JetAnimState phase, Callback done);
  void MoveToCar(Callback done);
  void FlyUp(Callback done);
  void FlyAcross(Callback done);
  void FlyDown(Callback done);
  void FlyAway(Callback done);
  // Yaw toward a point, over 0.35 s; toward a heading, over 0.25 s.
  TweenHandle TurnToward(Vec3 target);
  TweenHandle TurnTo(float heading);
  void Play(const ClipPtr& clip);

  Vec3 finalEulerAngles{0};
  Ref<Object> endTrans;
  Ref<Object> carParent;
  Ref<CarController> carController;
  Ref<Slot> slot;
  bool isWaiting = false;
};

void BuildJetPack(Object& jetpack);
