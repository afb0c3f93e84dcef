// Asks the store for its in-app review prompt, and two placeholders that a platform's prompts would fill: the
// tracking consent and local notifications.
#pragma once

#include <optional>
#include <string>

#include "framework/singleton.h"

class RatingService : public SingletonMono<RatingService> {
 public:
  // `appId` is not needed by the stores' prompts.
  void Rating(const std::string& appId);
  bool IsRequesting() const { return requesting; }

 private:
  void OnFlow(const std::string& error, int flow);

  std::optional<int> playReviewInfo;
  bool requesting = false;
};

class ATTService : public SingletonMono<ATTService> {
 public:
  void Init() {}
};

namespace GFramework::Services {
class LocalPushService : public SingletonMono<LocalPushService> {};
}  // namespace GFramework::Services

using GFramework::Services::LocalPushService;
