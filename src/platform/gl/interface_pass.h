// Draws the quads of the interface, sprites and text together, in as few calls as their order allows.
#pragma once

#include "platform/gl/atlas.h"

namespace platform {

class InterfacePass {
 public:
  InterfacePass(const ArtLibrary& art, Pace pace);

  Atlas& GetAtlas() { return atlas_; }
  // Into the part of the bound target that has this lower left corner and size. Answers the number of draw calls.
  int Draw(const engine::DrawList& list, glm::ivec2 origin, glm::ivec2 size);

 private:
  struct Vertex {
    engine::Vec2 position;
    engine::Vec2 uv;
    engine::Color color;
    // For a glyph, what turns its distance field into coverage: a factor and an offset. Zero for a sprite.
    engine::Vec2 edge;
  };
  struct Batch {
    GLuint texture;
    // Nothing when none of its quads reaches out of its clip.
    std::optional<engine::Rect> clip;
    GLint first;
    GLsizei count = 0;
  };

  void Add(const engine::Quad& quad, engine::Vec2 size);

  Atlas atlas_;
  gl::Program program_;
  gl::Buffer buffer_;
  gl::VertexArray layout_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace platform
