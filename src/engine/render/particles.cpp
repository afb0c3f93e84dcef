/*
 * Emits, moves and draws the sprites of ParticleEffect. Play and Update call Emit, which rolls
 * each particle's values once and stores its position and velocity in world space; Update then
 * moves and ages it until its lifetime is over. Effects under a canvas are drawn by Draw, the rest
 * by DrawInScene from a list that enabling and disabling keep up to date. Both ways share Place,
 * which works out size, angle and fade from the particle's age.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Holds plain pointers without owning them, so an effect must leave the list when it is disabled.
struct EnabledEffects : std::vector<ParticleEffect*> {};

float Roll(ParticleStyle::Range range) { return glm::mix(range.from, range.to, Random::Looks().Value()); }

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
  // The list must not be empty; Emit checks the sprites for that reason, and the colours start out
  // with one white.
  return choices[Random::Looks().Range(0, int(choices.size()))];
}

// On a canvas it strays only within the canvas's plane.
Vec3 Stray(Vec3 direction, float degrees, bool flat) {
  const Vec3 along = glm::normalize(direction);
  const float widest = glm::radians(degrees);
  if (flat) return glm::angleAxis(Roll({-widest, widest}), Vec3(0, 0, 1)) * along;
  // The second axis steps in when the direction is nearly vertical, where a cross product with y
  // would shrink to nothing.
  const Vec3 across = glm::normalize(glm::cross(along, std::abs(along.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
  // Rolling the cosine and not the angle spreads the directions evenly over the cone instead of
  // crowding its middle. For 60 degrees the middle roll is 0.75, a tilt of about 41 degrees.
  const Quat tilt = glm::angleAxis(std::acos(Roll({std::cos(widest), 1})), across);
  return glm::angleAxis(Roll({0, 2 * kPi}), along) * tilt * along;
}

}  // namespace

void ParticleEffect::Play() {
  if (!IsActiveAndEnabled()) return;
  // Settled before Emit, which needs it to keep the spread flat. It holds until the next Play.
  onCanvas_ = GetObject().GetInParent<Canvas>() != nullptr;
  emitting_ = style.rate > 0;
  elapsed_ = 0;
  Emit(style.burst);
}

void ParticleEffect::OnEnable() {
  World::Local<EnabledEffects>().push_back(this);
  if (style.playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
  std::erase(World::Local<EnabledEffects>(), this);
  Stop();
  Clear();
}

void ParticleEffect::Update() {
  if (!IsPlaying()) return;
  const float seconds = DeltaTime();
  // An exponential gives the same slowing at any frame rate: two half steps keep as much as one
  // whole step.
  const float kept = std::exp(-style.drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * kept - Vec3(0, style.gravity * unit_ * seconds, 0);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  // Done before new ones are emitted, so those are first drawn at age 0.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!emitting_) return;
  // Carries the fraction over to the next frame. A rate of 30 over 0.05 seconds owes 1.5: one
  // appears now and, after another such frame, two.
  owed_ += style.rate * seconds;
  Emit(int(owed_));
  owed_ = glm::fract(owed_);
  elapsed_ += seconds;
  if (style.duration > 0 && elapsed_ >= style.duration) Stop();
}

void ParticleEffect::Emit(int count) {
  if (count <= 0) return;
  // The canvas's scale and not the object's, which may be passing through zero in a popup that zooms in.
  Canvas* canvas = GetObject().GetInParent<Canvas>();
  unit_ = canvas ? canvas->Root().GetObject().WorldScale().y : 1;
  const Quat rotation = GetObject().Rotation();
  for (int i = 0; i < count; ++i) {
    const Vec3 place = style.area * Vec3{Roll({-1, 1}), Roll({-1, 1}), Roll({-1, 1})};
    const Vec3 heading = Stray(style.direction, style.spread, onCanvas_);
    const float spin = glm::radians(Roll(style.spin));
    // The position is in the world, so moving the emitter later does not drag it along. The size
    // stays in the style's units, as Place scales it. Sprites without spin stand upright, and the
    // least lifetime keeps the division by it in Place valid.
    particles_.push_back({.position = Position() + rotation * place * unit_,
                          .velocity = rotation * heading * Roll(style.speed) * unit_,
                          .color = AnyOf(style.colors),
                          .sprite = style.sprites.empty() ? SpriteInfo() : Ports().art->Sprite(AnyOf(style.sprites)),
                          .size = Roll(style.size),
                          .angle = spin == 0 ? 0 : Roll({0, 2 * kPi}),
                          .spin = spin,
                          .lifetime = std::max(Roll(style.lifetime), 0.01f)});
  }
}

void ParticleEffect::Place(Quad& quad, const Particle& particle, Vec2 center, float pixelsPerUnit) const {
  constexpr float kSwellSeconds = 0.08f;
  const float lived = particle.age / particle.lifetime;
  // Pops in from 0.3 of its width to the whole in 0.056 seconds.
  const float swell = std::min(1.f, 0.3f + particle.age / kSwellSeconds);
  const float width = particle.size * glm::mix(1.f, style.growth, lived) * swell * pixelsPerUnit;
  const Vec2 right = Vec2(std::cos(particle.angle), std::sin(particle.angle)) * (width / 2);
  // Square to `right` and scaled by the sprite's proportions, so that only the width has to be
  // styled.
  const Vec2 down = Vec2(-right.y, right.x) * (particle.sprite.size.y / particle.sprite.size.x);
  quad.corners = {center - right - down, center + right - down, center + right + down, center - right + down};
  // With a fade of 0.4 it stays opaque for 0.6 of its life and is at half by 0.8. The lower limit
  // allows a fade of 0.
  quad.color *= particle.color * Color(1, 1, 1, std::min(1.f, (1 - lived) / std::max(style.fade, 1e-3f)));
  quad.sprite = particle.sprite.id;
  // Uses the widest size in the style and not the present one, so the value does not shift as the
  // particle grows.
  quad.detail = style.size.to * std::max(style.growth, 1.f) * pixelsPerUnit / particle.sprite.size.x;
}

void ParticleEffect::Draw(DrawList& list, const DrawContext& context) {
  for (const Particle& particle : particles_) {
    Quad& quad = list.quads.emplace_back(Quad{.color = context.tint, .clip = context.clip});
    Place(quad, particle, context.worldToScreen * Vec4(particle.position, 1), context.pixelsPerUnit);
  }
}

void ParticleEffect::DrawInScene(DrawList& list) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Mat4 viewProjection = camera->ViewProjection();
  const Vec2 pixels = camera->PixelSize();
  for (const ParticleEffect* effect : World::Local<EnabledEffects>()) {
    // Those on a canvas are drawn by Draw, in their turn among the widgets.
    if (effect->onCanvas_ || effect->particles_.empty()) continue;
    // Measured once at the emitter, so all its particles share one scale whatever their own
    // distance.
    const float pixelsPerUnit = camera->PixelsPerUnitAt(effect->Position());
    for (const Particle& particle : effect->particles_) {
      const Vec2 center = Camera::Project(viewProjection, pixels, particle.position);
      effect->Place(list.quads.emplace_back(), particle, center, pixelsPerUnit);
    }
  }
}

}  // namespace engine
