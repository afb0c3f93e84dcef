#include "game/puzzle/lines/line_sort.h"

#include <algorithm>

#include "game/puzzle/lines/line_records.h"
#include "support/world_test.h"

using namespace line_records;

namespace {

// A pool that holds exactly the given records, in that order.
std::unique_ptr<PassengerPool> PoolOf(std::string_view letters) {
  engine::Random random(1);
  auto pool = std::make_unique<PoolPassengerManager>(PassengerLineData(), random);
  for (const auto& record : Records(letters)) pool->AddOrInsertPassengerDataToPool(record, -1);
  return pool;
}

std::string Letters(const std::vector<SortedCat>& cats) {
  std::string letters;
  for (const auto& cat : cats) letters += Letter(cat.data);
  return letters;
}

// Where each cat stood, '-' for one fetched from the pool.
std::string Origins(const std::vector<SortedCat>& cats) {
  std::string origins;
  for (const auto& cat : cats) origins += cat.from ? char('0' + *cat.from) : '-';
  return origins;
}

using LineSortTest = WorldTest;

TEST_F(LineSortTest, TheNeededColourComesFirstFromTheLineThenFromThePool) {
  auto pool = PoolOf("RRYY");
  std::vector<ColorDataSort> needs{{ItemColor::Red, 4}};
  const auto sorted = SortLineWithColorNeed(Records("BRGRWO"), needs, *pool);
  EXPECT_EQ(Letters(sorted), "RRRRBG");
  EXPECT_EQ(Origins(sorted), "13--02");
  // The cats that no longer fit wait at the front of the pool, in their line order.
  EXPECT_EQ(ColorLetters(pool->GetAllPassenger()), "WOYY");
  EXPECT_EQ(needs[0].GetTotalRemain(), 0);
}

TEST_F(LineSortTest, AColourThatNobodyHasStaysNeededAndTheLineKeepsItsOtherCats) {
  auto pool = PoolOf("YY");
  std::vector<ColorDataSort> needs{{ItemColor::Red, 4}};
  EXPECT_EQ(Letters(SortLineWithColorNeed(Records("BRGRWO"), needs, *pool)), "RRBGWO");
  EXPECT_EQ(needs[0].GetTotalRemain(), 2);
  EXPECT_EQ(ColorLetters(pool->GetAllPassenger()), "YY");
}

TEST_F(LineSortTest, TwoCarsOfOneColourTakeTheNextCatsInTurn) {
  auto pool = PoolOf("");
  std::vector<ColorDataSort> needs{{ItemColor::Red, 2}, {ItemColor::Red, 2}};
  EXPECT_EQ(Origins(SortLineWithColorNeed(Records("RBRRGR"), needs, *pool)), "023514");
}

TEST_F(LineSortTest, ANeedTheLineCannotHoldPullsItsColourToTheFrontOfThePool) {
  auto pool = PoolOf("GGGGGGY");
  std::vector<ColorDataSort> needs{{ItemColor::Red, 2}, {ItemColor::Green, 5}};
  EXPECT_EQ(Letters(SortLineWithColorNeed(Records("RRBBBB"), needs, *pool)), "RRGGGG");
  EXPECT_EQ(ColorLetters(pool->GetAllPassenger()), "GBBBBGY");
  EXPECT_EQ(needs[1].GetTotalRemain(), 1);
}

TEST_F(LineSortTest, LinesOfOneSortShareWhatTheyHaveGathered) {
  auto first = PoolOf("");
  auto second = PoolOf("RRR");
  std::vector<ColorDataSort> needs{{ItemColor::Red, 3}};
  SortLineWithColorNeed(Records("RBBB"), needs, *first);
  EXPECT_EQ(needs[0].GetTotalRemain(), 2);
  // The second line gathers the colour again at its own front; only the remaining need reaches into its pool.
  EXPECT_EQ(Letters(SortLineWithColorNeed(Records("BBRB"), needs, *second)), "RRRB");
  EXPECT_EQ(ColorLetters(second->GetAllPassenger()), "BBR");
}

}  // namespace
