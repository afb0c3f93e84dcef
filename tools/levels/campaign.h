// The campaign: what each level asks of the player, and the map records and table rows that make it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/config/level_config.h"
#include "game/config/map_data.h"
#include "game/constants/enums.h"
#include "levels/layout.h"

namespace levels {

using Json = nlohmann::ordered_json;

inline constexpr int kLevelCount = 100;

// The levels that were made by hand and are kept as they are: the first one teaches the game.
struct KeptLevel {
  int level;
  const char* map;
};
inline constexpr KeptLevel kKeptLevels[] = {{1, "Map_1"}};
const KeptLevel* FindKept(int level);

// The knobs of one level. Harder levels have more cars, longer windows of the removal order, shorter clumps of cats.
struct LevelPlan {
  int level = 0;
  int cars = 0;
  // How many cars' seats each group row of cats fills, in the order in which the cars can leave.
  int window = 3;
  int slots = 4;
  // The level's colours, and those of its boards: the easiest rungs of the ladder leave some out.
  int levelColors = 3;
  int colors = 3;
  bool hard = false;
  RoadMapDefine road = RoadMapDefine::Road_Default;
  Shape shape = Shape::Grid;
  Mix mix = Mix::Plain;
  int mystery = 0;
  // Cars queued in a garage and on a belt, out of `cars`.
  int garageCars = 0;
  int beltCars = 0;
  // How freely the removal order wanders into the pile, from 0 to 1 (Peel).
  float spread = 0;
  // Clump weights of the rows, for runs of 1 to 4 cats.
  std::array<int, 4> clumps{0, 0, 0, 100};
  std::vector<CatType> specials;
  // Group rows after the first ordered by the board instead of by clumps: every `hardEvery`th from the second by the
  // cars free to leave, in short turns of colours; every `stuckEvery`th by the blocked cars near the middle. 0: none.
  int hardEvery = 0;
  int stuckEvery = 0;
  // The step of the difficulty ladder that set the knobs above.
  int rung = 0;
};

LevelPlan PlanOf(int level);
// The plan one step harder (+1) or easier (-1).
LevelPlan Nudged(const LevelPlan& plan, int step);

// The records of one level.
struct LevelFiles {
  std::string mapID;
  MapDesign map;
  SubLevelConfig subLevel;
};

// Nothing when no attempt of the seed gave a board that can be taken apart.
std::optional<LevelFiles> MakeLevel(const LevelPlan& plan, std::uint64_t seed);

// The table of levels with the sub-levels made, by level; the kept levels, and those not made, as `shipped` has them.
LevelConfig LevelTable(const std::map<int, SubLevelConfig>& made, const LevelConfig& shipped);
// The level with that one sub-level.
LevelDatasConfig LevelOf(int level, SubLevelConfig subLevel);
// The table of the asset folder, as the game reads it.
LevelConfig ReadTable(const std::string& assets);

// One run of `generate` that made part of the shipped campaign: its seed, its plays and tries, and the levels it
// remade (none: all of them).
struct SeedRun {
  std::uint64_t seed = 1;
  int runs = 0;
  int confirm = 0;
  int tries = 12;
  std::vector<int> levels;
  bool operator==(const SeedRun&) const = default;
};

// The seeds file: one run a line, "seed 2 runs 8 confirm 20 tries 30 levels 15,16,34"; a '#' starts a comment. Throws
// on a line that does not read.
std::vector<SeedRun> ReadSeedRuns(const std::string& text);

// The files as the game's writer lays them out: one record per line.
std::string MapText(const MapDesign& map);
std::string TableText(const LevelConfig& table);

}  // namespace levels
