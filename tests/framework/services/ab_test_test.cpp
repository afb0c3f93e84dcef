/*
 * Starts the test manager with hand-made test models and checks which option a player gets, what
 * is stored and what is announced. Choices are kept in the player preferences as JSON, so a test
 * can play a returning player by writing there before Initialize. Fixed weights make each choice
 * predictable even though the manager draws at random.
 */
#include <gmock/gmock.h>

#include "framework/services/ab_test_manager.h"
#include "framework/storage/player_prefs_helper.h"
#include "support/world_test.h"

namespace {

ABTestModel Model(std::string name, std::string state, int percentUser, std::vector<int> percentOpt,
                  std::vector<std::string> options = {"a", "b"}) {
  ABTestModel model;
  model.abName = std::move(name);
  model.listOptName = std::move(options);
  model.listOptData = {"data-a", "data-b"};
  model.percentOpt = std::move(percentOpt);
  model.percentUser = percentUser;
  model.state = std::move(state);
  return model;
}

class ABTestTest : public WorldTest {
 protected:
  ABTestManagerBase& Manager() {
    // The manager is created on first use, which lets a test fill the preferences before it
    // exists.
    if (!manager) manager = &world.Create("AB").Add<ABTestManagerBase>();
    return *manager;
  }
  ABTestManagerBase* manager = nullptr;
};

TEST_F(ABTestTest, TheWeightedPickTakesTheLastEntryWhoseStartIsReached) {
  const std::vector<int> weights{70, 10, 20};
  std::vector<int> picks;
  // The weights start at 0, 70 and 80. A draw of 79 has reached 70 but not 80 and gives index 1.
  for (int draw : {0, 69, 70, 79, 80, 99}) picks.push_back(ABTestManagerBase::GetIndexRandom(weights, draw));
  EXPECT_THAT(picks, testing::ElementsAre(0, 0, 1, 1, 2, 2));
  // Both entries start at 0, so the last one wins despite its zero weight. Below, the second entry
  // starts at 50, which 49 does not reach.
  EXPECT_EQ(ABTestManagerBase::GetIndexRandom({0, 0}, 0), 1);
  EXPECT_EQ(ABTestManagerBase::GetIndexRandom({50, 0}, 49), 0);
  EXPECT_EQ(ABTestManagerBase::GetIndexRandom({}, 0), 0);
}

TEST_F(ABTestTest, ANewPlayerJoinsARunningTestAndKeepsItsOption) {
  // Weights of 0 and 1 both start at 0, so any draw picks option 1.
  Manager().Initialize({Model("shop", "RUN", 100, {0, 1})}, /*isBackendReady=*/true);
  ASSERT_TRUE(Manager().Current());
  EXPECT_EQ(Manager().GetABTestOption("shop"), 1);
  EXPECT_EQ(Manager().GetABTestData("shop"), "data-b");
  // A name without a running test answers -1.
  EXPECT_EQ(Manager().GetABTestOption("other"), -1);
  EXPECT_THAT(PlayerPrefsHelper::GetString(ABTestManagerBase::kCurrentKey), testing::HasSubstr(R"("focusOpIdx":1)"));
}

TEST_F(ABTestTest, AStoredTestThatMovedToFocusGivesTheFocusOption) {
  ABTestModel stored = Model("shop", "RUN", 100, {1, 0});
  stored.focusOpIdx = 0;
  // The player counts as known and already holds option 0, so the new choice must come from the
  // incoming model.
  PlayerPrefsHelper::SetInt(ABTestManagerBase::kNewUserKey, 1);
  PlayerPrefsHelper::SetString(ABTestManagerBase::kCurrentKey, stored.ToJson());
  ABTestModel focus = Model("shop", "FOCUS", 100, {1, 0});
  // The focus option differs from the stored one, which shows that it replaces the old choice.
  focus.focusOpIdx = 1;
  Manager().Initialize({focus}, true);
  EXPECT_EQ(Manager().GetABTestOption("shop"), 1);
  EXPECT_THAT(PlayerPrefsHelper::GetString(ABTestManagerBase::kCurrentKey), testing::HasSubstr(R"("state":"FOCUS")"));
}

TEST_F(ABTestTest, AnOptionWithoutANameIsStoredButNotAnnounced) {
  int announced = 0;
  Manager().OnABTestChosen.Add(&world, [&announced](const ABTestModel*) { ++announced; });
  // All three weights start at 0 or below the third, so index 2 is chosen, but there is only one
  // name. The index is kept, while the missing name logs an error and stops the event.
  Manager().Initialize({Model("x", "RUN", 100, {0, 0, 5}, {"only"})}, true);
  EXPECT_EQ(announced, 0);
  EXPECT_THAT(log, testing::Contains("[ABTest] EventName error"));
  EXPECT_EQ(Manager().Current()->focusOpIdx, 2);
}

TEST_F(ABTestTest, AFirstStartWithoutTheBackEndMarksThePlayerAsReturning) {
  Manager().Initialize({Model("shop", "RUN", 100, {0, 1})}, /*isBackendReady=*/false);
  EXPECT_FALSE(Manager().Current());
  // Without the back end no test is joined, yet the player is already marked.
  EXPECT_EQ(PlayerPrefsHelper::GetInt(ABTestManagerBase::kNewUserKey), 1);
  ABTestModel odd = Model("odd", "PAUSED", 0, {});
  // An unknown state is treated as stopped and leaves a line in the log.
  EXPECT_EQ(odd.GetState(), ABTestState::STOP);
  EXPECT_THAT(log, testing::Contains("PAUSED undefined"));
}

}  // namespace
