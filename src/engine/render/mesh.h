// An immutable model, shared by all that show it. It carries its own colours, outlines and shadows, so a whole cat or
// car is one mesh, and all its copies are one draw call whatever their tints.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/bounds.h"

namespace engine {

class MeshBuilder;

// How a surface looks: `Paint::Solid(0x21468A).Gloss(1.4f)`, `Paint::Tinted(0.9f)`, `Paint::Solid(0xFFFFFF).Unlit()`.
struct Paint {
  static constexpr float kUnlit = -1;
  static constexpr float kContrasting = -1;

  Color color{1};
  // How much of the renderer's tint multiplies the colour, 0..1.
  float tint = 0;
  // The strength of the highlight and the rim.
  float gloss = 0;

  static constexpr Paint Solid(std::uint32_t hex) { return {Rgb(hex)}; }
  // The renderer's tint, glossy, made darker or lighter.
  static constexpr Paint Tinted(float brightness = 1) { return {{brightness, brightness, brightness, 1}, 1, 1}; }
  // A colour with a share of the tint in it: cream fur, or a stripe darker than the body.
  static constexpr Paint Blended(std::uint32_t hex, float tint) { return {Rgb(hex), tint}; }
  // Unlit white, or slate where the tint itself is nearly white, so that a marking shows on every body.
  static constexpr Paint Contrasting() { return {Color(1), kContrasting, kUnlit}; }

  constexpr Paint Gloss(float strength) const { return {color, tint, strength}; }
  constexpr Paint Unlit() const { return Gloss(kUnlit); }
  // Any alpha below 1 makes the whole mesh a transparent one.
  constexpr Paint Alpha(float alpha) const { return {{color.x, color.y, color.z, alpha}, tint, gloss}; }
};

// A soft navy rounded rectangle on the ground.
struct BlobShadow {
  // Along x and z.
  Vec2 size{1};
  float cornerRadius = 0.45f;
  // How tall the thing is; a taller one throws a softer shadow farther aside.
  float height = 1;
  float opacity = 0.36f;
};

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Paint paint;
};

struct Geometry {
  struct PlacedShadow {
    Mat4 at;
    BlobShadow shadow;
  };

  std::vector<MeshVertex> vertices;
  // Triangles, clockwise seen from outside.
  std::vector<std::uint32_t> indices;
  std::vector<PlacedShadow> shadows;
  // Without outlines and shadows.
  Bounds bounds;
  bool transparent = false;
};

class Mesh {
 public:
  using Recipe = std::function<void(MeshBuilder&)>;

  explicit Mesh(Recipe recipe) : recipe_(std::move(recipe)) {}

  // Follows the recipe on first use, so a mesh that is never drawn or measured costs nothing.
  const Geometry& Shape() const;

 private:
  Recipe recipe_;
  mutable std::optional<Geometry> shape_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

// Keep the result (`static const MeshPtr mesh = MakeMesh(...)`). The recipe runs later: capture by value.
MeshPtr MakeMesh(Mesh::Recipe recipe);

}  // namespace engine
