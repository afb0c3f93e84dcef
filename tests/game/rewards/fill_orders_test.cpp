/*
 * Runs FillOrders over a table of cases, each giving the required pieces per order, the current
 * order, the pieces held and the pieces collected. Orders count from 1, and an order one past the
 * last means that the ladder is finished.
 */
#include "game/rewards/fill_orders.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(FillOrdersTest, PiecesFillOrdersInTurnCarryOnAndStopAtTheLast) {
  struct Case {
    const char* what;
    std::vector<int> require;
    int order, fragment, collected;
    std::vector<int> completed;
    int nextOrder, nextFragment;
  };
  const std::vector<int> tens{10, 10, 10};
  const std::vector<int> trail{6, 12, 20};
  // For 4 held and 19 collected against tens, 23 pays 10 twice, so orders 1 and 2 complete and 3
  // pieces carry on to order 3. With INT_MAX both held and collected, the sum no longer fits an
  // int.
  for (const Case& c : std::vector<Case>{
           {"too few fill none", tens, 1, 4, 3, {}, 1, 7},
           {"two at once, the rest carried", tens, 1, 4, 19, {1, 2}, 3, 3},
           {"steps of their own sizes", trail, 1, 3, 16, {1, 2}, 3, 1},
           {"a step filled exactly", tens, 2, 0, 10, {2}, 3, 0},
           {"every order: the surplus is dropped", tens, 1, 4, 40, {1, 2, 3}, 4, 0},
           {"the last alone keeps what it held", tens, 3, 4, 20, {3}, 4, 4},
           {"nothing new", tens, 1, 5, 0, {}, 1, 5},
           {"nothing at all", tens, 1, 0, 0, {}, 1, 0},
           {"a finished ladder fills nothing", tens, 4, 0, 50, {}, 4, 50},
           {"an empty ladder fills nothing", {}, 1, 0, 5, {}, 1, 5},
           {"counts at the top of their range", {10, 10}, 1, INT_MAX, INT_MAX, {1, 2}, 3, 0},
           {"far past the next order", trail, 2, 11, INT_MAX, {2, 3}, 4, 0},
       }) {
    const OrderProgress progress = FillOrders(c.require, c.order, c.fragment, c.collected);
    EXPECT_EQ(progress.completed, c.completed) << c.what;
    EXPECT_EQ(progress.order, c.nextOrder) << c.what;
    EXPECT_EQ(progress.fragment, c.nextFragment) << c.what;
  }
}

}  // namespace
