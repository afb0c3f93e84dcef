/*
 * Flies a car to its slot as a chain of five phases, and builds the jetpack that does it.
 * StartAnim stores the car, slot and exit and starts the IAnim routine, which hands each phase to
 * SetJetState and waits for its done callback before the next. The phases move the jetpack with
 * tweens; from FlyUp to FlyDown the car is its child and travels along. After the last phase the
 * caller's finish runs and the object goes back to its pool. With the default timings a flight
 * takes about 5.1 seconds.
 */
#include "game/puzzle/boosters/jet_pack_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/object_pool.h"
#include "game/art/models/car_models.h"
#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/board/slot.h"
#include "game/puzzle/cars/car_controller.h"

using namespace engine;

void ParticleController::PlayParticle() {
  for (const Ref<ParticleEffect>& particle : listParticle) {
    if (particle) particle->Play();
  }
}

void ParticleController::StopParticle() {
  for (const Ref<ParticleEffect>& particle : listParticle) {
    if (particle) particle->Stop();
  }
}

// The references are set before the routine starts, because its first phase reads them.
void JetPackController::StartAnim(CarController& car, Slot& target, Object& exit, Callback finish) {
  carController = car;
  slot = target;
  endTrans = exit;
  StartRoutine(IAnim(std::move(finish)));
}

Routine JetPackController::IAnim(Callback finish) {
  // This list sets the flight order; the enum declares its values in another order, so it cannot
  // be looped over instead.
  for (const JetAnimState phase :
       {JetAnimState::MoveToCar, JetAnimState::Fly_Up, JetAnimState::FLy, JetAnimState::Fly_Down, JetAnimState::End}) {
    // Raised before the phase starts, since done may run inside SetJetState when the car has gone.
    // Set afterwards, it would wipe out that answer and the loop would wait for ever.
    isWaiting = true;
    SetJetState(phase, {this, [this] { isWaiting = false; }});
    while (isWaiting) co_await NextFrame();
  }
  // Reached even when the car or slot went midway, as the remaining phases then answer at once. It
  // runs before ReturnToPool, which stops this routine.
  finish();
  ReturnToPool();
}

void JetPackController::SetJetState(JetAnimState phase, Callback done) {
  // A car or slot that has gone ends the flight where it is.
  if (!carController || !slot || !endTrans) {
    done();
    return;
  }
  switch (phase) {
    case JetAnimState::MoveToCar:
      MoveToCar(std::move(done));
      break;
    case JetAnimState::Fly_Up:
      FlyUp(std::move(done));
      break;
    case JetAnimState::FLy:
      FlyAcross(std::move(done));
      break;
    case JetAnimState::Fly_Down:
      FlyDown(std::move(done));
      break;
    case JetAnimState::End:
      FlyAway(std::move(done));
      break;
  }
}

void JetPackController::MoveToCar(Callback done) {
  Play(Idle);
  if (particleController) particleController->PlayParticle();
  const Vec3 car = carController->GetWorldPosition();
  // Taken now, so that after the 0.5 s approach the jetpack can line up with the car's own yaw
  // before lifting it.
  const float heading = carController->GetEulerAgnles().y;
  TurnToward(car);
  Tween().Move(car, 0.5f).OnComplete(
      [this, heading, done = std::move(done)] { TurnTo(heading).OnComplete([done] { done(); }); });
}

void JetPackController::FlyUp(Callback done) {
  Play(Fly_Up);
  // Remembered so that FlyDown can hand the car back to the parent it had.
  carParent = carController->GetObject().Parent();
  carController->SetParent(&GetObject());
  // The height is measured from the car: with the car at 0 and offset 1.5, the jetpack rises to
  // 1.5.
  const Vec3 above = carController->GetWorldPosition() + Vec3(0, offset, 0);
  const Vec3 target = slot->GetWorldPostion();
  Tween().DelayedCall(flyUpDelay, [this, above, target, done = std::move(done)] {
    // The turn takes 0.35 s and runs during the 0.5 s rise, so the jetpack already faces the slot
    // when it sets off.
    TurnToward(target);
    Tween().Move(above, flyUpDuration).OnComplete([done] { done(); });
  });
}

void JetPackController::FlyAcross(Callback done) {
  Play(Fly);
  const Vec3 slotPoint = slot->GetWorldPostion();
  // Keeps the present height and takes only x and z from the slot; the descent is left to FlyDown.
  const Vec3 over{slotPoint.x, Position().y, slotPoint.z};
  // The slot's yaw plus three quarters of a turn: a slot at 90 gives 360, the same heading as 0.
  finalEulerAngles = {0, slot->GetEulerAngle().y + 270, 0};
  Tween().Move(over, 1.5f).Delay(0.4f).OnComplete([this, done = std::move(done)] {
    TurnTo(finalEulerAngles.y).OnComplete([done] { done(); });
  });
}

void JetPackController::FlyDown(Callback done) {
  Play(Fly_Down);
  const Vec3 slotPoint = slot->GetWorldPostion();
  Tween().Move(slotPoint, flyUpDuration).Delay(flyUpDelay).OnComplete([this, done = std::move(done)] {
    // The car is checked again because 0.85 s pass between the start of the phase and this point.
    // It leaves the jetpack before PlaceByJetPack, so it no longer follows when the jetpack flies
    // off.
    if (carController) {
      carController->SetParent(carParent.Get());
      carController->PlaceByJetPack();
    }
    done();
  });
}

