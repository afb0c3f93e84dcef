// Shows a mesh at its object's pose. Opaque renderers of one mesh are drawn in one call.
#pragma once

#include <string>

#include "engine/render/mesh.h"
#include "engine/scene/registry.h"

namespace engine {

class MeshRenderer : public Registered<MeshRenderer> {
 public:
  explicit MeshRenderer(MeshPtr mesh = nullptr, Color tint = Color(1)) : mesh(std::move(mesh)), tint(tint) {}

  // Also right while the object is inactive. Without a mesh it is the object's position.
  Bounds WorldBounds() const { return (mesh ? mesh->Shape().bounds : Bounds()).Transformed(GetObject().WorldMatrix()); }

  MeshPtr mesh;
  // Colours the tinted paints. Its alpha fades the whole mesh and its shadows.
  Color tint;
  // The world height of the ground on which the mesh's shadows lie; keep road markings below it.
  float shadowGround = 0.06f;
  bool castsShadow = true;

  // Optional art, spread over the mesh's x and z as seen from above and multiplied with its paint.
  std::string texture;
  // How often the art repeats along x and z, and how far it has scrolled, in repeats.
  Vec2 textureTiling{1};
  Vec2 textureOffset{0};
};

}  // namespace engine
