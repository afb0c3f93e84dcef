// Turns a group row of a line into cat records and orders them. Plain rules over values: no scene is needed.
#pragma once

#include <functional>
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

// One normal cat for each that the row counts, shuffled.
PassengerList CreateColorList(const GroupPassenger& row, engine::Random& random);
// The row's rates above zero, by increasing size.
std::vector<GroupSpawnRate> CreateGroupSpawnRate(const GroupPassenger& row);

// A run length: the first size at which the running sum of the rates reaches a draw from 1 to 100, else 1.
int GetRandomGroupSize(const std::vector<GroupSpawnRate>& rates, engine::Random& random);
// Cuts the records into runs of one colour, whose lengths are drawn from the rates.
PassengerList SortColors(PassengerList records, const std::vector<GroupSpawnRate>& rates, engine::Random& random);
// Gathers each colour: those of the pattern first, then the others as they first appear.
PassengerList SortListPassengerByPattern(const PassengerList& records, const std::vector<ItemColor>& pattern);
// Deals the colours in turn, two or three cats at a time.
PassengerList GenerateStuckQueue(const PassengerList& records, engine::Random& random);
// Likewise, but while five or more colours remain the fourth turn uses up the earliest of them.
PassengerList GenerateHardQueue(const PassengerList& records, engine::Random& random);

// Orders the records by the row's difficulty. Special cats keep their positions.
PassengerList SortWithDifficulty(PassengerList records, const GroupPassenger& row, const BoardColors& board,
                                 engine::Random& random);
