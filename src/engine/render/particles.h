// A small emitter of sprites. Beneath a canvas it works in canvas units and is drawn in its turn like any widget;
// elsewhere it works in world units, and its sprites face the camera over the scene. Particles stay where they were
// born when the emitter moves on.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/widget.h"

namespace engine {

struct ParticleStyle {
  // Each particle draws a value between the two.
  struct Range {
    float from = 0;
    float to = from;
  };

  // Each particle takes one of each.
  std::vector<std::string> sprites;
  std::vector<Color> colors{Color(1)};
  // How many appear at once on Play, and how many each second after that.
  int burst = 0;
  float rate = 0;
  // How long the rate keeps up; 0 is until Stop.
  float duration = 0;
  Range lifetime{1};
  // The half size of the box in which they are born.
  Vec3 area{0};
  // In the object's own space, with the degrees by which they may stray from it (180 is any way).
  Vec3 direction{0, 1, 0};
  float spread = 180;
  Range speed{};
  // Downward; negative rises.
  float gravity = 0;
  // How fast they slow down, per second.
  float drag = 0;
  // The width at birth, and the factor that it has reached at death.
  Range size{1};
  float growth = 1;
  // Degrees a second. Particles that spin start at any angle.
  Range spin{};
  // The last share of its life over which a particle fades.
  float fade = 0.4f;
  bool playOnEnable = false;
};

class ParticleEffect : public Widget {
 public:
  explicit ParticleEffect(ParticleStyle style = {}) : style(std::move(style)) {}

  void Play();
  // Those in the air live out their time.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }

  // Appends the particles of every effect that is in the 3D scene.
  static void DrawInScene(DrawList& list);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void Draw(DrawList& list, const DrawContext& context) override;

  ParticleStyle style;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    SpriteInfo sprite;
    float size;
    float angle;
    float spin;
    float lifetime;
    float age = 0;
  };

  void Emit(int count);
  // `pixelsPerUnit` is that of the style's units.
  void Place(Quad& quad, const Particle& particle, Vec2 center, float pixelsPerUnit) const;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool onCanvas_ = false;
  // The size in the world of one of the style's units.
  float unit_ = 1;
  float elapsed_ = 0;
  float owed_ = 0;
};

}  // namespace engine
