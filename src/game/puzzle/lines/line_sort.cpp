/*
 * Works out a line's new order on records alone, without touching the cats. Each need in turn
 * gathers its colour, the cats left over fill the remaining places, and the surplus returns to the
 * pool. Needs still open are served last, so that their cats end up ahead of that surplus in the
 * pool.
 */
#include "game/puzzle/lines/line_sort.h"

#include <algorithm>

#include "engine/log.h"

using engine::Log;

namespace {

// Moves up to `wanted` cats of that colour to the result, from the rest of the line and then from the pool.
int Gather(ItemColor color, int wanted, std::vector<SortedCat>& rest, PassengerPool& pool,
           std::vector<SortedCat>& result) {
  const std::size_t before = result.size();
  for (int i = 0; i < wanted; ++i) {
    // Takes the match nearest the head, so cats of one colour keep their relative order.
    const auto standing = std::ranges::find(rest, color, [](const SortedCat& cat) { return cat.data.ItemColor; });
    if (standing != rest.end()) {
      result.push_back(*standing);
      rest.erase(standing);
    } else if (auto record = pool.TryTakePassengerData(color)) {
      result.push_back({std::move(*record), std::nullopt});
    } else {
      Log("----> can not get color from pool : {}", EnumName(color));
    }
  }
  return int(result.size() - before);
}

void BringOpenNeedsForward(const std::vector<ColorDataSort>& needs, PassengerPool& pool) {
  // Collects everything before putting anything back, or a later take could draw a record that was
  // just returned.
  PassengerList collected;
  for (const auto& need : needs) {
    if (need.GetTotalRemain() <= 0) continue;
    Log("---> need color {}, {}", EnumName(need.Color()), need.GetTotalRemain());
    for (int i = 0; i < need.GetTotalRemain(); ++i) {
      auto record = pool.TryTakePassengerData(need.Color());
      if (!record) break;
      collected.push_back(std::move(*record));
    }
  }
  // Inserting at the front from the last to the first keeps the order: A, B, C goes in as C, B, A.
  for (; !collected.empty(); collected.pop_back()) pool.AddOrInsertPassengerDataToPool(collected.back(), 0);
}

}  // namespace

std::vector<SortedCat> SortLineWithColorNeed(const PassengerList& standing, std::vector<ColorDataSort>& needs,
                                             PassengerPool& pool) {
  std::vector<SortedCat> rest;
  for (std::size_t i = 0; i < standing.size(); ++i) rest.push_back({standing[i], i});

  std::vector<SortedCat> result;
  for (auto& need : needs) {
    // Never more than the places left: in a line of 5, needs of 3 and 4 get 3 and, once those are
    // found, 2.
    const int wanted = std::min(need.Count(), int(standing.size() - result.size()));
    need.UpdateCountCheck(Gather(need.Color(), wanted, rest, pool, result));
    Log("--> add Group with size [{}], final size [{}]", wanted, result.size());
  }
  // One cat leaves for each one drawn from the pool. In a line of 6 with 4 gathered, 1 of them
  // from the pool, 3 are left over; 4 + 3 exceeds 6, so the rearmost goes.
  for (; result.size() + rest.size() > standing.size(); rest.pop_back()) {
    pool.AddOrInsertPassengerDataToPool(rest.back().data, 0);
  }
  result.insert(result.end(), rest.begin(), rest.end());

  BringOpenNeedsForward(needs, pool);
  return result;
}
