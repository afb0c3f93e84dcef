// One mesh per recipe, for all who ask.
#pragma once

#include "engine/render/mesh.h"

namespace models {

template <void (*Recipe)(engine::MeshBuilder&)>
engine::MeshPtr Shared() {
  static const engine::MeshPtr mesh = engine::MakeMesh(Recipe);
  return mesh;
}

}  // namespace models
