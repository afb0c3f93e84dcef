// An advert network: it loads interstitial, rewarded and banner adverts and shows them, and tells its listener
// what happened on later frames, from Poll.
#pragma once

#include <functional>
#include <string>

#include "engine/math.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner };

// What a paid impression earned.
struct AdInfo {
  std::string networkName;
  std::string adUnitIdentifier;
  std::string placement;
  double revenue = 0;
};

// How the banner is made: where it stands, how wide it is, and what shows around the advert.
struct BannerLayout {
  enum class Position { BottomCenter };
  Position position = Position::BottomCenter;
  float width = 320;
  Color background{0, 0, 0, 0};
};

class AdListener {
 public:
  virtual ~AdListener() = default;
  virtual void OnSdkInitialized() = 0;
  virtual void OnAdLoaded(AdFormat format) = 0;
  virtual void OnAdLoadFailed(AdFormat format, const std::string& errorCode) = 0;
  virtual void OnAdDisplayed(AdFormat format) = 0;
  virtual void OnAdDisplayFailed(AdFormat format, const std::string& errorCode) = 0;
  virtual void OnAdHidden(AdFormat format) = 0;
  virtual void OnAdClicked(AdFormat format) = 0;
  virtual void OnAdReceivedReward() = 0;
  virtual void OnAdRevenuePaid(AdFormat format, const AdInfo& info) = 0;
};

// How a network that draws no screens of its own shows an advert: the game opens its card and reports back.
// `show` is false only to take the banner away.
class AdCardReport {
 public:
  virtual ~AdCardReport() = default;
  virtual void CardDisplayed(AdFormat format) = 0;
  // A rewarded card that was watched to its end.
  virtual void CardRewarded() = 0;
  virtual void CardClosed(AdFormat format) = 0;
};
using AdCardPresenter =
    std::function<void(AdFormat format, const std::string& placement, bool show, AdCardReport& report)>;

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  // Null detaches the listener; a listener detaches itself before it goes.
  virtual void SetListener(AdListener* listener) = 0;
  virtual void Initialize(const std::string& sdkKey, const std::string& userId) = 0;
  // Once, before the banner's first load.
  virtual void CreateBanner(const std::string& unitId, const BannerLayout& layout) = 0;
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
  virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;
  virtual bool IsTablet() const = 0;
  virtual std::string CountryCode() const = 0;
  // Networks that have screens of their own ignore it.
  virtual void SetCardPresenter(AdCardPresenter presenter) = 0;
  virtual void Poll() = 0;
};

}  // namespace engine
