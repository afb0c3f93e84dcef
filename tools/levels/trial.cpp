/*
 * Each play gets a game of its own, started from a prepared record and driven through the home
 * screen until the level takes taps. One play yields an outcome as text; the counts repeat it over
 * consecutive seeds, and the measurement does so for each of the three bots. The check for faults
 * starts the game in the same way but only reads the board, without a touch.
 */
#include "levels/trial.h"

#include "drive/play.h"
#include "engine/ports/files.h"
#include "engine/ports/key_value_store.h"
#include "framework/screens/gui_manager.h"
#include "game/flow/game_service.h"
#include "game/player/user_data.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/level/level_view.h"
#include "platform/replaced_files.h"

using namespace engine;

namespace levels {

namespace {

// Enough for an extra bay, when the bot may spend: the boosters' stock is what their unlocks give.
constexpr int kCoinsToSpend = 1000;

// A game whose record stands at the level, with the level started and taking taps.
std::unique_ptr<Driver> StartLevel(const TrialSetup& setup, int level, std::uint64_t seed, bool spends = false) {
  DriveOptions options;
  options.game.assets = setup.assets;
  options.game.seed = seed;
  options.game.offline = true;
  // Holds the setup by reference, so the setup must outlive any call of this; the level and the
  // flag are copied.
  options.prepare = [&setup, level, spends](Platform& platform) {
    if (!setup.replaced.empty())
      platform.files = std::make_shared<platform::ReplacedFiles>(platform.files, setup.replaced);
    UserData record;
    record.CurrentLevel = record.CurrentFakeLevel = level;
    if (spends) record.MyStorage.AddItemByID(ItemID::TICKET, kCoinsToSpend);
    platform.store->Set(UserDataService::USER_DATA_PREF, record.ToJSonString());
  };
  auto driver = std::make_unique<Driver>(std::move(options));
  // The home screen may already be showing under a transition, so the wait also needs that to be
  // closed before the level is started.
  const bool home = driver->WaitFor(
      [] {
        const auto* screens = GUIManagerBase::instance();
        return screens && screens->IsShowed(GUIName::GUI_Main_ScreenHandler) &&
               !screens->IsOpen(GUIName::GUI_Transition_ScreenHandler);
      },
      60);
  if (!home) throw DriveError("the home screen did not show");
  GameService::Instance()->PlayGame(/*isReplay=*/false);
  const bool started = driver->WaitFor(
      [] {
        const auto view = LevelView::Read();
        return view && view->takesTaps;
      },
      60);
  if (!started) throw DriveError(fmt::format("level {} did not start", level));
  return driver;
}

}  // namespace

std::string PlayLevel(const TrialSetup& setup, int level, Bot bot, std::uint64_t seed, Spending* spending) {
  // Coins go into the record only when a booster is allowed; a null spending starts the level
  // without them.
  const auto driver = StartLevel(setup, level, seed, spending && spending->oneBooster);
  std::string outcome = Play(*driver, bot, {}, spending);
  driver->Quit();
  return outcome;
}

std::vector<std::string> FaultsInGame(const TrialSetup& setup, int level) {
  std::vector<std::string> faults;
  const auto driver = StartLevel(setup, level, 1);
  if (const auto mismatch = FindSeatMismatch()) faults.push_back(*mismatch);
  const auto view = LevelView::Read();
  const bool fixtures = std::ranges::any_of(view->cars, [](const CarView& car) { return car.where != CarPlace::lot; });
  // Take off, again and again, every parked car with nothing left in its way.
  std::vector<const CarView*> parked;
  for (const CarView& car : view->cars) {
    if (car.where == CarPlace::lot) parked.push_back(&car);
  }
  std::set<int> gone;
  // Passes repeat until one takes nothing off. If car 1 waits for 2, and 2 for 3, a pass in that
  // order frees only 3, the next 2, the next 1, and a fourth ends it. Cars that block each other
  // in a ring never enter the set, nor does a car that waits for one outside the lot.
  for (bool took = true; took;) {
    took = false;
    for (const CarView* car : parked) {
      if (gone.contains(car->id)) continue;
      if (std::ranges::all_of(car->blockedBy, [&gone](int other) { return gone.contains(other); })) {
        gone.insert(car->id);
        took = true;
      }
    }
  }
  for (const CarView* car : parked) {
    if (!gone.contains(car->id)) faults.push_back(fmt::format("car {} can never leave", car->id));
    // Garages and belt hoods stand in the way too, unlisted; and the first level lets only the hand's car go.
    if (!view->lines.empty() && level > 1 && !fixtures && car->blockedBy.empty() && car->color && !car->free) {
      faults.push_back(fmt::format("car {} has a clear way that meets no road", car->id));
    }
  }
  driver->Quit();
  return faults;
}

// A stuck play counts against the limit on losses too, as whatever was not won does: with a limit
// of 3, the fourth such play is the last. The stuck total is added to, not reset, so that a caller
// can sum it over several counts.
Count CountWins(const TrialSetup& setup, int level, Bot bot, int runs, std::uint64_t firstSeed, Reach reach, int& stuck,
                bool rescueLosses) {
  Count count;
  for (; count.played < runs && count.played - count.won <= reach.losses && count.won <= reach.wins; ++count.played) {
    const std::uint64_t seed = firstSeed + std::uint64_t(count.played);
    const std::string outcome = PlayLevel(setup, level, bot, seed);
    count.won += outcome == "won";
    stuck += outcome == "stuck";
    // The same seed is played again, so that the booster and its coins are what differs. A replay
    // that gets stuck adds nothing to either total.
    if (rescueLosses && outcome == "lost") {
      Spending spending{.oneBooster = true};
      count.rescued += PlayLevel(setup, level, bot, seed, &spending) == "won";
    }
  }
  return count;
}

// With both limits equal to the number of runs the count can't stop early, so the wins may be
// divided by the runs. Each bot meets the same seeds. Of 20 runs, 12 won and 3 rescued give 15
// with a booster, or 75%.
WinRates MeasureLevel(const TrialSetup& setup, int level, int runs, std::uint64_t firstSeed) {
  WinRates rates{.runs = runs};
  for (const Bot bot : {Bot::planner, Bot::greedy, Bot::random}) {
    const bool planner = bot == Bot::planner;
    const Count count = CountWins(setup, level, bot, runs, firstSeed, {runs, runs}, rates.stuck, planner);
    rates.won[bot] = count.won;
    if (planner) rates.wonWithBooster = count.won + count.rescued;
  }
  return rates;
}

}  // namespace levels
