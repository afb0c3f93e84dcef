/*
 * A show request stores the caller's callback, raises the loading cover, pauses the music and
 * passes the advert to AdsMAXHelper. The helper answers in two ways: through the finish callback,
 * which ends in the caller's own, and through its close events, which only clean up. Both lower
 * the cover, restart the music and zero the cooldown, so that cleanup may run twice for one
 * advert. The funnel methods at the end report the stages of a request to analytics.
 */
#include "framework/services/ads_manager.h"

#include "framework/audio/audio_controller.h"
#include "framework/screens/gui_manager.h"
#include "framework/services/ads_max_helper.h"
#include "framework/services/analytic_service.h"

using namespace engine;

namespace {

void Funnel(const char* name) { AnalyticService::LogEvent(name, ANALYTIC_MODULE::BACKEND_ATTRIBUTION); }

}  // namespace

void AdsManager::Init(const std::string& key, const std::string& rewardId, const std::string& interstitialId,
                      const std::string& bannerId, const std::string& userId) {
  // A second pass would add every handler below again, and with it a second funnel event for each
  // stage.
  if (isInit) return;
  AdsMAXHelper& helper = *AdsMAXHelper::Instance();
  helper.Init({.UserId = userId,
               .SdkKey = key,
               .InterstitialAdUnitId = interstitialId,
               .RewardedAdUnitId = rewardId,
               .BannerAdUnitId = bannerId});
  helper.OnCloseInterstitialAds.Add(this, &AdsManager::OnIntertitialClosed);
  helper.OnCloseRewardAds.Add(this, &AdsManager::OnRewardVideoClosed);
  helper.OnInterstitialAvailable.Add(this, &AdsManager::OnInterstitialAvailable);
  helper.OnInterstitialLoadFail.Add(this, &AdsManager::OnInterstitialLoadFail);
  helper.OnInterstitialDisplayed.Add(this, &AdsManager::OnInterstitialDisplayed);
  helper.OnRewardAvailable.Add(this, &AdsManager::OnRewardAvailable);
  helper.OnRewardLoadFail.Add(this, &AdsManager::OnRewardLoadFail);
  helper.OnRewardDisplayed.Add(this, &AdsManager::OnRewardDisplayed);
  helper.OnRewardCompleted.Add(this, &AdsManager::OnRewardCompleted);
  isInit = true;
}

void AdsManager::Update() {
  // Time counts only while SetStartCount(true) is in force; otherwise the value stands still.
  if (startCount) CooldownIntervalAds += DeltaTime();
}

void AdsManager::SetStartCount(bool value) {
  startCount = value;
  CooldownIntervalAds = 0;
}

void AdsManager::ShowLoading() {
  OnShowUILoadingAction(true);
  if (AudioController* audio = AudioController::Instance()) audio->PauseBgMusic();
}

// Can come without a ShowLoading before it, as when adverts are switched off, and twice in a row
// after an earned reward. Listeners of OnShowUILoadingAction must accept a repeated false.
void AdsManager::HideLoading() {
  OnShowUILoadingAction(false);
  if (AudioController* audio = AudioController::Instance()) audio->PlayBgMusic();
}

void AdsManager::ShowRewardVideoAds(RewardCallback onFinish, std::string placement, const std::vector<std::string>&) {
  // Stored first, because the switched-off path below already calls it.
  FinishVideoAdsRewardCallback = std::move(onFinish);
  if (!IsEnableAds()) {
    // The callback runs before ShowRewardVideoAds returns, and no funnel or placement event is
    // sent.
    OnHideRewardVideoAds(true, "");
    return;
  }
  OnRewardCallShow();
  // Must come before placement is moved into the helper call below.
  OnRewardedVideoShow(placement);
  // Set before the advert is on screen, so AdsShowing is also true while one is still being waited
  // for.
  adsShowing = true;
  ShowLoading();
  AdsMAXHelper::Instance()->ShowRewardedAd({this, &AdsManager::OnHideRewardVideoAds}, std::move(placement));
}

