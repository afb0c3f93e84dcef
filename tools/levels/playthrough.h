// The campaign played from a new record, level after level, by the planner's touches: the way a player who never pays
// or watches an advert goes through it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drive/bots.h"

namespace levels {

// What the player paid for on a level that it would otherwise have lost: a booster ("SORT", "SHUFFLE", "JETPACK",
// "extra bay") or a "revive", with its coins (none for a booster from the stock or a free revive).
struct Spend {
  std::string on;
  int coins = 0;
  bool operator==(const Spend&) const = default;
};

// What the record holds once a level has been won.
struct Visit {
  int level = 0;
  int tries = 0;
  int coins = 0;
  int coinsEarned = 0;
  std::vector<std::string> unlockedBoosters;
  // Once the level has ended lost, a revive when it is free or the coins suffice; and from then on, on each try, a
  // booster of the planner's choice once the board is lost without one.
  std::vector<Spend> spent;
  // "School 12 State_Complete", for each building begun.
  std::vector<std::string> buildings;
  // Counts of what a player keeps or reaches besides coins: "SORT", "cards", "School stage", "trail step"...
  std::map<std::string, int, std::less<>> holdings;
};

struct BoosterPrice {
  std::string name;
  int unlockLevel = 0;
  int price = 0;
};

struct Playthrough {
  std::vector<Visit> visits;
  std::vector<BoosterPrice> boosters;
  // A run that was stuck, a level lost too often, a flow that found no way on.
  std::vector<std::string> faults;
  // Every line that the game logged, in order.
  std::vector<std::string> log;
  // The data folder as the game left it, each file by name with its bytes.
  std::map<std::string, std::string> record;
};

Playthrough PlayCampaign(const std::string& assets, int lastLevel, Bot bot, int triesPerLevel, std::uint64_t seed = 1);

// The run level by level, its economy and its faults, as `purrking-levels play` prints them.
std::string ReportOf(const Playthrough& run);

// Where two runs that should be alike first differ, in their reports, their logs or their records; nothing when they
// are alike byte for byte.
std::optional<std::string> FirstDifference(const Playthrough& one, const Playthrough& other);

// What the visit has more of than the one before it, the boosters that it took from the stock counted back in:
// "cards +3", "trail step 2".
std::vector<std::string> EarnedOn(const Visit& visit, const Visit* before);

// The run's economy: when the boosters unlock, the stock of each and what was earned and spent of it, where the coins
// went and how long they went unspent, when each building completes, how long the player goes without earning anything
// besides coins, and how soon a trail's first step is reached.
std::vector<std::string> EconomyOf(const Playthrough& run);

}  // namespace levels
