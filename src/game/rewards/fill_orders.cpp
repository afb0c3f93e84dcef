/*
 * Climbs from the current order, spending pieces on each until one cannot be filled.
 */
#include "game/rewards/fill_orders.h"

#include <algorithm>
#include <cstdint>
#include <limits>

OrderProgress FillOrders(std::span<const int> require, int order, int fragment, int collected) {
  OrderProgress progress;
  const int maxOrder = int(require.size());
  const int firstFragment = fragment;
  // Wide enough that a damaged record's counts cannot overflow while they are added.
  std::int64_t held = fragment;
  std::int64_t added = collected;
  while (order >= 1 && order <= maxOrder) {
    const int need = require[std::size_t(order - 1)];
    if (held + added < need) break;
    // With needs {3, 5}, order 1 holding 2 and 7 coming, order 1 passes on 9 - 3 = 6. Order 2 is
    // the last, so its spare piece is dropped and 0 is left.
    added = order == maxOrder ? (progress.completed.empty() ? firstFragment : 0) : held + added - need;
    progress.completed.push_back(order);
    ++order;
    held = 0;
  }
  progress.order = order;
  const std::int64_t left = progress.completed.empty() ? held + added : added;
  progress.fragment =
      int(std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  return progress;
}
