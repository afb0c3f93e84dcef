/*
 * Stands between the advert network and AdsManager: it loads adverts ahead, shows them on request
 * and passes the network's answers on as events and callbacks. Once the SDK is initialized it
 * loads one advert of each format, and after an interstitial or rewarded video closes it asks for
 * the next. A show request that finds nothing loaded waits in a routine, frame by frame, up to a
 * limit. The finish callbacks are members, because the answer comes later through the OnAd
 * methods. Failed loads are retried, with growing delays for the full-screen formats and after one
 * second for the banner.
 */
#include "framework/services/ads_max_helper.h"

#include "engine/ports/device.h"
#include "engine/ports/platform.h"
#include "framework/services/analytic_service.h"
#include "framework/services/debug_log_service.h"

using namespace engine;

using engine::AdFormat;

namespace {

// Looked up afresh on each use, and null when there is no world or no advert port, so callers test
// it first.
engine::AdNetwork* Network() { return World::Exists() ? Ports().ads.get() : nullptr; }

// Without a device port the player counts as offline.
bool IsOnline() { return Ports().device && Ports().device->IsOnline(); }

// These names go out with the revenue events; a value outside the enum would also read as banner.
const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "video_reward";
    case AdFormat::Banner:
      break;
  }
  return "banner";
}

}  // namespace

// Doubles from 2 s: attempts 1 to 6 give 2, 4, 8, 16, 32 and 64, and later ones stay at 64.
float AdsMAXHelper::RetryDelay(int attempt) { return float(1 << std::clamp(attempt, 1, 6)); }

void AdsMAXHelper::Init(MaxKeyInfo data) {
  info = std::move(data);
  if (engine::AdNetwork* network = Network()) {
    // The ids are stored and the listener is set before Initialize, so that OnSdkInitialized is
    // not missed and finds the unit ids it loads with.
    network->SetListener(this);
    network->Initialize(info.SdkKey, info.UserId);
  }
  isInit = true;
}

void AdsMAXHelper::Update() {
  // Zero or less means that no reload is due. A countdown from 1 falls by the frame time until it
  // reaches zero or below, asks for one load, and then rests until the next failure sets it again.
  if (bannerReloadIn <= 0 || (bannerReloadIn -= DeltaTime()) > 0) return;
  if (engine::AdNetwork* network = Network()) network->Load(AdFormat::Banner, info.BannerAdUnitId);
}

void AdsMAXHelper::OnDestroy() {
  // The network must not keep calling a listener that is gone.
  if (engine::AdNetwork* network = Network()) network->SetListener(nullptr);
}

void AdsMAXHelper::OnSdkInitialized() {
  Log("MAX SDK Initialized");
  LoadInterstitial();
  LoadRewardedAd();
  engine::AdNetwork* network = Network();
  if (!network) return;
  constexpr float kTabletBannerWidth = 728;
  constexpr float kPhoneBannerWidth = 320;
  network->CreateBanner(info.BannerAdUnitId, {.position = engine::BannerLayout::Position::BottomCenter,
                                              .width = network->IsTablet() ? kTabletBannerWidth : kPhoneBannerWidth,
                                              .background = {0, 0, 0, 0}});
  // Loaded ahead but not shown; that waits for ToggleBannerVisibility.
  network->Load(AdFormat::Banner, info.BannerAdUnitId);
}

void AdsMAXHelper::LoadInterstitial() {
  if (isInterstitalLoading) return;
  // Allows one request at a time. Set before Load, so that an answer arriving inside that call
  // clears it and is not overwritten.
  isInterstitalLoading = true;
  if (engine::AdNetwork* network = Network()) network->Load(AdFormat::Interstitial, info.InterstitialAdUnitId);
}

void AdsMAXHelper::LoadRewardedAd() {
  if (isRewardLoading) return;
  isRewardLoading = true;
  Log("Rewarded ad loaded call");
  if (engine::AdNetwork* network = Network()) network->Load(AdFormat::Rewarded, info.RewardedAdUnitId);
}

bool AdsMAXHelper::IsInterstitialAdsReady() const {
  engine::AdNetwork* network = Network();
  return network && network->IsReady(AdFormat::Interstitial, info.InterstitialAdUnitId);
}

bool AdsMAXHelper::IsRewardedReady() const {
  engine::AdNetwork* network = Network();
  return network && network->IsReady(AdFormat::Rewarded, info.RewardedAdUnitId);
}

