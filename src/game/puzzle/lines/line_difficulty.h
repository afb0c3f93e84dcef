// Turns a group row of a line into cat records and orders them. Plain rules over records: no scene is needed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "game/config/level_config.h"
#include "game/puzzle/lines/passenger_data.h"

// How likely a run of `size` cats of one colour is, in per cent.
struct GroupSpawnRate {
  int size = 1;
  float rate = 0;
};

// The colours of the cars that the harder orders work against. They are asked for when a group is ordered.
struct BoardColors {
  std::function<std::vector<ItemColor>()> freeToLeave;
  std::function<std::vector<ItemColor>()> stuckInTheMiddle;
};

// The helpers below keep nothing between calls; the pools and strategies hold one of each that they use.

class PassengerColorListCreator {
 public:
  // One new normal cat for each that the row counts, shuffled.
  PassengerList CreateColorList(const GroupPassenger& row, engine::Random& random) const;
};

class PassengerGroupSpawnRateCreator {
 public:
  // The row's rates above zero, by increasing size.
  std::vector<GroupSpawnRate> CreateGroupSpawnRate(const GroupPassenger& row) const;
};

// The clump sorter: the flat pool feeds it a row's shuffled colours, the Normal order a group's records.
namespace LineColorSorter {
// A run length: the first size at which the running sum of the rates reaches a draw from 1 to 100, else 1.
int GetRandomGroupSize(const std::vector<GroupSpawnRate>& rates, engine::Random& random);
// Cuts the records into runs of one colour, whose lengths are drawn from the rates.
PassengerList SortColors(PassengerList records, const std::vector<GroupSpawnRate>& rates, engine::Random& random);
}  // namespace LineColorSorter

// The Normal order's clumps. A group's records come in row order, so they are shuffled before they are cut.
class LinePassengerColorSorter {
 public:
  PassengerList SortColors(PassengerList records, const std::vector<GroupSpawnRate>& rates,
                           engine::Random& random) const;
};

class ConverLinePassengerToDictionary {
 public:
  // Colours in order of first appearance.
  using PassengersByColor = std::vector<std::pair<ItemColor, PassengerList>>;
  // Each colour's records, in their order.
  PassengersByColor ConvertToDics(PassengerList records) const;
};

class LinePassengerSortByPattern {
 public:
  // Gathers each colour: those of the pattern first, then the others as they first appear.
  PassengerList SortListPassengerByPattern(PassengerList records, const std::vector<ItemColor>& pattern) const;

 private:
  ConverLinePassengerToDictionary converLinePassengerToDictionary;
};

// Special cats keep their places in a line while the normal ones around them are ordered.
class LinePassengerSortVipPassenger {
 public:
  using VipPlaces = std::map<std::size_t, PassengerData>;
  // Takes the special cats out of the records, by the place each held.
  VipPlaces SortVipPassengerFromLine(PassengerList& records) const;
  // Puts them back at those places, or at the end when the records have become shorter.
  void AddVipPassengerToLine(const VipPlaces& places, PassengerList& records) const;
};

// Orders the cats of a group row when the group reaches the front of its pool. Special cats keep their positions.
class ILineDifficultyStrategy {
 public:
  virtual ~ILineDifficultyStrategy() = default;
  virtual PassengerList SortWithDifficulty(PassengerList records, const GroupPassenger& row) = 0;
};

// Random clumps, their lengths drawn from the row's rates.
class LineDifficultyStrategyNormal final : public ILineDifficultyStrategy {
 public:
  explicit LineDifficultyStrategyNormal(engine::Random& random) : random_(random) {}
  PassengerList SortWithDifficulty(PassengerList records, const GroupPassenger& row) override;

 private:
  engine::Random& random_;
  std::vector<GroupSpawnRate> groupSpawnRateDictionary;
  PassengerGroupSpawnRateCreator groupSpawnRateCreator;
  LinePassengerColorSorter linePassengerColorSorter;
  LinePassengerSortVipPassenger linePassengerSortVipPassenger;
};

// Leads with the colours of the cars that are free to leave, two or three cats at a time.
class LineDifficultyStrategyHard final : public ILineDifficultyStrategy {
 public:
  LineDifficultyStrategyHard(const BoardColors& board, engine::Random& random) : board_(board), random_(random) {}
  PassengerList SortWithDifficulty(PassengerList records, const GroupPassenger& row) override;
  // The colours in turn; while five or more remain, the turn after the third uses up the earliest of them.
  PassengerList GenerateHardQueue(PassengerList records);

 private:
  const BoardColors& board_;
  engine::Random& random_;
  ConverLinePassengerToDictionary converLinePassengerToDictionary;
  LinePassengerSortByPattern linePassengerSortByPattern;
  LinePassengerSortVipPassenger linePassengerSortVipPassenger;
};

// Leads with the colours of the blocked cars near the exit, two or three cats at a time.
class LineDifficultyStrategyStuck final : public ILineDifficultyStrategy {
 public:
  LineDifficultyStrategyStuck(const BoardColors& board, engine::Random& random) : board_(board), random_(random) {}
  PassengerList SortWithDifficulty(PassengerList records, const GroupPassenger& row) override;
  // The colours in turn.
  PassengerList GenerateStuckQueue(PassengerList records);

 private:
  const BoardColors& board_;
  engine::Random& random_;
  LinePassengerSortByPattern linePassengerSortByPattern;
  ConverLinePassengerToDictionary converLinePassengerToDictionary;
  LinePassengerSortVipPassenger linePassengerSortVipPassenger;
};

// One strategy for each difficulty, shared by the groups of a line. The generator must outlive it.
class LineDifficultyFactory {
 public:
  LineDifficultyFactory(BoardColors board, engine::Random& random);
  LineDifficultyFactory(const LineDifficultyFactory&) = delete;
  LineDifficultyFactory& operator=(const LineDifficultyFactory&) = delete;

  // Null, and logged, for a difficulty that has none.
  ILineDifficultyStrategy* GetLineDifficultyStrategy(LineDifficulty difficulty) const;

 private:
  BoardColors board_;
  std::map<LineDifficulty, std::unique_ptr<ILineDifficultyStrategy>> strategies;
};