void JetPackController::FlyAway(Callback done) {
  Play(Idle);
  const Vec3 exit = endTrans->Position();
  TurnToward(exit);
  Tween().Move(exit, 0.5f).Ease(Ease::Linear).OnComplete([done = std::move(done)] { done(); });
}

TweenHandle JetPackController::TurnToward(Vec3 target) {
  Vec3 direction = target - Position();
  // Dropping the height keeps the turn a pure yaw, even toward a point far above or below.
  direction.y = 0;
  // A target straight above or below leaves no direction, and normalizing a zero vector would give
  // NaN; zero gives a heading of -90 instead.
  direction = glm::length(direction) < 0.00001f ? Vec3(0) : glm::normalize(direction);
  // The 90 degrees are taken off because the model points along +x at yaw 0. A target along +x
  // gives atan2(1, 0) = 90 and a heading of 0; one along +z gives -90.
  const float heading = glm::degrees(std::atan2(direction.x, direction.z)) - 90;
  return Tween().Rotate({0, heading, 0}, 0.35f).Ease(Ease::Linear);
}

TweenHandle JetPackController::TurnTo(float heading) {
  return Tween().Rotate({0, heading, 0}, 0.25f).Ease(Ease::Linear);
}

void JetPackController::Play(const ClipPtr& clip) {
  if (animator && clip) animator->Play(clip->name);
}

void JetPackController::ReturnToPool() {
  Tween().KillAll(/*complete=*/true);
  StopAllRoutines();
  if (particleController) particleController->StopParticle();
  // The object is reused, so it must not hold on to the car and slot of this flight.
  carController = {};
  slot = {};
  ObjectPool::Instance().Return(GetObject());
}

namespace {

// The rockets sit on the roof of the car beneath.
constexpr Vec3 kOnRoof{0, board::kCarHeight, 0};

// The flames flicker in every phase, longer while the jetpack works hardest; the body sways as it goes.
ClipPtr FlightClip(std::string name, float flame, float sway, float bob) {
  // Each track ends on its starting key, so the loop closes without a jump. Halfway, at 0.18 s, a
  // flame of 1.3 has shrunk to 0.91 and a sway of 4 has swung to -4.
  constexpr float kLength = 0.36f;
  return MakeClip(
      {.name = std::move(name),
       .length = kLength,
       .loop = true,
       .tracks = {
           {"Pack/Flames",
            Channel::Scale,
            {{0, {flame, 1, 1}}, {kLength / 2, {flame * 0.7f, 0.9f, 0.9f}}, {kLength, {flame, 1, 1}}}},
           {"Pack", Channel::Rotation, {{0, {sway, 0, 0}}, {kLength / 2, {-sway, 0, 0}}, {kLength, {sway, 0, 0}}}},
           {"Pack", Channel::Position, {{0, Vec3(0)}, {kLength / 2, {0, bob, 0}}, {kLength, Vec3(0)}}}}});
}

ParticleStyle Exhaust() {
  return {.sprites = {"kit/glow"},
          .colors = {Rgb(0xFFE7A0), Rgb(0xFFB14A), Rgb(0xF2F2F2)},
          .rate = 40,
          .lifetime = {0.3f, 0.55f},
          .area = Vec3(0.08f),
          .direction = {0, -1, 0},
          .spread = 25,
          .speed = {2, 3.5f},
          .size = {0.35f, 0.55f},
          .growth = 2.4f,
          .fade = 0.7f};
}

}  // namespace

void BuildJetPack(Object& jetpack) {
  auto& controller = jetpack.Add<JetPackController>();
  // The clip tracks find these parts by path, so the names "Pack" and "Flames" and their nesting
  // must match those in FlightClip.
  Object& pack = jetpack.AddChild("Pack", kOnRoof);
  pack.Add<MeshRenderer>(models::Jetpack());
  Object& flames = pack.AddChild("Flames", models::kJetpackNozzle);
  flames.Add<MeshRenderer>(models::JetpackFlames()).castsShadow = false;

  auto& particles = jetpack.Add<ParticleController>();
  // One exhaust on each side of the centre, at equal distances along z.
  for (const float side : {-0.72f, 0.72f}) {
    Object& nozzle = pack.AddChild("Exhaust", models::kJetpackNozzle + Vec3(-0.25f, -0.1f, side));
    particles.listParticle.push_back(nozzle.Add<ParticleEffect>(Exhaust()));
  }
  controller.particleController = particles;

  controller.Idle = FlightClip("Idle", 0.6f, 2, 0.04f);
  controller.Fly_Up = FlightClip("Fly_Up", 1.3f, 4, 0.08f);
  controller.Fly = FlightClip("Fly", 1.1f, 7, 0.12f);
  controller.Fly_Down = FlightClip("Fly_Down", 0.8f, 3, 0.06f);
  auto& animator = jetpack.Add<Animator>();
  // Play asks for a clip by name, so each of the four has to be added as a state here.
  for (const ClipPtr& clip : {controller.Idle, controller.Fly_Up, controller.Fly, controller.Fly_Down}) {
    animator.AddState(clip);
  }
  controller.animator = animator;
}
