// What the check finds out about a level from its records alone, and the bands that its win rates must meet.
#pragma once

#include <string>
#include <vector>

#include "game/config/level_config.h"
#include "game/config/map_data.h"
#include "levels/campaign.h"
#include "levels/trial.h"

namespace levels {

struct LevelFacts {
  int level = 0;
  std::string mapID;
  int cars = 0;
  int mystery = 0;
  int garages = 0;
  int conveyors = 0;
  int colors = 0;
  int cats = 0;
  int rows = 0;
  // Group rows ordered by the board's free cars, and by its blocked ones.
  int hardRows = 0;
  int stuckRows = 0;
  int slots = 0;
  bool hard = false;
  std::string road;
  std::vector<std::string> specials;
  std::vector<std::string> faults;

  std::string Summary() const;
};

// The game's own reading of a row of the level table, and of a map's text; either throws on a fault.
SubLevelConfig ReadSubLevel(const Json& row);
MapDesign ReadMap(const std::string& text, const std::string& mapID);

// From the map's text, so that a map that the game cannot read is a fault of the level.
LevelFacts FactsOf(int level, const SubLevelConfig& subLevel, const std::string& mapText);

// What the bots must win, in per cent, and how many cars the level has.
struct Band {
  int planner;
  int plannerHigh;
  // The planner that may spend one booster on a play it would lose.
  int withBooster;
  int greedyLow;
  int greedyHigh;
  int randomHigh;
  int carsLow;
  int carsHigh;
};
Band BandOf(int level, bool hard);

// The band that plays on fresh seeds must meet once a board was chosen on others: 3 points of room for the planner,
// with a booster or without, and 5 for the greedy and random players.
Band ForFreshSeeds(Band band);

// 0 inside the band; else how many points outside: above 0 when the bots win too often, below when too seldom. A bot
// that did not play counts as inside.
int BandMiss(const Band& band, const WinRates& rates);

// Rules of the whole campaign that it does not keep: every road and colour used, the hard levels in their places, the
// mechanics and special cats recurring.
std::vector<std::string> CampaignFaults(const std::string& assets, const Json& table);

}  // namespace levels
