// Levels tried in the real game: started from a record that stands at them, and played by the driver's bots.
#pragma once

#include <string>
#include <vector>

#include "drive/play.h"
#include "platform/replaced_files.h"

namespace levels {

using platform::AssetTexts;

struct TrialSetup {
  std::string assets;
  AssetTexts replaced;
};

// "won", "lost" or "stuck". With `spending`, the bot may spend what it allows.
std::string PlayLevel(const TrialSetup& setup, int level, Bot bot, std::uint64_t seed, Spending* spending = nullptr);

// What is wrong with the level as the game builds it: cars that cannot be taken off in any order, a free car whose way
// meets no road, colours whose cats and seats differ. Empty when nothing is.
std::vector<std::string> FaultsInGame(const TrialSetup& setup, int level);

struct WinRates {
  int runs = 0;
  std::map<Bot, int> won;
  // The planner's wins when it may spend one booster on a play that it would lose: its wins without, and its losses
  // played again on the same seed with the booster. Nothing when not measured.
  std::optional<int> wonWithBooster;
  int stuck = 0;
  int Percent(Bot bot) const { return runs == 0 ? 0 : 100 * won.at(bot) / runs; }
  int PercentWithBooster() const { return runs == 0 ? 0 : 100 * wonWithBooster.value_or(0) / runs; }
};

// When a count may stop early, since its band is out of reach: once more than `losses` plays are lost, or more than
// `wins` won.
struct Reach {
  int losses;
  int wins;
};

// Wins of the bot in `runs` plays, and how many it played; it stops early, with what it has, out of `reach`.
struct Count {
  int won = 0;
  int played = 0;
  // Of the lost plays, those won when played again with one booster; counted only when asked for.
  int rescued = 0;
};
Count CountWins(const TrialSetup& setup, int level, Bot bot, int runs, std::uint64_t firstSeed, Reach reach, int& stuck,
                bool rescueLosses = false);

WinRates MeasureLevel(const TrialSetup& setup, int level, int runs, std::uint64_t firstSeed);

}  // namespace levels
