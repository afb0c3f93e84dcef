// Draws lit meshes and their shadows.
#pragma once

#include <map>
#include <span>

#include "engine/render/mesh.h"
#include "platform/art/art_library.h"
#include "platform/gl/gl.h"

namespace platform {

// All that decides how a scene looks, apart from its meshes.
struct SceneView {
  engine::Mat4 viewProjection{1};
  engine::Vec3 toViewer{0, 0, -1};
  engine::Vec3 toLight{0, 1, 0};
  engine::Color clearColor{0};

  bool operator==(const SceneView&) const = default;
};

// One mesh, as a renderer shows it in one frame.
struct MeshCopy {
  engine::MeshPtr mesh;
  engine::Mat4 world{1};
  engine::Color tint{1};
  engine::SpriteId texture = engine::kWhiteSprite;
  // Tiling, then offset.
  engine::Vec4 textureMapping{0};
  float shadowGround = 0;
  bool castsShadow = false;

  bool operator==(const MeshCopy&) const = default;
};

// A blob shadow where it falls, laid out for the shader.
struct GroundShadow {
  GroundShadow(const MeshCopy& copy, const engine::Geometry::PlacedShadow& placed, engine::Vec3 toLight);
  engine::Bounds Reach() const;

  engine::Vec3 center;
  float opacity;
  // The direction of its x on the ground.
  engine::Vec2 axis;
  engine::Vec2 halfSize;
  float cornerRadius;
  float softness;
};

class MeshPainter {
 public:
  explicit MeshPainter(const ArtLibrary& art);

  // Into the bound target, against its depth. Reorders the copies, and answers the number of draw calls.
  int Draw(const SceneView& view, std::span<const MeshCopy*> copies);

 private:
  struct UploadedMesh {
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;
  };
  struct Instance {
    // The first three rows of the world matrix.
    glm::mat3x4 rows;
    engine::Color tint;
  };

  void DrawRuns(const SceneView& view, std::span<const MeshCopy*> copies);
  void DrawRun(const SceneView& view, std::span<const MeshCopy*> run);
  void DrawShadows(const SceneView& view, std::span<const MeshCopy*> copies);
  void BindMesh(const engine::MeshPtr& mesh);
  void BindTexture(engine::SpriteId sprite);

  const ArtLibrary& art_;
  gl::Program plain_;
  gl::Program textured_;
  gl::Program shadow_;
  gl::Buffer instanceBuffer_;
  gl::Buffer shadowBuffer_;
  gl::VertexArray shadowLayout_;
  std::map<std::weak_ptr<const engine::Mesh>, UploadedMesh, std::owner_less<>> meshes_;
  std::map<engine::SpriteId, gl::Texture> textures_;
  std::vector<Instance> instances_;
  std::vector<GroundShadow> shadows_;
  int drawCalls_ = 0;
};

}  // namespace platform
