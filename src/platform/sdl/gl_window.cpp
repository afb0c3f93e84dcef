#include "platform/sdl/gl_window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#endif

namespace platform {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// Mesa unloads its driver when the last context goes, leaving behind blocks that only the driver's globals pointed
// to. The leak checker would blame us for them; a driver that stays loaded keeps them reachable.
void KeepGlDriversLoaded() {
  static const bool kept = [] {
    for (const char* name : {"libEGL_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                             "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so"}) {
      dlopen(name, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
    return true;
  }();
  (void)kept;
}
#else
void KeepGlDriversLoaded() {}
#endif

// With no display SDL quietly takes a driver that shows nothing. That is only right when it was asked for by name.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

GlWindow::GlWindow(Kind kind) {
  KeepGlDriversLoaded();
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events here, so a signal that became one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Through GLX a missing driver ends the process inside Xlib; through EGL it is an error that can be reported.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // The driver's own warnings would bury the one line that says what is wrong.
  setenv("EGL_LOG_LEVEL", "fatal", /*overwrite=*/0);
  video_ = std::make_unique<Subsystem>(SDL_INIT_VIDEO);
  if (!video_->Running()) throw std::runtime_error(fmt::format("no display: {}", SDL_GetError()));
  if (FellBackToNoDisplay()) throw std::runtime_error("no display: neither X11 nor Wayland could be reached");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (SDL_Window* window = SDL_CreateWindow("Purrking", 0, 0, 64, 64, kFlags)) {
    window_.reset(window, SDL_DestroyWindow);
    context_.reset(SDL_GL_CreateContext(window), SDL_GL_DeleteContext);
  }
  if (!context_) throw std::runtime_error(fmt::format("no OpenGL ES 3.0: {}", SDL_GetError()));
}

void GlWindow::MakeCurrent() const { SDL_GL_MakeCurrent(window_.get(), context_.get()); }

}  // namespace platform
