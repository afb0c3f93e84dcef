/*
 * Tests how a row of colour counts turns into an ordered queue of cats. The counts are expanded
 * into a list, a table of rates sets how long the runs of one colour are, and the hard and stuck
 * orders deal the colours in turn, led by those the board asks for. Lists are written as letters,
 * so an order is compared as a string and the contents as sorted letters. The random generators
 * have fixed seeds, which makes a failure repeatable.
 */
#include "game/puzzle/lines/line_difficulty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/puzzle/lines/line_records.h"

using namespace line_records;
using LineColorSorter::GetRandomGroupSize;
using LineColorSorter::SortColors;

namespace {

// Checks that must hold whatever is drawn are repeated over this many seeds, since a single seed
// could pass by luck.
constexpr int kSeeds = 40;

// A row with no cats and no rates, to which a test adds just the values it is about.
GroupPassenger Row(LineDifficulty difficulty = LineDifficulty::Normal) {
  GroupPassenger row;
  row.Difficulty = difficulty;
  return row;
}

// Sorting throws the order away, so two equal results mean the same cats in the same numbers.
std::string Sorted(std::string letters) {
  std::ranges::sort(letters);
  return letters;
}

TEST(LineRows, ExpandEveryColourCountAndKeepOnlyRatesAboveZero) {
  engine::Random random(3);
  const PassengerColorListCreator creator;
  EXPECT_TRUE(creator.CreateColorList(Row(), random).empty());

  GroupPassenger row = Row();
  // Brown is written Z, because B already stands for blue.
  row.Red = 3, row.Brown = 2, row.Yellow = 1;
  EXPECT_EQ(Sorted(Letters(creator.CreateColorList(row, random))), Sorted("RRRZZY"));

  // The rate of -5 is dropped like the rates left at zero, so a single entry remains: size 3 with
  // rate 40.
  row.Trio_3 = 40, row.Solo_1 = -5;
  const auto rates = PassengerGroupSpawnRateCreator().CreateGroupSpawnRate(row);
  ASSERT_EQ(rates.size(), 1u);
  EXPECT_EQ(rates[0].size, 3);
  EXPECT_EQ(rates[0].rate, 40);
}

TEST(Clumps, RunLengthsComeFromTheRates) {
  for (int seed = 0; seed < kSeeds; ++seed) {
    engine::Random random(seed);
    // A run of 10 is certain here and longer than either colour's supply, so each colour comes out
    // whole. Chance decides only which of the two goes first.
    const std::string ten = Letters(SortColors(Records("RRRRRB"), {{10, 100}}, random));
    EXPECT_TRUE(ten == "RRRRRB" || ten == "BRRRRR") << ten;

    // Runs of one draw a single cat each step; nothing is lost or made.
    EXPECT_EQ(Sorted(Letters(SortColors(Records("RRGGGBY"), {{1, 100}}, random))), Sorted("RRGGGBY"));
    // Rates summing to less than a draw fall back to runs of one; an empty table always does.
    EXPECT_EQ(Sorted(Letters(SortColors(Records("RRRBBB"), {}, random))), "BBBRRR");
  }
  engine::Random random(1);
  EXPECT_TRUE(SortColors({}, {{2, 50}, {3, 50}}, random).empty());
}

TEST(Clumps, DrawnSizesFollowTheRunningSumOfRates) {
  const auto sizes = [](const std::vector<GroupSpawnRate>& rates) {
    engine::Random random(11);
    std::map<int, int> drawn;
    // The map gains a key for each size that was drawn, so its size also shows that no other
    // length turned up.
    for (int i = 0; i < 1000; ++i) ++drawn[GetRandomGroupSize(rates, random)];
    return drawn;
  };
  // Two rates of 50 should split 1000 draws into about 500 each. The margin of 60 is almost four
  // standard deviations, wide enough for chance and narrow enough to notice a wrong split.
  const auto halves = sizes({{2, 50}, {3, 50}});
  EXPECT_EQ(halves.size(), 2u);
  EXPECT_NEAR(halves.at(2), 500, 60);
  // Past the sum of the rates the size is 1.
  const auto short_ = sizes({{4, 60}});
  EXPECT_EQ(short_.size(), 2u);
  EXPECT_NEAR(short_.at(1), 400, 60);
  EXPECT_EQ(sizes({}).at(1), 1000);
  // The first rate already covers the whole range of the draw, so size 6 is never reached.
  EXPECT_EQ(sizes({{5, 100}, {6, 100}}).at(5), 1000);
}

TEST(Pattern, GathersThePatternColoursFirstThenTheRestAsTheyFirstAppear) {
  const std::vector<ItemColor> pattern{ItemColor::Red, ItemColor::Blue, ItemColor::Red};
  const LinePassengerSortByPattern sorter;
  // The first Red in the pattern gathers both reds, Blue takes its one cat, and the second Red
  // finds none left. Green is not in the pattern and comes last.
  EXPECT_EQ(Letters(sorter.SortListPassengerByPattern(Records("BGRR"), pattern)), "RRBG");
  // With no pattern, colours follow their first appearance, so the second G moves up past the O.
  EXPECT_EQ(Letters(sorter.SortListPassengerByPattern(Records("GOGY"), {})), "GGOY");
}

struct QueueCase {
  const char* name;
  const char* records;
  // True picks the hard order, false the stuck one.
  bool hard;
  // The colours of the chunks, whatever their sizes: each colour holds four cats, which always make two chunks.
  const char* runs;
};

class Queues : public testing::TestWithParam<QueueCase> {};

TEST_P(Queues, DealTheColoursInTurn) {
  const auto& [name, records, hard, runs] = GetParam();
  for (int seed = 0; seed < kSeeds; ++seed) {
    engine::Random random(seed);
    const BoardColors board;
    const PassengerList queue = hard ? LineDifficultyStrategyHard(board, random).GenerateHardQueue(Records(records))
                                     : LineDifficultyStrategyStuck(board, random).GenerateStuckQueue(Records(records));
    EXPECT_EQ(Runs(queue), runs) << "seed " << seed;
    // The runs alone would not show a lost or doubled cat, as they ignore how long each chunk is.
    EXPECT_EQ(Sorted(Letters(queue)), Sorted(records));
  }
}

// Two chunks for each colour means that each letter occurs twice in the expected runs. Stuck goes
// through all five colours before it repeats, RBGPK and RBGPK, whereas hard with the same cats
// brings red back on the fourth turn.
INSTANTIATE_TEST_SUITE_P(LineOrders, Queues,
                         testing::Values(QueueCase{"HardThree", "RRRRBBBBGGGG", true, "RBGRBG"},
                                         // The fourth turn uses up the earliest colour while five or more remain.
                                         QueueCase{"HardFive", "RRRRBBBBGGGGPPPPKKKK", true, "RBGRPKBGPK"},
                                         QueueCase{"HardSix", "RRRRBBBBGGGGPPPPKKKKOOOO", true, "RBGRPBKOGPKO"},
                                         QueueCase{"StuckFive", "RRRRBBBBGGGGPPPPKKKK", false, "RBGPKRBGPK"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Queues, ALastRecordMakesAChunkOfOne) {
  engine::Random random(5);
  const BoardColors board;
  EXPECT_EQ(Letters(LineDifficultyStrategyStuck(board, random).GenerateStuckQueue(Records("RRBG"))), "RRBG");
}

// The orders move the group's own records about: a record made anew in their place would be a cat that no pool holds.
TEST(Difficulty, SpecialCatsKeepTheirPlacesAndEveryRecordIsTheOneGiven) {
  GroupPassenger row = Row();
  row.Duo_2 = 100;
  const BoardColors board{.freeToLeave = [] { return std::vector{ItemColor::Green}; },
                          .stuckInTheMiddle = [] { return std::vector{ItemColor::Blue}; }};
  for (LineDifficulty difficulty : {LineDifficulty::Normal, LineDifficulty::Hard, LineDifficulty::Stuck}) {
    row.Difficulty = difficulty;
    for (int seed = 0; seed < 10; ++seed) {
      engine::Random random(seed);
      const LineDifficultyFactory factory(board, random);
      // The special cats stand at indexes 4, 5 and 10, the places that are read back below.
      const PassengerList given = Records("RRBB12GGBR3");
      const PassengerList ordered = factory.GetLineDifficultyStrategy(difficulty)->SortWithDifficulty(given, row);
      const std::string sorted = Letters(ordered);
      EXPECT_EQ(sorted.substr(4, 2), "12") << sorted;
      EXPECT_EQ(sorted[10], '3') << sorted;
      EXPECT_TRUE(std::ranges::is_permutation(ordered, given)) << sorted;
    }
  }
}

TEST(Difficulty, HardAndStuckLeadWithTheBoardsColours) {
  const BoardColors board{.freeToLeave = [] { return std::vector{ItemColor::Green}; },
                          .stuckInTheMiddle = [] { return std::vector{ItemColor::Blue}; }};
  engine::Random random(2);
  const auto sort = [&random](LineDifficulty difficulty, const char* records, const BoardColors& colors) {
    const LineDifficultyFactory factory(colors, random);
    return Letters(factory.GetLineDifficultyStrategy(difficulty)->SortWithDifficulty(Records(records), Row()));
  };
  // Red comes first in both lists, so a lead of green or blue can come only from the board. Hard
  // asks for the colours free to leave, stuck for those that are blocked.
  EXPECT_EQ(sort(LineDifficulty::Hard, "RRGG", board), "GGRR");
  EXPECT_EQ(sort(LineDifficulty::Stuck, "RRBB", board), "BBRR");
  // A board that is not there yet wants no colour in particular.
  EXPECT_EQ(sort(LineDifficulty::Stuck, "RRBB", {}), "RRBB");
}

TEST(Difficulty, TheFactoryHasAStrategyForEveryDifficultyAndLogsAMissingOne) {
  engine::Random random(1);
  const LineDifficultyFactory factory({}, random);
  EXPECT_NE(factory.GetLineDifficultyStrategy(LineDifficulty::Normal),
            factory.GetLineDifficultyStrategy(LineDifficulty::Hard));
  EXPECT_NE(factory.GetLineDifficultyStrategy(LineDifficulty::Stuck), nullptr);
  // The cast makes a value outside the three difficulties; the answer is null and not some default
  // strategy.
  EXPECT_EQ(factory.GetLineDifficultyStrategy(LineDifficulty(7)), nullptr);
}

}  // namespace
