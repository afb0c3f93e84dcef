#include "levels/playthrough.h"

#include <gtest/gtest.h>

#include "game/player/city_progression.h"

namespace {

using namespace levels;

using Holdings = std::map<std::string, int, std::less<>>;

TEST(PlaythroughTest, ALevelEarnsWhatItHasMoreOfButNotFragmentsNorTheFirstStepOfANewTrail) {
  const Visit before{.holdings = {{"cards", 3}, {"School fragments", 2}, {"trail", 6}, {"trail step", 3}}};
  struct Case {
    Holdings now;
    std::vector<std::string> earned;
  };
  for (const Case& each : {
           Case{{{"cards", 5}, {"School fragments", 7}, {"trail", 6}, {"trail step", 3}}, {"cards +2"}},
           Case{{{"cards", 3}, {"trail", 6}, {"trail step", 4}, {"Church order", 1}},
                {"Church order 1", "trail step 4"}},
           // The next week's trail starts from its first step again: reaching it earns nothing yet.
           Case{{{"cards", 3}, {"trail", 7}, {"trail step", 1}}, {}},
           Case{{{"cards", 3}, {"trail", 7}, {"trail step", 2}}, {"trail step 2"}},
       }) {
    EXPECT_EQ(EarnedOn(Visit{.holdings = each.now}, &before), each.earned);
  }
  EXPECT_EQ(EarnedOn(Visit{.holdings = {{"School stage", 1}}}, nullptr), std::vector<std::string>{"School stage 1"});
}

TEST(PlaythroughTest, TheEconomyTellsWhenBoostersCanBeBoughtBuildingsCompleteAndTheTrailFirstSteps) {
  const int complete = int(BuildingState::State_Complete);
  Playthrough run{.boosters = {{"SORT", 2, 100}, {"JETPACK", 5, 50}}};
  // Sixty coins a level; the school completes on level 3, the trail's first step comes on level 4.
  const std::vector<Holdings> held{{{"School stage", 1}, {"trail", 6}, {"trail step", 1}},
                                   {{"School stage", 1}, {"trail", 6}, {"trail step", 1}},
                                   {{"School stage", complete}, {"trail", 6}, {"trail step", 1}},
                                   {{"School stage", complete}, {"trail", 6}, {"trail step", 2}},
                                   {{"School stage", complete}, {"trail", 6}, {"trail step", 2}},
                                   {{"School stage", complete}, {"trail", 6}, {"trail step", 2}}};
  for (int level = 1; level <= int(held.size()); ++level) {
    run.visits.push_back({.level = level, .coinsEarned = 60 * level, .holdings = held[std::size_t(level - 1)]});
  }
  // The player keeps its coins but for 100 on level 4, when a sort rescued it, and holds one shuffle throughout.
  for (Visit& visit : run.visits) {
    visit.coins = visit.coinsEarned - (visit.level >= 4 ? 100 : 0);
    visit.holdings["SHUFFLE"] = 1;
  }
  run.visits[3].spent = {"SORT"};
  const std::vector<std::string> expected{
      "boosters unlock: SORT on level 2 for 100 coins, JETPACK on level 5 for 50 coins",
      // 120 coins on level 2 buy one, 140 on level 4 one more, and then the cheaper one twice on level 5 and once on 6.
      "coins alone buy 5 boosters, the first on level 2; levels between: 2 1 0 1",
      "School complete on level 3",
      "Market not complete",
      "Church not complete",
      "at most 2 levels in a row earn nothing besides coins (up to level 6)",
      "held after every fifth level: 5: 200 coins, SORT 0, SHUFFLE 1, JETPACK 0",
      "coins spent on levels: 4",
      "boosters spent on a level lost before: 4 SORT",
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
           {{.visits = {{.level = 1, .tries = 2}}, .log = run.log, .record = run.record}, "the report's line 1"},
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
