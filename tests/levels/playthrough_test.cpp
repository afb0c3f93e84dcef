#include "levels/playthrough.h"

#include <gtest/gtest.h>

#include "game/player/city_progression.h"

namespace {

using namespace levels;

using Holdings = std::map<std::string, int, std::less<>>;

TEST(PlaythroughTest, ALevelEarnsWhatItHasMoreOfButNotFragmentsNorTheFirstStepOfANewTrail) {
  const Visit before{.holdings = {{"cards", 3}, {"School fragments", 2}, {"trail", 6}, {"trail step", 3}, {"SORT", 2}}};
  struct Case {
    Holdings now;
    std::vector<Spend> spent;
    std::vector<std::string> earned;
  };
  for (const Case& each : {
           Case{
               {{"cards", 5}, {"School fragments", 7}, {"trail", 6}, {"trail step", 3}, {"SORT", 2}}, {}, {"cards +2"}},
           Case{{{"cards", 3}, {"trail", 6}, {"trail step", 4}, {"Church order", 1}, {"SORT", 2}},
                {},
                {"Church order 1", "trail step 4"}},
           // The next week's trail starts from its first step again: reaching it earns nothing yet.
           Case{{{"cards", 3}, {"trail", 7}, {"trail step", 1}, {"SORT", 2}}, {}, {}},
           Case{{{"cards", 3}, {"trail", 7}, {"trail step", 2}, {"SORT", 2}}, {}, {"trail step 2"}},
           // A sort taken from the stock and one earned leave the stock as it was; one bought with coins earns nothing.
           Case{{{"cards", 3}, {"trail", 6}, {"trail step", 3}, {"SORT", 2}}, {{"SORT", 0}}, {"SORT +1"}},
           Case{{{"cards", 3}, {"trail", 6}, {"trail step", 3}, {"SORT", 1}}, {{"SORT", 0}, {"SORT", 0}}, {"SORT +1"}},
           Case{{{"cards", 3}, {"trail", 6}, {"trail step", 3}, {"SORT", 2}}, {{"SORT", 100}, {"revive", 0}}, {}},
       }) {
    EXPECT_EQ(EarnedOn(Visit{.spent = each.spent, .holdings = each.now}, &before), each.earned);
  }
  EXPECT_EQ(EarnedOn(Visit{.holdings = {{"School stage", 1}}}, nullptr), std::vector<std::string>{"School stage 1"});
}

TEST(PlaythroughTest, TheEconomyTellsTheStockWhereCoinsWentWhenBuildingsCompleteAndTheTrailFirstSteps) {
  const int complete = int(BuildingState::State_Complete);
  Playthrough run{.boosters = {{"SORT", 2, 100}, {"JETPACK", 5, 50}}};
  // Sixty coins a level; the school completes on level 3, the trail's first step comes on level 4, two sorts come
  // with their unlock and a jetpack with its own.
  for (int level = 1; level <= 20; ++level) {
    Visit visit{.level = level, .coinsEarned = 60 * level};
    visit.holdings = {{"School stage", level >= 3 ? complete : 1}, {"trail", 6}, {"trail step", level >= 4 ? 2 : 1}};
    if (level >= 2) visit.holdings["SORT"] = level >= 14 ? 3 : 2;
    if (level >= 5) visit.holdings["JETPACK"] = 1;
    run.visits.push_back(visit);
  }
  // On level 12 a sort from the stock rescues the player and another is earned; on level 14 one more is earned. A
  // jetpack is bought on level 17, a revive on level 18.
  run.visits[11].spent = {{"SORT", 0}};
  run.visits[16].spent = {{"JETPACK", 50}};
  run.visits[17].spent = {{"JETPACK", 0}, {"revive", 450}};
  run.visits[17].holdings["JETPACK"] = 0;
  run.visits[18].holdings["JETPACK"] = 0;
  run.visits[19].holdings["JETPACK"] = 2;
  for (Visit& visit : run.visits)
    visit.coins = visit.coinsEarned - (visit.level >= 18 ? 500 : visit.level == 17 ? 50 : 0);
  const std::vector<std::string> expected{
      "boosters unlock: SORT on level 2 for 100 coins, JETPACK on level 5 for 50 coins",
      "SORT after levels 10 to 100: held 2 to 3, earned 2, spent 1 from the stock and 0 bought with coins",
      "JETPACK after levels 10 to 100: held 0 to 2, earned 2, spent 1 from the stock and 1 bought with coins",
      "coins earned 1200, held 700 at the end; spent on 1 x JETPACK for 50 coins, 1 x revive for 450 coins",
      "coins spent on levels: 17 18",
      "from level 15 at most 2 levels in a row spend no coins (up to level 16)",
      "School complete on level 3",
      "Market not complete",
      "Church not complete",
      "at most 6 levels in a row earn nothing besides coins (up to level 11)",
      "the trail opened on level 1 and its first step was reached on level 4",
  };
  EXPECT_EQ(EconomyOf(run), expected);
}

TEST(PlaythroughTest, TwoRunsDifferWhereTheirReportLogOrRecordFirstDoes) {
  const Playthrough run{
      .visits = {{.level = 1, .tries = 1}}, .log = {"start", "spin 2"}, .record = {{"prefs.db", "ab"}}};
  EXPECT_EQ(FirstDifference(run, run), std::nullopt);
  struct Case {
    Playthrough other;
    std::string said;
  };
  for (Case& each : std::vector<Case>{
           {{.visits = {{.level = 1, .tries = 2}}, .log = run.log, .record = run.record}, "the report's line 2"},
           {{.visits = run.visits, .log = {"start", "spin 5"}, .record = run.record}, "the log's line 2"},
           {{.visits = run.visits, .log = {"start"}, .record = run.record}, "the log's line 2"},
           {{.visits = run.visits, .log = run.log, .record = {{"prefs.db", "aB"}}}, "the record's prefs.db differs"},
           {{.visits = run.visits, .log = run.log, .record = {{"prefs.db", "ab"}, {"cards.db", ""}}},
            "the record's cards.db was left only once"},
       }) {
    const auto found = FirstDifference(run, each.other);
    ASSERT_TRUE(found) << each.said;
    EXPECT_TRUE(found->starts_with(each.said)) << *found;
    EXPECT_TRUE(FirstDifference(each.other, run)) << each.said;
  }
}

}  // namespace
