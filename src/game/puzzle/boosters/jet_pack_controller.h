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
class ParticleController : public engine::Component {
 public:
  void PlayParticle();
  void StopParticle();

  std::vector<engine::Ref<engine::ParticleEffect>> listParticle;
};

class JetPackController : public engine::Component {
 public:
  void StartAnim(CarController& car, Slot& slot, engine::Object& endTrans, engine::Callback finish);
  void SetPosition(float x, float y, float z) { GetObject().SetPosition({x, y, z}); }
  void ReturnToPool();

  engine::Ref<engine::Animator> animator;
  engine::Ref<ParticleController> particleController;
  engine::ClipPtr Idle;
  engine::ClipPtr Fly_Down;
  engine::ClipPtr Fly;
  engine::ClipPtr Fly_Up;
  float offset = 1.5f;
  float flyUpDuration = 0.5f;
  float flyUpDelay = 0.35f;

 private:
  engine::Routine IAnim(engine::Callback finish);
  void SetJetState(JetAnimState phase, engine::Callback done);
  void MoveToCar(engine::Callback done);
  void FlyUp(engine::Callback done);
  void FlyAcross(engine::Callback done);
  void FlyDown(engine::Callback done);
  void FlyAway(engine::Callback done);
  // Yaw toward a point, over 0.35 s; toward a heading, over 0.25 s.
  engine::TweenHandle TurnToward(engine::Vec3 target);
  engine::TweenHandle TurnTo(float heading);
  void Play(const engine::ClipPtr& clip);

  engine::Vec3 finalEulerAngles{0};
  engine::Ref<engine::Object> endTrans;
  engine::Ref<engine::Object> carParent;
  engine::Ref<CarController> carController;
  engine::Ref<Slot> slot;
  bool isWaiting = false;
};

void BuildJetPack(engine::Object& jetpack);
