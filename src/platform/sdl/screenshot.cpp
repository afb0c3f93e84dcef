/*
 * Draws the current world into an offscreen target and reads the pixels back, keeping the hidden
 * window and its renderer between pictures until the art changes.
 */
#include "platform/sdl/screenshot.h"

#include <algorithm>

#include "engine/ports/device.h"
#include "engine/scene/world.h"
#include "platform/gl/renderer.h"
#include "platform/sdl/gl_window.h"

namespace platform {

// The order of the members matters: the window makes the context before the renderer is built, and
// the renderer is destroyed before the window. The destructor makes that context current first, as
// another may be in use by then.
struct Screenshot::Studio {
  explicit Studio(Pace pace) : renderer(art, pace) {}
  ~Studio() { window.MakeCurrent(); }

  std::shared_ptr<ArtLibrary> art = std::dynamic_pointer_cast<ArtLibrary>(engine::Ports().art);
  GlWindow window{GlWindow::Kind::Offscreen};
  Renderer renderer;
};

Screenshot::Screenshot(Pace pace) : pace_(pace) {}
Screenshot::~Screenshot() = default;

Bitmap Screenshot::Take() {
  // Another world numbers its sprites in its own way.
  if (studio_ && studio_->art != engine::Ports().art) studio_.reset();
  if (!studio_) studio_ = std::make_unique<Studio>(pace_);
  studio_->window.MakeCurrent();

  Bitmap picture(engine::Ports().device->ScreenSize());
  const gl::Target target(picture.size, 0, /*withDepth=*/false);
  drawCalls_ = studio_->renderer.Draw(target, {0, 0}, picture.size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
  glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // OpenGL gives the bottom row first, so rows are swapped from the outside in. With height 5,
  // rows 0 and 4 and rows 1 and 3 change places, and row 2 stays.
  for (int top = 0, bottom = picture.size.y - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&picture.At(0, top), &picture.At(0, top) + picture.size.x, &picture.At(0, bottom));
  }
  return picture;
}

}  // namespace platform
