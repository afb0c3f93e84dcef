/*
 * Runs the store's review prompt in two steps, a flow request and then its launch, with
 * `requesting` refusing a second call until both are over.
 */
#include "framework/services/rating_service.h"

#include "engine/ports/platform.h"
#include "engine/ports/review.h"

using namespace engine;

void RatingService::Rating(const std::string&) {
  StoreReview* reviewManager = Ports().review.get();
  if (!reviewManager || requesting) return;
  requesting = true;
  reviewManager->RequestReviewFlow({this, &RatingService::OnFlow});
}

void RatingService::OnFlow(const std::string& error, int flow) {
  StoreReview* reviewManager = Ports().review.get();
  if (!error.empty() || !reviewManager) {
    requesting = false;
    return;
  }
  playReviewInfo = flow;
  // The launch's error is ignored: however it ends, Rating may ask again.
  reviewManager->LaunchReviewFlow(flow, {this, [this](const std::string&) {
                                           playReviewInfo.reset();
                                           requesting = false;
                                         }});
}
