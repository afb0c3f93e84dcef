// The rule of the sort booster: the colours that the cars need come to the front of a line and of its pool.
#pragma once

#include <optional>

#include "game/puzzle/level/color_data_sort.h"
#include "game/puzzle/lines/passenger_pool.h"

struct SortedCat {
  PassengerData data;
  // Where it stood in the line; nothing for a cat fetched from the pool.
  std::optional<std::size_t> from;
};

// The new order of a line, as long as the old. Cats that no longer fit go to the front of the pool, behind those of
// any need that is still open. The lines of one sort share `needs`, which counts what they have gathered.
std::vector<SortedCat> SortLineWithColorNeed(const PassengerList& standing, std::vector<ColorDataSort>& needs,
                                             PassengerPool& pool);
