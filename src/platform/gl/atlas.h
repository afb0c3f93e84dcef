// Textures that hold every sprite and glyph in use, each sprite rasterised at about the size at which it is shown.
#pragma once

#include <chrono>

#include "engine/render/draw_list.h"
#include "platform/art/rasteriser.h"
#include "platform/gl/gl.h"
#include "platform/gl/pace.h"

namespace platform {

class Atlas {
 public:
  // The largest texture that every OpenGL ES 3.0 device has.
  static constexpr int kPageSize = 2048;

  struct Region {
    GLuint texture;
    engine::Rect uv;
  };

  Atlas(const ArtLibrary& art, Pace pace) : art_(art), pace_(pace), rasteriser_(art) {}

  // Has the thread make the letters, and every known sprite at that many pixels per canvas unit.
  void Prepare(float detail);
  void BeginFrame();
  // Null when it is not ready. Changes the bound texture.
  const Region* Find(const engine::Quad& quad);

 private:
  struct Shelf {
    GLuint texture;
    // Where the next picture goes.
    glm::ivec2 cursor;
    int height;
  };

  Picture PictureOf(engine::SpriteId sprite, float detail) const;
  // Of rasterising it on the drawing thread, about.
  std::chrono::nanoseconds CostOf(Picture picture) const;
  const Region* Nearest(Picture picture) const;
  const Region* Store(Picture picture, const Bitmap& bitmap);
  Shelf& ShelfFor(glm::ivec2 size);

  const ArtLibrary& art_;
  Pace pace_;
  Rasteriser rasteriser_;
  std::optional<float> preparedDetail_;
  std::chrono::steady_clock::time_point deadline_;
  bool firstFrame_ = false;
  bool storedInFrame_ = false;
  std::map<Picture, Region> regions_;
  std::vector<gl::Texture> pages_;
  // The next page, made ahead.
  std::optional<gl::Texture> spare_;
  std::vector<Shelf> shelves_;
  int lastPageFilled_ = 0;
};

}  // namespace platform
