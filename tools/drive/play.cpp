#include "drive/play.h"

#include "framework/screens/gui_manager.h"
#include "game/puzzle/level/level_manager.h"

namespace {

constexpr float kStuckSeconds = 60;
constexpr float kLook = 0.1f;

// What changes while a level goes on; equal twice a minute apart means it does not.
struct Progress {
  int catsLeft = 0;
  std::size_t cars = 0;
  LevelState state{};
  bool operator==(const Progress&) const = default;
};

bool IsOver(const Driver& driver) {
  return driver.IsShown("ResultScreen") || driver.IsShown("ReviveScreen") || driver.IsShown("OutOfSpaceScreen") ||
         driver.IsShown("LoseScreen");
}

}  // namespace

void TouchCar(Driver& driver, int id) {
  const auto point = TouchPointOfCar(id);
  if (!point) throw DriveError(fmt::format("car {} cannot be seen", id));
  driver.Tap(*point);
}

std::string Play(Driver& driver, Bot bot) {
  engine::Random random(driver.Settings().game.seed.value_or(1));
  Progress last;
  float still = 0;
  while (still < kStuckSeconds) {
    if (IsOver(driver)) return driver.IsShown("ResultScreen") ? "won" : "lost";
    if (const LevelManager* level = LevelManager::Instance(); level && level->IsWin()) {
      driver.Until("ResultScreen");
      return "won";
    }
    const auto view = LevelView::Read();
    if (!view) throw DriveError("no level is running");
    const Progress now{view->catsLeft, view->cars.size(), view->state};
    still = now == last ? still : 0;
    last = now;
    if (view->state == LevelState::Pause && GUIManagerBase::instance()->HasGUIShowed()) {
      // A special cat's offer: turned down the free way.
      driver.Back();
    } else if (const auto car = view->takesTaps ? ChooseCar(bot, *view, random) : std::nullopt;
               car && TouchPointOfCar(*car)) {
      TouchCar(driver, *car);
    }
    driver.Wait(kLook);
    still += kLook;
  }
  return "stuck";
}
