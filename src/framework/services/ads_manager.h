// The one way the game shows adverts: rewarded videos, interstitials between levels and the bottom banner.
// It keeps the caller's callback, covers the screen while an advert is on its way and counts the time since
// the last advert, which the level run compares with the remote capping.
#pragma once

#include <string>
#include <vector>

#include "framework/singleton.h"

// The advert funnel's event names, five of which the game never sends.
namespace AnalyticsEventConst {
inline constexpr const char* af_inters_call_show = "af_inters_call_show";
inline constexpr const char* af_inters_passed_capping_time = "af_inters_passed_capping_time";
inline constexpr const char* af_inters_available = "af_inters_available";
inline constexpr const char* af_inters_load_fail = "af_inters_load_fail";
inline constexpr const char* af_inters_displayed = "af_inters_displayed";
inline constexpr const char* af_rewarded_call_show = "af_rewarded_call_show";
inline constexpr const char* af_rewarded_available = "af_rewarded_available";
inline constexpr const char* af_rewarded_load_fail = "af_rewarded_load_fail";
inline constexpr const char* af_rewarded_displayed = "af_rewarded_displayed";
inline constexpr const char* af_rewarded_completed = "af_rewarded_completed";
inline constexpr const char* af_openad_call_show = "af_openad_call_show";
inline constexpr const char* af_openad_passed_capping_time = "af_openad_passed_capping_time";
inline constexpr const char* af_openad_available = "af_openad_available";
inline constexpr const char* af_openad_displayed = "af_openad_displayed";
}  // namespace AnalyticsEventConst

namespace GFramework::Services {

class AdsManager : public SingletonMono<AdsManager> {
 public:
  using RewardCallback = engine::Action<bool, std::string>;
  using InterstitialCallback = engine::Action<bool>;

  // Runs once; later calls do nothing.
  void Init(const std::string& key, const std::string& rewardId, const std::string& interstitialId,
            const std::string& bannerId, const std::string& userId);

  // (true, "") when the reward was earned or the developer switch turns adverts off; (false, "NotReachable")
  // offline; (false, "TimeOut") when none came in 5 s. A video closed before its reward does not call back.
  void ShowRewardVideoAds(RewardCallback onFinish, std::string placement,
                          const std::vector<std::string>& parameter = {});
  // true once shown and closed, or at once when adverts are disabled.
  void ShowInterstitialAds(InterstitialCallback onFinish, std::string placement);
  bool IsInterstitialAdsReady() const;
  void ShowBannerAds();
  void HideBannerAds();

  bool StartCount() const { return startCount; }
  // Starts or stops the cooldown timer, and resets it either way.
  void SetStartCount(bool value);
  void AddIntervalTime() { CooldownIntervalAds += 100; }
  float GetCurrentTime() const { return CooldownIntervalAds; }
  bool ResetCooldownAds() {
    CooldownIntervalAds = 0;
    return true;
  }
  bool AdsShowing() const { return adsShowing; }

  // The advert funnel, one event each.
  void OnInterstitialCallShow();
  void OnInterstitialAvailable();
  void OnInterstitialLoadFail();
  void OnInterstitialDisplayed();
  void OnRewardCallShow();
  void OnRewardAvailable();
  void OnRewardLoadFail();
  void OnRewardDisplayed();
  void OnRewardCompleted();

  void Update() override;

  // No interstitials and no banner. Rewarded videos still play.
  bool IsDisableAds = false;
  engine::Action<bool> OnShowUILoadingAction;
  float CooldownIntervalAds = 0;
  // The game's developer switch: off, every rewarded request succeeds at once without an advert.
  std::function<bool()> IsEnableAds = [] { return true; };
  // The catalogue's events of a request that goes ahead, with its placement.
  std::function<void(const std::string&)> OnRewardedVideoShow = [](const std::string&) {};
  std::function<void(const std::string&)> OnIntertitialShow = [](const std::string&) {};

 private:
  void ShowLoading();
  void HideLoading();
  void OnHideRewardVideoAds(bool success, std::string error);
  void OnFinishIntertitialAds(bool success);
  void OnRewardVideoClosed();
  void OnIntertitialClosed();

  bool startCount = false;
  bool adsShowing = false;
  bool isInit = false;
  RewardCallback FinishVideoAdsRewardCallback;
  InterstitialCallback FinishIntertitialCallback;
};

}  // namespace GFramework::Services

using GFramework::Services::AdsManager;