void AdsMAXHelper::OnAdLoaded(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      Log("Interstitial loaded");
      OnInterstitialAvailable();
      // A load that succeeds starts the delays over, so the next failure waits 2 s again.
      interstitialRetryAttempt = 0;
      isInterstitalLoading = false;
      break;
    case AdFormat::Rewarded:
      Log("Rewarded ad loaded");
      OnRewardAvailable();
      rewardedRetryAttempt = 0;
      isRewardLoading = false;
      break;
    case AdFormat::Banner:
      Log("Banner ad loaded");
      DebugLogService::Log("Banner ad loaded");
      // True here means that a banner has arrived; IShowBanner waits for it.
      isBannerLoading = true;
      break;
  }
}

void AdsMAXHelper::OnAdLoadFailed(AdFormat format, const std::string& errorCode) {
  switch (format) {
    case AdFormat::Interstitial:
      Log("Interstitial failed to load with error code: {}", errorCode);
      OnInterstitialLoadFail();
      // Cleared before the delay, so a show request in the meantime can load at once. If that load
      // is still running when the delay ends, LoadInterstitial returns without a second request.
      isInterstitalLoading = false;
      After(RetryDelay(++interstitialRetryAttempt), [this] { LoadInterstitial(); });
      break;
    case AdFormat::Rewarded:
      Log("Rewarded ad failed to load with error code: {}", errorCode);
      OnRewardLoadFail();
      isRewardLoading = false;
      After(RetryDelay(++rewardedRetryAttempt), [this] { LoadRewardedAd(); });
      break;
    case AdFormat::Banner:
      Log("Banner ad failed to load with error code: {}", errorCode);
      // The message is put together only while logs are collected, as this can repeat every
      // second.
      if (DebugLogService::IsCollecting()) {
        DebugLogService::LogError("Banner ad failed to load with error code: " + errorCode);
      }
      // Offline this would ask every frame; a second is as soon as a banner matters. Update counts it down, since
      // a delayed call would take new memory each time.
      bannerReloadIn = 1;
      break;
  }
}

// There is room for one callback, so a new request replaces one that is still waiting.
void AdsMAXHelper::ShowInterstitial(Action<bool> onFinish, std::string placement) {
  OnFinishInterstitialAds = std::move(onFinish);
  StartRoutine(IWaitInterstitial(std::move(placement)));
}

// Takes the placement by value: the routine outlives the call that started it, and a reference
// could dangle after the first wait.
Routine AdsMAXHelper::IWaitInterstitial(std::string placement) {
  if (!IsInterstitialAdsReady()) {
    if (!IsOnline()) {
      FinishInterstitial(false);
      co_return;
    }
    // Does nothing when a load is already under way; the loop then waits for that one.
    LoadInterstitial();
    float elapsed = 0;
    while (!IsInterstitialAdsReady()) {
      co_await NextFrame();
      elapsed += DeltaTime();
      if (elapsed > kInterstitialWait) {
        FinishInterstitial(false);
        co_return;
      }
    }
  }
  // Network() is not tested here because IsInterstitialAdsReady has just returned true, which it
  // does only with a network.
  Network()->Show(AdFormat::Interstitial, info.InterstitialAdUnitId, placement);
}

void AdsMAXHelper::FinishInterstitial(bool success) {
  // After a wait that ran out, the load may still be unanswered. Clearing the flag lets the next
  // request ask again.
  if (!success) isInterstitalLoading = false;
  // The member is emptied before the callback runs, so a callback that asks for another
  // interstitial can store its own without it being wiped afterwards.
  std::exchange(OnFinishInterstitialAds, {})(success);
}

void AdsMAXHelper::ShowRewardedAd(Action<bool, std::string> onFinish, std::string placement) {
  OnFinishRewardedAds = std::move(onFinish);
  StartRoutine(IWaitRewarded(std::move(placement)));
}

// Works like IWaitInterstitial, but gives the reason for a failure: "NotReachable" offline,
// "TimeOut" when the wait runs out.
Routine AdsMAXHelper::IWaitRewarded(std::string placement) {
  if (!IsRewardedReady()) {
    if (!IsOnline()) {
      FailRewarded("NotReachable");
      co_return;
    }
    LoadRewardedAd();
    float elapsed = 0;
    while (!IsRewardedReady()) {
      co_await NextFrame();
      elapsed += DeltaTime();
      if (elapsed > kRewardedWait) {
        FailRewarded("TimeOut");
        co_return;
      }
    }
  }
  Network()->Show(AdFormat::Rewarded, info.RewardedAdUnitId, placement);
}

void AdsMAXHelper::FailRewarded(std::string error) {
  isRewardLoading = false;
  // AdsManager cleans up on this event before the callback tells it of the failure.
  OnCloseRewardAds();
  std::exchange(OnFinishRewardedAds, {})(false, std::move(error));
}

