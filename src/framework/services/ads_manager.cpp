#include "framework/services/ads_manager.h"

#include "framework/audio/audio_controller.h"
#include "framework/services/analytic_service.h"

namespace {

void Funnel(const char* name) { AnalyticService::LogEvent(name, ANALYTIC_MODULE::BACKEND_ATTRIBUTION); }

}  // namespace

void AdsManager::Init(const std::string& key, const std::string& rewardId, const std::string& interstitialId,
                      const std::string& bannerId, const std::string& userId) {
  if (isInit) return;
  (void)key, (void)rewardId, (void)interstitialId, (void)bannerId, (void)userId;
  isInit = true;
}

void AdsManager::Update() {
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

void AdsManager::HideLoading() {
  OnShowUILoadingAction(false);
  if (AudioController* audio = AudioController::Instance()) audio->PlayBgMusic();
}

void AdsManager::ShowRewardVideoAds(RewardCallback onFinish, std::string placement, std::vector<std::string>) {
  FinishVideoAdsRewardCallback = std::move(onFinish);
  (void)placement;
  OnHideRewardVideoAds(true, "");
}

void AdsManager::OnHideRewardVideoAds(bool success, std::string error) {
  CooldownIntervalAds = 0;
  adsShowing = false;
  FinishVideoAdsRewardCallback(success, std::move(error));
}

void AdsManager::ShowInterstitialAds(InterstitialCallback onFinish, std::string placement) {
  FinishIntertitialCallback = std::move(onFinish);
  (void)placement;
  OnFinishIntertitialAds(true);
}

void AdsManager::OnFinishIntertitialAds(bool success) {
  CooldownIntervalAds = 0;
  adsShowing = false;
  FinishIntertitialCallback(success);
}

bool AdsManager::IsInterstitialAdsReady() const { return false; }

void AdsManager::OnRewardVideoClosed() {
  adsShowing = false;
  CooldownIntervalAds = 0;
  HideLoading();
}

void AdsManager::OnIntertitialClosed() { OnRewardVideoClosed(); }

void AdsManager::ShowBannerAds() {
  if (IsDisableAds) {
    Log("---> return ShowBannerAds because Noads package ");
    return;
  }
}

void AdsManager::HideBannerAds() {}

void AdsManager::OnInterstitialCallShow() { Funnel("af_inters_call_show"); }
void AdsManager::OnInterstitialAvailable() { Funnel("af_inters_available"); }
void AdsManager::OnInterstitialLoadFail() { Funnel("af_inters_load_fail"); }
void AdsManager::OnInterstitialDisplayed() { Funnel("af_inters_displayed"); }
void AdsManager::OnRewardCallShow() { Funnel("af_rewarded_call_show"); }
void AdsManager::OnRewardAvailable() { Funnel("af_rewarded_available"); }
void AdsManager::OnRewardLoadFail() { Funnel("af_rewarded_load_fail"); }
void AdsManager::OnRewardDisplayed() { Funnel("af_rewarded_displayed"); }
void AdsManager::OnRewardCompleted() { Funnel("af_rewarded_completed"); }
