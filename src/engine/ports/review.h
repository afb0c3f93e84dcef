// The store's in-app review prompt, in its two steps: ask for the flow, then launch it with what the first gave.
// Each answers on a later frame with an error text, empty on success.
#pragma once

#include <string>

#include "engine/scene/callback.h"

namespace engine {

class StoreReview {
 public:
  virtual ~StoreReview() = default;
  // `flow` identifies the flow for LaunchReviewFlow.
  virtual void RequestReviewFlow(Action<std::string, int> done) = 0;
  virtual void LaunchReviewFlow(int flow, Action<std::string> done) = 0;
  virtual void Poll() = 0;
};

}  // namespace engine
