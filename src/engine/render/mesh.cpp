/*
 * Runs a mesh's recipe when its shape is first asked for, and returns the stored geometry after
 * that.
 */
#include "engine/render/mesh.h"

#include "engine/render/mesh_builder.h"

namespace engine {

const Geometry& Mesh::Shape() const {
  if (!shape_) {
    MeshBuilder builder;
    recipe_(builder);
    shape_ = std::move(builder).Finish();
  }
  return *shape_;
}

MeshPtr MakeMesh(Mesh::Recipe recipe) { return std::make_shared<const Mesh>(std::move(recipe)); }

}  // namespace engine
