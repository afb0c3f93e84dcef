// Draws the 3D scene. Most of a board stands still, so the picture is kept from frame to frame and only the horizontal
// bands in which something changed are drawn again.
#pragma once

#include <optional>

#include "platform/gl/mesh_painter.h"

namespace platform {

class ScenePass {
 public:
  explicit ScenePass(ArtLibrary& art) : art_(art), painter_(art) {}

  void Resize(glm::ivec2 size, int samples);
  // Brings the picture up to date, and answers the number of draw calls that took.
  int Update();
  GLuint Picture() const { return resolved_ ? *resolved_ : *target_; }

 private:
  // A bit for each band, from the bottom up.
  using Bands = std::uint64_t;
  static constexpr int kBandCount = 64;

  struct Shown {
    MeshCopy copy;
    // None when it is out of the picture.
    Bands bands = 0;
  };

  // Takes in the present scene, and answers where it differs from the last.
  Bands Gather();
  Bands BandsOf(const MeshCopy& copy) const;
  Bands BandsOf(const engine::Bounds& local, const engine::Mat4& toClip) const;
  void Scissor(int fromBand, int toBand) const;
  void Clear(Bands bands) const;

  ArtLibrary& art_;
  MeshPainter painter_;
  glm::ivec2 size_{0};
  std::optional<gl::Target> target_;
  std::optional<gl::Target> resolved_;
  std::optional<SceneView> view_;
  std::vector<Shown> shown_;
  std::vector<Shown> before_;
  std::vector<const MeshCopy*> toDraw_;
};

}  // namespace platform
