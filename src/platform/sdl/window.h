// The game's window: a portrait picture in the middle of whatever size it is given, and the player's input.
#pragma once

#include <memory>
#include <optional>

#include "engine/ports/device.h"
#include "engine/scene/world.h"
#include "platform/art/art_library.h"
#include "platform/sdl/gl_window.h"

union SDL_Event;
struct _SDL_Haptic;  // NOLINT(bugprone-reserved-identifier): SDL's own name.

namespace platform {

class Renderer;

// Where this system keeps a player's files. Throws std::runtime_error when it has no such place.
std::string DefaultDataFolder();

class Window : public engine::Device {
 public:
  // Without a size it takes one that fits the desktop. Throws std::runtime_error with no display or no OpenGL.
  Window(std::optional<engine::Vec2> size, bool online, std::shared_ptr<ArtLibrary> art);
  ~Window() override;

  // Passes on what the player did since the last frame.
  void Poll(engine::World& world);
  // Shows the running world.
  void Present();

  engine::Vec2 ScreenSize() const override { return picture_; }
  engine::Rect SafeArea() const override { return {{0, 0}, picture_}; }
  engine::DeviceInfo Info() const override;
  bool IsOnline() const override { return online_; }
  void Vibrate(engine::HapticType type) override;
  void OpenUrl(const std::string& url) override;
  void KeepScreenAwake() override;

 private:
  void FitPicture();
  void Handle(const SDL_Event& event, engine::World& world);
  engine::Vec2 ToPicture(int x, int y) const;

  GlWindow window_{GlWindow::Kind::OnDisplay};
  std::unique_ptr<Renderer> renderer_;
  Subsystem haptics_;
  std::shared_ptr<_SDL_Haptic> motor_;
  bool online_;
  bool shown_ = false;
  bool paused_ = false;
  // In pixels, of which a dense screen has more than the window has points.
  glm::ivec2 drawable_{0};
  glm::ivec2 picture_{0};
  float pixelsPerPoint_ = 1;
};

}  // namespace platform
