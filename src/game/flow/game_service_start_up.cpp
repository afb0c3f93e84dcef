// GameService's steps from launch to the first scene.
#include <algorithm>

#include "engine/ports/ads.h"
#include "engine/ports/device.h"
#include "engine/ports/platform.h"
#include "framework/audio/audio_controller.h"
#include "framework/events/message_bus.h"
#include "framework/screens/gui_manager.h"
#include "framework/services/ads_manager.h"
#include "framework/services/analytic_service.h"
#include "framework/services/debug_log_service.h"
#include "framework/services/firebase_config.h"
#include "framework/services/firebase_manager.h"
#include "framework/services/location_service.h"
#include "framework/utils/utils.h"
#include "game/analytics/fire_event_manager.h"
#include "game/cards/card_collection_config.h"
#include "game/cards/card_pack_by_level.h"
#include "game/city/city_building_manager.h"
#include "game/city/city_events.h"
#include "game/config/game_config_manager.h"
#include "game/designer/ui_config.h"
#include "game/flow/app_version.h"
#include "game/flow/game_service.h"
#include "game/flow/screens/loading_game_screen.h"
#include "game/flow/screens/message_popup.h"
#include "game/player/user_data_service.h"
#include "game/rewards/daily/daily_login_manager.h"
#include "game/services/advert_card.h"
#include "game/services/debug_log_view.h"
#include "game/shop/iap_manager.h"
#include "game/trail/reward_trail_event_manager.h"

using namespace engine;

void GameService::Start() {
  Device& device = *Ports().device;
  device.targetFrameRate = 60;
  device.runInBackground = true;
  device.KeepScreenAwake();
  // The screen reads progress through a Ref and gets a full bar if the service is gone.
  const LoadingGame_Screen::Data loading{.GetProgress = [self = Ref(*this)] { return self ? self->progress : 1.f; }};
  if (!DebugLogService::IsInstanceValid()) BuildDebugLog(IsDebug);
  GUIManagerBase::instance()->ShowGUI(GUIName::GUI_LoadingGame_ScreenHandler, loading);
  StartRoutine(IServiceProcessing());
  // It asks nothing while its addresses are empty.
  LocationService::Instance();
}

// Fills at one whole bar per second but never past progressMax, which the start-up steps raise. At
// 0.19 with a cap of 0.2, a frame of 0.016 s gives 0.2, and the bar waits there for the next step.
void GameService::Update() { progress = std::clamp(std::min(progress + DeltaTime(), progressMax), 0.f, 1.f); }

// Runs the steps in an order they rely on: the update check, InitAppFlyer and InitAdsMax read the
// remote values, and RecheckNoads inside InitAdsMax reads the player's record. A rise of
// progressMax before a step lets the bar move while that step waits.
Routine GameService::IServiceProcessing() {
  progressMax = 0.1f;
  FireEventManager::DayPlaying();
  progressMax = 0.2f;
  co_await InitFireBase();
  progressMax = 0.25f;
  co_await ICheckRemoteConfig();
  progressMax = 0.3f;
  co_await ICheckUpdateVersion();
  progressMax = 0.35f;
  InitAppFlyer();

  progressMax = 0.4f;
  MessageBus::Instance()->Initialize();
  AudioController::InitHaptic();
  progressMax = 0.5f;
  co_await UserDataService::Instance()->Init();
  // Read once, before CheckDefaultData saves the record, so both uses below go by the same answer.
  const bool isNewUser = UserDataService::Instance()->IsNewUser();
  CheckDefaultData();
  if (isNewUser) FireEventManager::InstallVersion();

  progressMax = 0.6f;
  IAPManager::Instance()->Init({});
  InitAdsMax();
  progressMax = 0.8f;
  CityBuildingManager::Instance()->Init();
  CardPackByLevelManager::Instance()->Intit();
  DailyLoginManager::Instance()->Init();
  RewardTrailEventManager::Instance()->Init();
  progressMax = 0.9f;
  InitPoolManager();
  // The bar needs time as well as a higher cap: this second lets it climb to 0.9, and the next one
  // lets it fill.
  co_await Seconds(1);
  progressMax = 1;
  FireEventManager::LoadingCompleted();
  CurrentPlacement = Placement::Home;
  co_await Seconds(1);
  co_await CheckShowOpenAppAds();

  // Subscribed only here, after the managers that UpdateLevel calls have been set up; the first
  // level data is therefore fetched directly below.
  MessageBus::Subscribe(MessageBusType::UPDATE_LEVELDATA, this, &GameService::UpdateLevel);
  CityBuildingCheckRewardEvent::AddListener(this, &GameService::BuildingCheckReward);
  UpdateCurrentLevelData();
  bonusSlot = 0;
  if (isNewUser) {
    // PlayGame only starts the scene switch, so the loading screen stays a second longer to cover
    // it.
    PlayGame(/*isReplay=*/false);
    co_await Seconds(1);
  } else {
    ShowHome();
  }
  GUIManagerBase::instance()->HideGUI(GUIName::GUI_LoadingGame_ScreenHandler);
}

Routine GameService::InitFireBase() {
  FirebaseManager::Instance()->Init();
  // A back end that never reports holds start-up for 5 s at most.
  const double start = World::Current().RealTime();
  // Start-up goes on after the limit even without a back end. ICheckRemoteConfig then times a wait
  // of its own, so the two can take about 10 s together.
  co_await Until([start] {
    return FirebaseManager::Instance()->IsInitialized() || World::Current().RealTime() - start >= kRemoteConfigWait;
  });
  co_await NextFrame();
}

