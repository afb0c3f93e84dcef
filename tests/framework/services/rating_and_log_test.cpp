/*
 * Checks the store review flow and the on-screen debug log in a test world. The review double only
 * records each step and keeps the callback, so a test plays the store by calling request and then
 * launch itself. The log tests write through static calls and read the text back from the service
 * instance.
 */
#include <gmock/gmock.h>

#include "engine/ports/platform.h"
#include "engine/ports/review.h"
#include "engine/ui/label.h"
#include "framework/services/debug_log_service.h"
#include "framework/services/rating_service.h"
#include "support/world_test.h"

using namespace engine;

namespace {

class ScriptedReview : public engine::StoreReview {
 public:
  void RequestReviewFlow(engine::Action<std::string, int> done) override {
    steps.push_back("request");
    request = std::move(done);
  }
  void LaunchReviewFlow(int flow, engine::Action<std::string> done) override {
    steps.push_back("launch " + std::to_string(flow));
    launch = std::move(done);
  }
  void Poll() override {}

  std::vector<std::string> steps;
  engine::Action<std::string, int> request;
  engine::Action<std::string> launch;
};

class RatingTest : public WorldTest {
 protected:
  // The rating member is added before this body runs, so the service has to fetch the review port
  // later than its own creation.
  RatingTest() { world.platform.review = review; }
  std::shared_ptr<ScriptedReview> review = std::make_shared<ScriptedReview>();
  RatingService& rating = world.Create("Rating").Add<RatingService>();
};

TEST_F(RatingTest, TheFlowThatWasGivenIsLaunched) {
  rating.Rating("app");
  // An empty first argument stands for no error, and the 7 must come back in the launch call.
  review->request("", 7);
  EXPECT_THAT(review->steps, testing::ElementsAre("request", "launch 7"));
  review->launch("");
  EXPECT_FALSE(rating.IsRequesting());
}

TEST_F(RatingTest, AnErrorEndsTheRequestSilently) {
  rating.Rating("app");
  review->request("no review today", 0);
  EXPECT_THAT(review->steps, testing::ElementsAre("request"));
  EXPECT_FALSE(rating.IsRequesting());
}

class DebugLogTest : public WorldTest {
 protected:
  DebugLogService& Make(bool debugBuild) {
    Object& holder = world.Create("DebugLog");
    DebugLogService& service = holder.Add<DebugLogService>();
    service.contentText = Ref(holder.Add<Label>());
    service.isDebugBuild = debugBuild;
    // The label and the build flag are set before this frame, so the service finds both when it
    // runs.
    Frames(1);
    return service;
  }
};

TEST_F(DebugLogTest, TheNewestLineComesFirstInColour) {
  DebugLogService& service = Make(true);
  DebugLogService::Log("a");
  DebugLogService::LogWarning("b");
  DebugLogService::LogError("c");
  // Each line goes in front of the older ones and brings its own newline, hence the one at the
  // end.
  EXPECT_EQ(service.Content(), "<color=red>c</color>\n<color=yellow>b</color>\n<color=white>a</color>\n");
}

TEST_F(DebugLogTest, OutsideADebugBuildNothingIsCollected) {
  DebugLogService& service = Make(false);
  DebugLogService::Log("a");
  EXPECT_EQ(service.Content(), "");
}

}  // namespace
