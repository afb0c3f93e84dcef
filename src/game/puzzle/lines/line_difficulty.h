// Turns a group row of a line into cat records and orders them. Plain rules over values: no scene is needed.
#pragma once

#include <functional>
#include <map>
#include <memory>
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

// The stateless helpers that build and order a row's cats, each under its own name.
namespace PassengerColorListCreator {
// One normal cat for each that the row counts, shuffled.
PassengerList CreateColorList(const GroupPassenger& row, engine::Random& random);
}  // namespace PassengerColorListCreator

namespace PassengerGroupSpawnRateCreator {
// The row's rates above zero, by increasing size.
std::vector<GroupSpawnRate> CreateGroupSpawnRate(const GroupPassenger& row);
}  // namespace PassengerGroupSpawnRateCreator

// The clump sorter: the flat pool feeds it a row's colours, the Normal order a group's records.
namespace LineColorSorter {
// A run length: the first size at which the running sum of the rates reaches a draw from 1 to 100, else 1.
int GetRandomGroupSize(const std::vector<GroupSpawnRate>& rates, engine::Random& random);
// Cuts the records into runs of one colour, whose lengths are drawn from the rates.
PassengerList SortColors(PassengerList records, const std::vector<GroupSpawnRate>& rates, engine::Random& random);
}  // namespace LineColorSorter
namespace LinePassengerColorSorter = LineColorSorter;

namespace LinePassengerSortByPattern {
// Gathers each colour: those of the pattern first, then the others as they first appear.
PassengerList SortListPassengerByPattern(const PassengerList& records, const std::vector<ItemColor>& pattern);
}  // namespace LinePassengerSortByPattern

// Special cats keep their places in a line while the normal ones around them are ordered.
namespace LinePassengerSortVipPassenger {
using VipPlaces = std::map<std::size_t, PassengerData>;
// Takes the special cats out of the records, by the place each held.
VipPlaces SortVipPassengerFromLine(PassengerList& records);
// Puts them back at those places, or at the end when the records have become shorter.
void AddVipPassengerToLine(const VipPlaces& places, PassengerList& records);
}  // namespace LinePassengerSortVipPassenger

// Deals the colours in turn, two or three cats at a time.
PassengerList GenerateStuckQueue(const PassengerList& records, engine::Random& random);
// Likewise, but while five or more colours remain the fourth turn uses up the earliest of them.
PassengerList GenerateHardQueue(const PassengerList& records, engine::Random& random);

// Orders the records as that difficulty does. Special cats keep their positions.
PassengerList SortWithDifficulty(LineDifficulty difficulty, PassengerList records, const GroupPassenger& row,
                                 const BoardColors& board, engine::Random& random);

// Orders the cats of a group row when the group reaches the front of its pool.
class ILineDifficultyStrategy {
 public:
  virtual ~ILineDifficultyStrategy() = default;
  virtual PassengerList SortWithDifficulty(PassengerList records, const GroupPassenger& row) = 0;
};

// Normal cuts random clumps; Hard leads with the colours of the cars that are free to leave, and Stuck with those of
// the blocked cars near the exit.
template <LineDifficulty kDifficulty>
class LineDifficultyStrategy final : public ILineDifficultyStrategy {
 public:
  LineDifficultyStrategy(const BoardColors& board, engine::Random& random) : board_(board), random_(random) {}

  PassengerList SortWithDifficulty(PassengerList records, const GroupPassenger& row) override {
    return ::SortWithDifficulty(kDifficulty, std::move(records), row, board_, random_);
  }

 private:
  const BoardColors& board_;
  engine::Random& random_;
};

using LineDifficultyStrategyNormal = LineDifficultyStrategy<LineDifficulty::Normal>;
using LineDifficultyStrategyHard = LineDifficultyStrategy<LineDifficulty::Hard>;
using LineDifficultyStrategyStuck = LineDifficultyStrategy<LineDifficulty::Stuck>;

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