Routine GameService::ICheckRemoteConfig() {
  const double start = World::Current().RealTime();
  // Four things end this wait: the time limit, a completed fetch, a settled one, or a device that
  // is offline.
  co_await Until([start] {
    const FirebaseManager& remote = *FirebaseManager::Instance();
    return World::Current().RealTime() - start >= kRemoteConfigWait || remote.IsRemoteConfigFetchComplete() ||
           remote.IsFetchSettled() || !Ports().device->IsOnline();
  });
  // Set however the wait ended, because later steps read it without a null check.
  FirebaseRemoteConfig = std::make_shared<FirebaseConfig>(FirebaseManager::Instance()->ParseConfig());
}

UpdateNotice CheckUpdateNotice(const FirebaseConfig* remote, const std::string& appVersion) {
  if (!remote || remote->IsReviewing) return UpdateNotice::None;
  const auto applies = [&appVersion](std::optional<BoolConfigByVersion> rule) {
    return rule && rule->GetValueGreaterEqualTo(appVersion);
  };
  // Forced is tested first, so it wins when both rules apply; a missing rule counts as not
  // applying.
  if (applies(remote->UpdateVersion.ForceUpdate)) return UpdateNotice::Forced;
  return applies(remote->UpdateVersion.NotifyUpdate) ? UpdateNotice::Suggested : UpdateNotice::None;
}

Routine GameService::ICheckUpdateVersion() {
  const UpdateNotice notice = CheckUpdateNotice(FirebaseRemoteConfig.get(), AppVersion());
  if (notice == UpdateNotice::None) {
    co_await NextFrame();
    co_return;
  }
  // A copy goes into the button's callback, which can run long after this line.
  const std::string url = FirebaseRemoteConfig->UpdateVersion.AndroidUrl.value_or("");
  MessagePopup::Data popup{.TitleId = "NEW UPDATE",
                           .MessageId = "Update the game now for more conten!",
                           .AutoClose = false,
                           .OnOkAction = {this, [url] { Ports().device->OpenUrl(url); }}};
  if (notice == UpdateNotice::Forced) {
    // Start-up goes no further: closing the popup leaves the loading screen.
    GUIManagerBase::instance()->ShowGUI(GUIName::GUI_MessagePopupHandler, popup);
    co_await Until([] { return false; });
  }
  // Cleared before the popup shows, since the close action sets it, and only that lets start-up go
  // on.
  updatePopupClosed = false;
  popup.TitleId = "UPDATE";
  popup.OnCloseAction = {this, [this] { updatePopupClosed = true; }};
  GUIManagerBase::instance()->ShowGUI(GUIName::GUI_MessagePopupHandler, popup);
  co_await Until([this] { return updatePopupClosed; });
  co_await NextFrame();
}

void GameService::InitAppFlyer() {
  // The key itself stays out of the log.
  Log("---> init af with key: ");
  // Needs the remote values, so this step cannot move ahead of ICheckRemoteConfig. A missing key
  // or id goes in as an empty string.
  const AppsFlyerData& attribution = FirebaseRemoteConfig->AppsFlyerData;
  AppsFlyerService::Init(attribution.AppKey.value_or(""), attribution.AppId.value_or(""), IsDebug,
                         /*getConversionData=*/false);
}

// Runs at every start, for returning players too, so an album new in the config is also passed to
// their record. One forced save covers the whole loop.
void GameService::CheckDefaultData() {
  UserDataService& player = *UserDataService::Instance();
  for (const CardConceptSO& album : GameConfigManager::Instance()->CardCollectionSO->ListCardConceptSO())
    player.AddConceptToCarCollection(CardConceptData(album.CardConcept()));
  player.Save(/*force=*/true);
}

// The object and method pairs must match those IServiceProcessing registered, as they are what
// names the listeners to remove.
void GameService::OnDisable() {
  MessageBus::Unsubscribe(MessageBusType::UPDATE_LEVELDATA, {this, &GameService::UpdateLevel});
  CityBuildingCheckRewardEvent::RemoveListener({this, &GameService::BuildingCheckReward});
}

// Readies the pool service alone; CreatePool makes the level pools at each level load.
void GameService::InitPoolManager() { ObjectPool::Instance().Init(); }

// No advert shows when the app opens.
Routine GameService::CheckShowOpenAppAds() { co_await NextFrame(); }

void GameService::InitAdsMax() {
  // The disabled flag and the callbacks are in place before Init, so adverts meet them from the
  // start.
  RecheckNoads();
  AdsManager& ads = *AdsManager::Instance();
  // Handed over as a function rather than a value, so the switch can be read afresh whenever it is
  // asked.
  ads.IsEnableAds = &UIConfig::IsEnableAds;
  ads.OnRewardedVideoShow = &FireEventManager::Rewarded_Video_Show;
  ads.OnIntertitialShow = &FireEventManager::Intertitial_Show;
  // The advert port can be empty, and then there is no network to give a presenter to.
  if (engine::AdNetwork* network = Ports().ads.get()) network->SetCardPresenter(&Advert::Present);
  ads.OnShowUILoadingAction = {this, [](bool show) {
                                 if (show) {
                                   GUIManagerBase::instance()->ShowGUI(GUIName::GUI_LoadingAds_ScreenHandler);
                                 } else {
                                   GUIManagerBase::instance()->HideGUI(GUIName::GUI_LoadingAds_ScreenHandler);
                                 }
                               }};
  const AdsMaxData& keys = FirebaseRemoteConfig->AdsMaxData;
  ads.Init(keys.Key.value_or(""), keys.RewardId(), keys.InterstitialId(), keys.BannerId(),
           AnalyticService::GetAppsFlyerId());
}