void AdsMAXHelper::OnAdDisplayed(AdFormat format) {
  if (format == AdFormat::Interstitial) {
    Log("Interstitial Displayed");
    OnInterstitialDisplayed();
  } else if (format == AdFormat::Rewarded) {
    Log("Rewarded ad displayed");
    OnRewardDisplayed();
  }
}

// The advert is used up without having been seen, so the next one is requested before the failure
// is reported. A rewarded video passes on the network's error code.
void AdsMAXHelper::OnAdDisplayFailed(AdFormat format, const std::string& errorCode) {
  if (format == AdFormat::Interstitial) {
    Log("Interstitial failed to display with error code: {}", errorCode);
    LoadInterstitial();
    std::exchange(OnFinishInterstitialAds, {})(false);
  } else if (format == AdFormat::Rewarded) {
    Log("Rewarded ad failed to display with error code: {}", errorCode);
    LoadRewardedAd();
    OnCloseRewardAds();
    std::exchange(OnFinishRewardedAds, {})(false, errorCode);
  }
}

void AdsMAXHelper::OnAdHidden(AdFormat format) {
  if (format == AdFormat::Interstitial) {
    Log("Interstitial dismissed");
    // Closing is what counts as success for an interstitial; display alone reports nothing to the
    // caller.
    std::exchange(OnFinishInterstitialAds, {})(true);
    OnCloseInterstitialAds();
    LoadInterstitial();
  } else if (format == AdFormat::Rewarded) {
    Log("Rewarded ad dismissed");
    // The finish callback is left alone, since closing does not show whether the reward was
    // earned. OnAdReceivedReward reports that.
    LoadRewardedAd();
    OnCloseRewardAds();
  }
}

void AdsMAXHelper::OnAdClicked(AdFormat format) {
  if (format == AdFormat::Rewarded) Log("Rewarded ad clicked");
  if (format == AdFormat::Banner) Log("Banner ad clicked");
}

void AdsMAXHelper::OnAdReceivedReward() {
  Log("Rewarded ad received reward");
  OnRewardCompleted();
  // Cleanup on closing still follows through OnAdHidden, which does not need this callback.
  std::exchange(OnFinishRewardedAds, {})(true, "");
}

void AdsMAXHelper::OnAdRevenuePaid(AdFormat format, const engine::AdInfo& paid) {
  switch (format) {
    case AdFormat::Interstitial:
      Log("Interstitial revenue paid");
      break;
    case AdFormat::Rewarded:
      Log("Rewarded ad revenue paid");
      break;
    case AdFormat::Banner:
      Log("Banner ad revenue paid");
      break;
  }
  engine::AdNetwork* network = Network();
  // Sent for all three formats; the country stays empty when there is no network to ask.
  AnalyticService::SendEvent({.CountryCode = network ? network->CountryCode() : "",
                              .AdPlatform = kAdPlatform,
                              .NetworkName = paid.networkName,
                              .AdUnitIdentifier = paid.adUnitIdentifier,
                              .Placement = paid.placement,
                              .Revenue = paid.revenue,
                              .AdFormat = FormatName(format)});
}

void AdsMAXHelper::ToggleBannerVisibility(bool isShow) {
  DebugLogService::Log(fmt::format("ToggleBannerVisibility {}", isShow ? "True" : "False"));
  // isBannerShowing holds what was last asked for, not what is on screen, so repeated calls start
  // no second routine.
  if (isShow == isBannerShowing) return;
  // Stops a routine that is still waiting for a banner; otherwise one hidden before it loaded
  // would appear later.
  startLoadBanner.Stop();
  if (isShow) {
    startLoadBanner = StartRoutine(IShowBanner());
  } else {
    // Makes the next show wait for a newly loaded banner.
    isBannerLoading = false;
    if (engine::AdNetwork* network = Network()) network->HideBanner(info.BannerAdUnitId);
  }
  isBannerShowing = isShow;
}

Routine AdsMAXHelper::IShowBanner() {
  if (engine::AdNetwork* network = Network()) network->Load(AdFormat::Banner, info.BannerAdUnitId);
  // Passes at once if the banner loaded ahead has already arrived. After a failed load the wait
  // goes on while Update retries, until OnAdLoaded sets the flag.
  co_await Until([this] { return isBannerLoading; });
  // Looked up again, since the network may have gone during the wait.
  if (engine::AdNetwork* network = Network()) network->Show(AdFormat::Banner, info.BannerAdUnitId, "");
}
