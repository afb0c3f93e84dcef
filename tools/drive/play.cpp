#include "drive/play.h"

#include <array>

#include "framework/screens/gui_manager.h"
#include "game/puzzle/level/level_manager.h"

namespace {

constexpr float kStuckSeconds = 60;
constexpr float kLook = 0.1f;
constexpr const char* kCloseAdvert = "Advert.Close";
// A level's card pack, and the lesson of the first spare card, stand between a win and its result.
constexpr std::array kTakePacks{"CardCollectionUnpackScreen.OnTap", "TutorialDuplicateCard_Popup.OnCloseClicked"};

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

bool IsOpen(const Driver& driver, std::string_view screen) {
  return !screen.empty() && std::ranges::count(driver.Screens(), screen) > 0;
}

// An interstitial or a card pack may come between the last car and the result: each is taken the free way, unless
// it is the screen to stop at.
std::string AwaitResult(Driver& driver, std::string_view stopAt) {
  bool stopped = false;
  const bool shown = driver.WaitFor(
      [&driver, &stopped, stopAt] {
        if ((stopped = IsOpen(driver, stopAt))) return true;
        if (driver.CanPress(kCloseAdvert)) driver.Press(kCloseAdvert);
        for (const char* take : kTakePacks) {
          if (driver.CanPress(take)) driver.Press(take);
        }
        return driver.IsShown("ResultScreen");
      },
      kStuckSeconds);
  if (!shown) throw DriveError("the result was not shown after the level was won");
  return stopped ? "shown" : "won";
}

// A popup lies over the board. The tutorial's caption and the banner's strip leave it free.
bool IsCovered(const Driver& driver) {
  static const std::set<std::string, std::less<>> kBeside{"BannerAdsBackGround", "TutorialClickCar",
                                                          "Transition_Screen"};
  return std::ranges::any_of(driver.Screens(), [](const std::string& screen) { return !kBeside.contains(screen); });
}

}  // namespace

void TouchCar(Driver& driver, int id) {
  const auto point = TouchPointOfCar(id);
  if (!point) throw DriveError(fmt::format("car {} cannot be seen", id));
  driver.Tap(*point);
}

std::string Play(Driver& driver, Bot bot, std::string_view stopAt) {
  engine::Random random(driver.Settings().game.seed.value_or(1));
  Progress last;
  float still = 0;
  while (still < kStuckSeconds) {
    if (IsOpen(driver, stopAt)) return "shown";
    if (IsOver(driver)) return driver.IsShown("ResultScreen") ? "won" : "lost";
    if (const LevelManager* level = LevelManager::Instance(); level && level->IsWin())
      return AwaitResult(driver, stopAt);
    const auto view = LevelView::Read();
    if (!view) throw DriveError("no level is running");
    const Progress now{view->catsLeft, view->cars.size(), view->state};
    still = now == last ? still : 0;
    last = now;
    if (IsCovered(driver)) {
      // A special cat's offer or a mechanic's guide: turned down, or read, the free way.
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
