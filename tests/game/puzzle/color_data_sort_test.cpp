/*
 * Checks that the remainder is the count less what was checked off.
 */
#include "game/puzzle/level/color_data_sort.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorDataSortTest, TellsWhatIsLeftToFindAndNamesItself) {
  ColorDataSort need(ItemColor::Red, 6);
  EXPECT_EQ(need.ToString(), "color: Red, count: 6");
  need.UpdateCountCheck(2);
  need.UpdateCountCheck(1);
  EXPECT_EQ(need.GetTotalRemain(), 3);
  // Replaces the 6 but keeps the 3 checked, leaving 1.
  need.UpdateCount(4);
  EXPECT_EQ(need.ToString(), "color: Red, count: 4");
  EXPECT_EQ(need.GetTotalRemain(), 1);
}

}  // namespace
