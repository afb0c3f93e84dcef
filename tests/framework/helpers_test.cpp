/*
 * Exercises small helpers: a queue that carries tasks to the main thread, shared waits, random
 * picks and screenshot names. The queue and the screenshot helper live as components in the test
 * world and do their work as frames pass, while the other helpers are called directly.
 */
#include <fstream>
#include <numeric>
#include <thread>

#include "framework/utils/coroutine_helper.h"
#include "framework/utils/do_on_main_thread.h"
#include "framework/utils/random_helper.h"
#include "framework/utils/taking_screen_shot.h"
#include "support/world_test.h"

using namespace engine;

using namespace GFramework;

using HelpersTest = WorldTest;

TEST_F(HelpersTest, TasksFromOtherThreadsRunOnceEachInOrder) {
  world.Create("Main thread").Add<Utils::DoOnMainThread>();
  std::vector<int> ran;
  // The worker only queues; the tasks append to the vector on the thread that runs the frames, so
  // it needs no lock. A lost task would keep the loop below running forever.
  std::jthread worker([&] {
    for (int i = 0; i < 200; ++i) Utils::DoOnMainThread::QueueOnMainThread([&ran, i] { ran.push_back(i); });
  });
  while (ran.size() < 200) Frames(1);
  worker.join();
  // One more frame after the last task would expose any that runs twice.
  Frames(1);
  std::vector<int> expected(200);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(ran, expected);
}

TEST_F(HelpersTest, ATaskThatThrowsLeavesTheRestForTheNextFrame) {
  world.Create("Main thread").Add<Utils::DoOnMainThread>();
  int later = 0;
  Utils::DoOnMainThread::QueueOnMainThread([] { throw std::runtime_error("broken"); });
  Utils::DoOnMainThread::QueueOnMainThread([&] { ++later; });
  Frames(1);
  // The exception ends this frame's batch without reaching the test. The thrower is not run again,
  // so the next frame gets to the second task.
  EXPECT_EQ(later, 0);
  Frames(1);
  EXPECT_EQ(later, 1);
}

TEST_F(HelpersTest, WaitsAreSharedPerDuration) {
  // Addresses are compared, so an equal wait in a new object would fail.
  EXPECT_EQ(&CoroutineHelper::GetWaitForSeconds(0.5f), &CoroutineHelper::GetWaitForSeconds(0.5f));
  EXPECT_NE(&CoroutineHelper::GetWaitForSeconds(0.5f), &CoroutineHelper::GetWaitForSeconds(1));
  EXPECT_EQ(CoroutineHelper::GetWaitForEndOfFrame().kind, Wait::Kind::EndOfFrame);
}

TEST_F(HelpersTest, RandomHelpersStayInRange) {
  EXPECT_TRUE(Helper::RandomHelper::Chance(1));
  auto indices = Helper::RandomHelper::ShuffledIndices(20);
  std::ranges::sort(indices);
  EXPECT_EQ(indices.front(), 0);
  EXPECT_EQ(indices.back(), 19);
  // Sorting puts equal indices side by side, so no adjacent pair means no repeats.
  EXPECT_EQ(std::ranges::adjacent_find(indices), indices.end());
  const std::vector<char> items{'a', 'b', 'c'};
  // Zero and negative weights must never win, which leaves b for all fifty draws.
  const std::vector<float> weights{0, 1, -2};
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(Helper::RandomHelper::WeightedChoice<char>(items, weights), 'b');
    EXPECT_NE(std::ranges::find(items, Helper::RandomHelper::Choice<char>(items)), items.end());
  }
  EXPECT_THROW(Helper::RandomHelper::Choice<char>({}), std::out_of_range);
}

TEST_F(HelpersTest, ScreenshotNamesCountOnFromTheFilesThere) {
  auto& shots = world.Create("Shots").Add<Utils::TakingScreenShot>();
  Frames(1);
  EXPECT_EQ(shots.captureWidth, 540);
  const std::string first = shots.uniqueFilename(540, 960);
  EXPECT_TRUE(first.ends_with("/screenshots/screen_540x960_0.png"));
  std::ofstream(first) << "png";
  std::ofstream(shots.folder + "/screen_540x960_9.png") << "png";
  Utils::TakingScreenShot again;
  again.folder = shots.folder;
  // A new helper finds two files and goes on with 2, not 10: it goes by the number of files, not
  // the highest name.
  EXPECT_TRUE(again.uniqueFilename(540, 960).ends_with("screen_540x960_2.png"));
}