void AdsManager::OnHideRewardVideoAds(bool success, std::string error) {
  HideLoading();
  CooldownIntervalAds = 0;
  adsShowing = false;
  // Last, so that a callback reading AdsShowing or GetCurrentTime finds them already reset.
  FinishVideoAdsRewardCallback(success, std::move(error));
}

void AdsManager::ShowInterstitialAds(InterstitialCallback onFinish, std::string placement) {
  FinishIntertitialCallback = std::move(onFinish);
  if (IsDisableAds) {
    // Reports success at once, so a caller that waits for the advert before going on is not held
    // up.
    OnFinishIntertitialAds(true);
    return;
  }
  OnInterstitialCallShow();
  OnIntertitialShow(placement);
  adsShowing = true;
  ShowLoading();
  AdsMAXHelper::Instance()->ShowInterstitial({this, &AdsManager::OnFinishIntertitialAds}, std::move(placement));
}

void AdsManager::OnFinishIntertitialAds(bool success) {
  HideLoading();
  CooldownIntervalAds = 0;
  adsShowing = false;
  FinishIntertitialCallback(success);
}

bool AdsManager::IsInterstitialAdsReady() const { return AdsMAXHelper::Instance()->IsInterstitialAdsReady(); }

// Does not touch the caller's callback. When a video is closed before its reward, no finish
// callback comes, and this is what takes the cover away and restarts the music.
void AdsManager::OnRewardVideoClosed() {
  adsShowing = false;
  CooldownIntervalAds = 0;
  HideLoading();
}

// Follows OnFinishIntertitialAds when a shown interstitial closes, so here the reset repeats one
// already done.
void AdsManager::OnIntertitialClosed() { OnRewardVideoClosed(); }

void AdsManager::ShowBannerAds() {
  if (IsDisableAds) {
    Log("---> return ShowBannerAds because Noads package ");
    return;
  }
  // The background opens before the banner is asked for, and HideBannerAds takes them away in the
  // opposite order.
  if (GUIManagerBase* screens = GUIManagerBase::instance()) screens->ShowGUI(GUIName::GUI_BannerAdsBackGroundHandler);
  AdsMAXHelper::Instance()->ToggleBannerVisibility(true);
}

// Does not look at IsDisableAds, so a banner that is already up can still be removed after adverts
// are disabled.
void AdsManager::HideBannerAds() {
  AdsMAXHelper::Instance()->ToggleBannerVisibility(false);
  if (GUIManagerBase* screens = GUIManagerBase::instance()) screens->HideGUI(GUIName::GUI_BannerAdsBackGroundHandler);
}

// The two call-show events are sent by the show methods above; the others answer the helper's
// events. Adverts are loaded ahead and retried, so available and load-fail events can outnumber
// the requests to show.
void AdsManager::OnInterstitialCallShow() { Funnel(AnalyticsEventConst::af_inters_call_show); }
void AdsManager::OnInterstitialAvailable() { Funnel(AnalyticsEventConst::af_inters_available); }
void AdsManager::OnInterstitialLoadFail() { Funnel(AnalyticsEventConst::af_inters_load_fail); }
void AdsManager::OnInterstitialDisplayed() { Funnel(AnalyticsEventConst::af_inters_displayed); }
void AdsManager::OnRewardCallShow() { Funnel(AnalyticsEventConst::af_rewarded_call_show); }
void AdsManager::OnRewardAvailable() { Funnel(AnalyticsEventConst::af_rewarded_available); }
void AdsManager::OnRewardLoadFail() { Funnel(AnalyticsEventConst::af_rewarded_load_fail); }
void AdsManager::OnRewardDisplayed() { Funnel(AnalyticsEventConst::af_rewarded_displayed); }
void AdsManager::OnRewardCompleted() { Funnel(AnalyticsEventConst::af_rewarded_completed); }
