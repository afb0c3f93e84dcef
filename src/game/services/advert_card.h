// Our own advert, for the network that has no screens of its own: a full-screen card with a countdown, and the
// small banner at the foot of the screen. A rewarded card pays after 5 seconds and may be closed at any time,
// earning nothing before then; an interstitial can be closed after 2 seconds.
#pragma once

#include <string>

#include "engine/ports/ads.h"
#include "framework/prelude.h"

namespace engine {
class Label;
}

class Advert : public engine::Component {
 public:
  static constexpr float kRewardSeconds = 5;
  static constexpr float kInterstitialCloseSeconds = 2;
  static constexpr int kSortingOrder = 950;
  static constexpr int kBannerSortingOrder = 810;

  // Points the world's advert network, if it asks for a card, at this one.
  static void Present(engine::AdFormat format, const std::string& placement, bool show, engine::AdCardReport& report);

  void Close();
  void Update() override;

  engine::Ref<engine::Label> Countdown;
  engine::Ref<engine::Object> CloseButton;

 private:
  void Open(engine::AdFormat format, engine::AdCardReport& report);

  engine::AdFormat format_ = engine::AdFormat::Interstitial;
  // The network outlives every object of the world.
  engine::AdCardReport* report_ = nullptr;
  float elapsed_ = 0;
  bool rewarded_ = false;
};
