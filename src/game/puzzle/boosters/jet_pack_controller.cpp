#include "game/puzzle/boosters/jet_pack_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/object_pool.h"
#include "game/art/models/car_models.h"
#include "game/puzzle/board/board_layout.h"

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

void JetPackController::StartAnim([[maybe_unused]] CarController& car, [[maybe_unused]] Slot& slot, Object& exit,
                                  Callback finish) {
  endTrans = exit;
  // PENDING(CarController): the five phases of the flight.
  finish();
  ReturnToPool();
}

void JetPackController::ReturnToPool() {
  Tween().KillAll(/*complete=*/true);
  StopAllRoutines();
  carController = {};
  slot = {};
  ObjectPool::Instance().Return(GetObject());
}

namespace {

// The rockets sit on the roof of the car beneath.
constexpr Vec3 kOnRoof{0, board::kCarHeight, 0};

// The flames flicker in every phase, longer while the jetpack works hardest; the body sways as it goes.
ClipPtr FlightClip(std::string name, float flame, float sway, float bob) {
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
  Object& pack = jetpack.AddChild("Pack", kOnRoof);
  pack.Add<MeshRenderer>(models::Jetpack());
  Object& flames = pack.AddChild("Flames", models::kJetpackNozzle);
  flames.Add<MeshRenderer>(models::JetpackFlames()).castsShadow = false;

  auto& particles = jetpack.Add<ParticleController>();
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
  for (const ClipPtr& clip : {controller.Idle, controller.Fly_Up, controller.Fly, controller.Fly_Down}) {
    animator.AddState(clip);
  }
  controller.animator = animator;
}
