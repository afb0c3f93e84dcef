// Wraps the advert network for AdsManager: loads each format and reloads it after a failure with a growing delay,
// waits briefly for an advert when one is asked for, and turns the network's notifications into plain ones.
#pragma once

#include <string>

#include "engine/ports/ads.h"
#include "framework/singleton.h"

namespace GFramework::Services {

class AdsMAXHelper : public SingletonMono<AdsMAXHelper>, private engine::AdListener {
 public:
  struct MaxKeyInfo {
    std::string UserId, SdkKey, InterstitialAdUnitId, RewardedAdUnitId, BannerAdUnitId, MRECAdUnitId;
  };

  // The name that paid impressions report as their platform.
  static constexpr const char* kAdPlatform = "PurrkingLocal";
  static constexpr float kInterstitialWait = 1;
  static constexpr float kRewardedWait = 5;

  void Init(MaxKeyInfo data);
  bool IsInit() const { return isInit; }
  void ShowInterstitial(engine::Action<bool> onFinish, std::string placement);
  void ShowRewardedAd(engine::Action<bool, std::string> onFinish, std::string placement);
  bool IsInterstitialAdsReady() const;
  void ToggleBannerVisibility(bool isShow);
  void LoadInterstitial();
  void LoadRewardedAd();
  // The delay before the nth reload in a row: 2, 4, 8 ... 64 seconds.
  static float RetryDelay(int attempt);

  void Update() override;
  void OnDestroy() override;

  engine::Event<> OnCloseRewardAds, OnRewardAvailable, OnRewardDisplayed, OnRewardCompleted, OnRewardLoadFail;
  engine::Event<> OnCloseInterstitialAds, OnInterstitialAvailable, OnInterstitialDisplayed, OnInterstitialLoadFail;

  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;

 private:
  void OnSdkInitialized() override;
  void OnAdLoaded(engine::AdFormat format) override;
  void OnAdLoadFailed(engine::AdFormat format, const std::string& errorCode) override;
  void OnAdDisplayed(engine::AdFormat format) override;
  void OnAdDisplayFailed(engine::AdFormat format, const std::string& errorCode) override;
  void OnAdHidden(engine::AdFormat format) override;
  void OnAdClicked(engine::AdFormat format) override;
  void OnAdReceivedReward() override;
  void OnAdRevenuePaid(engine::AdFormat format, const engine::AdInfo& info) override;

  engine::Routine IWaitInterstitial(std::string placement);
  engine::Routine IWaitRewarded(std::string placement);
  engine::Routine IShowBanner();
  void FinishInterstitial(bool success);
  void FailRewarded(std::string error);
  bool IsRewardedReady() const;

  MaxKeyInfo info;
  bool isInit = false;
  bool isInterstitalLoading = false;
  bool isRewardLoading = false;
  bool isBannerShowing = false;
  bool isBannerLoading = false;
  engine::RoutineHandle startLoadBanner;
  // Seconds until a banner that failed to load is asked for again; none is due at 0.
  float bannerReloadIn = 0;
  engine::Action<bool> OnFinishInterstitialAds;
  engine::Action<bool, std::string> OnFinishRewardedAds;
};

}  // namespace GFramework::Services

using GFramework::Services::AdsMAXHelper;
