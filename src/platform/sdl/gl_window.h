// An SDL window with a current OpenGL ES 3.0 context.
#pragma once

#include <cstdint>
#include <memory>

struct SDL_Window;

namespace platform {

// Keeps one of SDL's subsystems running.
class Subsystem {
 public:
  explicit Subsystem(std::uint32_t flag);
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem();

  bool Running() const { return running_; }

 private:
  std::uint32_t flag_;
  bool running_;
};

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
