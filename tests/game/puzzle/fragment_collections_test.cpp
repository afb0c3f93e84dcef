/*
 * Feeds cars one at a time into a tally and reads back two kinds of count: cars by type and colour
 * together, and cats by colour alone.
 */
#include "game/puzzle/level/fragment_collections.h"

#include <gtest/gtest.h>

namespace {

TEST(FragmentCollectionsTest, CountsCarsByTypeAndColourAndCatsBySeats) {
  FragmentCollections tally;
  EXPECT_FALSE(tally.IsHaveFragment());
  EXPECT_EQ(tally.ToString(), "");
  tally.UpdateCollection(CarType::Car_4_seat, ItemColor::Red);
  EXPECT_TRUE(tally.IsHaveFragment());
  tally.UpdateCollection(CarType::Car_6_seat, ItemColor::Red);
  tally.UpdateCollection(CarType::Car_4_seat, ItemColor::Red);
  tally.UpdateCollection(CarType::Car_10_seat, ItemColor::Black);

  EXPECT_EQ(tally.GetFragmentInCarCollection(CarType::Car_4_seat, ItemColor::Red), 2);
  EXPECT_EQ(tally.GetFragmentInCarCollection(CarType::Car_6_seat, ItemColor::Red), 1);
  // Seats add up across car types: two red cars of 4 and one of 6 give 4 + 6 + 4 = 14 cats.
  EXPECT_EQ(tally.GetFragmentInCatCollection(ItemColor::Red), 14);
  EXPECT_EQ(tally.GetFragmentInCatCollection(ItemColor::Black), 10);
  // A pair that was never added reads as 0, and the text below has no blue line.
  EXPECT_EQ(tally.GetFragmentInCarCollection(CarType::Car_6_seat, ItemColor::Blue), 0);
  EXPECT_EQ(tally.GetFragmentInCatCollection(ItemColor::Blue), 0);
  EXPECT_EQ(tally.ToString(),
            "-car type: Car_4_seat. car color: Red, fragment: 2\n"
            "-car type: Car_6_seat. car color: Red, fragment: 1\n"
            "-car type: Car_10_seat. car color: Black, fragment: 1\n"
            "- cat color: Red, fragment: 14\n"
            "- cat color: Black, fragment: 10\n");
}

}  // namespace
