// Runs the real game on a simulated clock, without a window, and plays it only as a player can.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app.h"
#include "drive/temp_folder.h"
#include "framework/prelude.h"
#include "platform/sdl/screenshot.h"

// Something that was asked of the driver cannot be done, such as pressing a covered button.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DriveOptions {
  // Without a data folder, a fresh one is used and removed afterwards.
  Options game;
  engine::DateTime now = std::chrono::sys_days(std::chrono::year(2027) / 1 / 4) + std::chrono::hours(10);
  int fps = 60;
  // May replace ports or fill the store before the game starts.
  std::function<void(engine::Platform&)> prepare;
};

struct ButtonOnScreen {
  std::string name;
  engine::Vec2 center;
};

class Driver {
 public:
  explicit Driver(DriveOptions options = {});
  ~Driver();

  void Frame();
  void Wait(float seconds);
  // False when the time ran out first.
  bool WaitFor(const std::function<bool()>& condition, float seconds = 30);
  // Until the screen of that class name is fully shown.
  void Until(std::string_view screen, float seconds = 30);

  void Tap(engine::Vec2 pixel);
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Press(std::string_view button, int index = 0);
  // Presses the button as soon as a touch can reach it.
  void PressWhenReady(std::string_view button, float seconds = 30);
  void Type(std::string text);
  void Back();
  void Shot(const std::string& file);
  // Leaves as a closed window does, and starts again on the same data folder after `away`.
  void Restart(std::chrono::seconds away = {});
  void Quit() { app_->Quit(); }

  // From bottom to top.
  std::vector<std::string> Screens() const;
  bool IsShown(std::string_view screen) const;
  std::vector<ButtonOnScreen> Buttons() const;
  bool CanPress(std::string_view button) const;
  std::vector<std::string> Texts() const;
  bool Shows(std::string_view text) const;

  engine::World& GetWorld() const { return app_->GetWorld(); }
  const DriveOptions& Settings() const { return options_; }

  // Raised after every frame, for checks that must hold in each.
  engine::Event<> OnFrame;

 private:
  void Launch();
  void Send(engine::InputEvent event);

  std::optional<TempFolder> ownFolder_;
  DriveOptions options_;
  std::unique_ptr<App> app_;
  platform::Screenshot screenshot_;
};
