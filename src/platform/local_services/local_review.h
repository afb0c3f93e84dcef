// A build without a store has no review prompt: both steps answer, on the next poll, that none is there.
#pragma once

#include <functional>
#include <vector>

#include "engine/ports/review.h"

namespace platform {

class LocalReview final : public engine::StoreReview {
 public:
  void RequestReviewFlow(engine::Action<std::string, int> done) override {
    pending_.push_back([done = std::move(done)] { done("no store review on this device", 0); });
  }
  void LaunchReviewFlow(int, engine::Action<std::string> done) override {
    pending_.push_back([done = std::move(done)] { done("no store review on this device"); });
  }
  void Poll() override {
    for (auto& answer : std::exchange(pending_, {})) answer();
  }

 private:
  std::vector<std::function<void()>> pending_;
};

}  // namespace platform
