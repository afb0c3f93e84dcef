// An SDL window with a current OpenGL ES 3.0 context.
#pragma once

#include <memory>

#include "platform/sdl/subsystem.h"

struct SDL_Window;

namespace platform {

class GlWindow {
 public:
  enum class Kind { OnDisplay, Offscreen };

  // It starts hidden. Throws std::runtime_error when there is no display, or no OpenGL.
  explicit GlWindow(Kind kind);

  SDL_Window* Handle() const { return window_.get(); }
  void MakeCurrent() const;

 private:
  std::unique_ptr<Subsystem> video_;
  std::shared_ptr<SDL_Window> window_;
  std::shared_ptr<void> context_;
};

}  // namespace platform
