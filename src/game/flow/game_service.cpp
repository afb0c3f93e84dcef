/*
 * Moves the player between home and the levels and refreshes the level data. Either move runs as a
 * routine kept in sceneSwitch_, so a new switch stops the old one. Both go through
 * IShowTransition, which covers the screen and clears the old level, and then load their scenes;
 * the way into a level also rebuilds the object pools. UpdateCurrentLevelData has to run before a
 * level starts, because the level is set up from the copy it makes.
 */
#include "game/flow/game_service.h"

#include <algorithm>

#include "framework/events/message_bus.h"
#include "framework/screens/gui_manager.h"
#include "framework/services/ads_manager.h"
#include "framework/services/debug_log_service.h"
#include "framework/services/firebase_config.h"
#include "framework/storage/player_pref_keys.h"
#include "framework/storage/player_prefs_helper.h"
#include "framework/utils/dates.h"
#include "framework/utils/utils.h"
#include "game/analytics/fire_event_manager.h"
#include "game/cards/card_pack_by_level.h"
#include "game/city/city_building_manager.h"
#include "game/config/game_config_manager.h"
#include "game/constants/constants.h"
#include "game/designer/ui_config.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/cars/item_asset_config.h"
#include "game/puzzle/level/game_play_manager.h"
#include "game/puzzle/lines/passenger_template.h"

using namespace engine;

namespace {

// CloseAll spares these: the transition screen must keep covering the change while the other
// screens close.
const std::vector<int> ListGUINotAllowClose{GUIName::GUI_Transition_ScreenHandler,
                                            GUIName::GUI_BannerAdsBackGroundHandler};

Routine LoadScene(std::string name) {
  World::Current().LoadScene(std::move(name));
  co_await Until([] { return !World::Current().IsLoadingScene(); });
}

}  // namespace

std::vector<PoolDefinition> LevelPools() {
  const GameConfigManager& config = *GameConfigManager::Instance();
  std::vector<PoolDefinition> pools;
  // A cat without a template is still listed, and CreatePool then drops it with a log line; the
  // entries below are left out silently.
  for (const auto& cat : config.ItemConfig->GetPassengerAsset().ListPassengerDefine())
    pools.push_back({PassengerPoolName(cat.ItemColor(), cat.PassengerType()), cat.ItemTransform()});
  if (config.ItemConfig->JetPackPrefab)
    pools.push_back({Contanst::PoolObjectName::JetPack, config.ItemConfig->JetPackPrefab, 2});
  for (const auto& effect : config.EffectAssetConfig->EffectAssets()) {
    if (effect.EffectAssetTrans) pools.push_back({effect.EffectName, effect.EffectAssetTrans, 5});
  }
  if (config.EmojiConfig->EmojiPrefab())
    pools.push_back({Contanst::PoolObjectName::Emoji, config.EmojiConfig->EmojiPrefab(), 5});
  return pools;
}

void GameService::ShowSettings() { GUIManagerBase::instance()->ShowGUI(GUIName::GUI_Settings_PopupHandler); }
void GameService::ShowMainScreen() { GUIManagerBase::instance()->ShowGUI(GUIName::GUI_Main_ScreenHandler); }
void GameService::HideTransition() { GUIManagerBase::instance()->HideGUI(GUIName::GUI_Transition_ScreenHandler); }

// The remote values are null until start-up has read them, hence the check. With a start level of
// 5, a player at level 4 gets no banner and one at level 5 does.
void GameService::ShowBannerAds() {
  if (FirebaseRemoteConfig && UserDataService::Instance()->CurrentLevel() >= FirebaseRemoteConfig->AB_inter_start_level)
    AdsManager::Instance()->ShowBannerAds();
}

void GameService::RecheckNoads() {
  // Either the developer switch or the player's own flag is enough to turn adverts off.
  AdsManager::Instance()->IsDisableAds = !UIConfig::IsEnableAds() || UserDataService::Instance()->IsDisableAds();
}

Routine GameService::IShowTransition() {
  if (GamePlayManager::IsInstanceValid()) GamePlayManager::Instance()->Leave();
  // The transition screen goes up first and gets 0.35 s, so the closing of screens and the
  // clearing of the level happen behind it.
  GUIManagerBase::instance()->ShowGUI(GUIName::GUI_Transition_ScreenHandler);
  co_await Seconds(delayForTransition);
  GUIManagerBase::instance()->CloseAll(ListGUINotAllowClose);
  TryClearGamePlay();
}

bool GameService::TryClearGamePlay() {
  if (World::Current().SceneName() != "GamePlay") return false;
  if (!GamePlayManager::IsInstanceValid()) return false;
  GamePlayManager::Instance()->ClearAll();
  return true;
}

void GameService::ShowHome() {
  sceneSwitch_.Stop();
  // A level load stopped above can no longer reset this flag, and if it stayed set, ShowGamePlay
  // would refuse every later start.
  IsStartLoadGamePlay = false;
  sceneSwitch_ = StartRoutine(IShowHome());
}

Routine GameService::IShowHome() {
  CurrentPlacement = Placement::Home;
  AdsManager::Instance()->SetStartCount(false);
  co_await IShowTransition();
  co_await LoadScene("Main");
  co_await LoadScene("CityBuilding");
  // The main screen goes up before the transition comes down, so there is no gap between them.
  ShowMainScreen();
  HideTransition();
}

void GameService::PlayGame(bool isReplay) {
  Log("--> Play game");
  ShowGamePlay(isReplay);
}

void GameService::ShowGamePlay(bool isReplay) {
  // Drops a second request while a load is under way, so one start is not counted twice. The flag
  // falls when the level is set up or ShowHome runs.
  if (IsStartLoadGamePlay) return;
  canShowIAPOffer = false;
  isOpenApp = false;
  IsStartLoadGamePlay = true;
  // A level won just before a replay counts before the plays of the next one are.
  if (GamePlayManager::IsInstanceValid()) GamePlayManager::Instance()->Leave();
  UserDataService& player = *UserDataService::Instance();
  player.SetUserPlayedCount(Utils::SaturatingAdd(player.UserPlayedCount(), 1));
  if (isReplay) {
    FireEventManager::Replay();
  } else {
    FireEventManager::LevelStart();
  }
  CityBuildingManager::Instance()->SetUpdated();
  player.SetCountPlayCurentLevel(Utils::SaturatingAdd(player.CountPlayCurentLevel(), 1));
  StartLoadGamePlay();
}

void GameService::StartLoadGamePlay() {
  sceneSwitch_.Stop();
  sceneSwitch_ = StartRoutine(IStartLoadGamePlay());
}

Routine GameService::IStartLoadGamePlay() {
  co_await IShowTransition();
  try {
    CreatePool();
  } catch (const std::exception& error) {
    Log("create_pool:: {}", error.what());
    // ShowHome stops the routine that is running here and resets the load flag, so nothing but the
    // return may follow.
    ShowHome();
    co_return;
  }
  CurrentPlacement = Placement::GamePlay;
  co_await LoadScene("GamePlay");
  GamePlayManager::Instance()->InitGamePlay(currentSublevelData);
  IsStartLoadGamePlay = false;
}

// Brings the pools in line with the present config. If CurPoolList holds A and B and the new set
// is B and C, oldNames ends as A alone: A is removed, then B and C are initialised. The names are
// recorded before the pools are made, so after a failure part way the next call still knows what
// to remove.
void GameService::CreatePool() {
  auto pools = LevelPools();
  std::erase_if(pools, [](const PoolDefinition& pool) {
    if (pool.build) return false;
    Log("---> something null, recheck here");
    return true;
  });
  auto oldNames = std::exchange(CurPoolList, {});
  for (const auto& pool : pools) {
    std::erase(oldNames, pool.name);
    CurPoolList.push_back(pool.name);
  }
  for (const auto& name : oldNames) ObjectPool::Instance().RemovePool(name);
  for (const auto& pool : pools) ObjectPool::Instance().InitializePool(pool);
}

void GameService::UpdateCurrentLevelData() {
  const UserDataService& player = *UserDataService::Instance();
  currentLevelData = GameConfigManager::Instance()->LevelConfig->GetDataConfigByLevel(player.CurrentFakeLevel());
  currentSublevelData = currentLevelData.GetSubLevel(player.CurrentSubLevel());
}

// Runs on the UPDATE_LEVELDATA message once start-up has subscribed it. Extra slots belong to one
// level, so they go back to 0.
void GameService::UpdateLevel() {
  UpdateCurrentLevelData();
  bonusSlot = 0;
  ShowBannerAds();
  CityBuildingManager::Instance()->CheckUnlockBuilding();
  CardPackByLevelManager::Instance()->UpdateData();
}

// Once true, the offer stays open until a level starts or ResetShowPopupIAPStatus runs; a later
// reward does not withdraw it. Until the first level start, isOpenApp keeps it closed.
void GameService::BuildingCheckReward(bool isHaveReward) {
  if (!isOpenApp && !canShowIAPOffer) canShowIAPOffer = !isHaveReward;
}

void GameService::ReloadLevelConfig() { StartRoutine(IReloadLevelDataConfig()); }
void GameService::ReloadMapDataConig() { StartRoutine(IReloadMapDataConfig()); }

Routine GameService::IReloadLevelDataConfig() {
  GUIManagerBase::instance()->ShowGUI(GUIName::GUI_LoadingAds_ScreenHandler);
  bool finished = false;
  // The callback refers to a local of this routine, so the routine has to stay alive until it
  // fires. The second wait covers a reload that reports done after its own routine has returned.
  Callback done{this, [&finished] { finished = true; }};
  co_await GameConfigManager::Instance()->ReloadLevelConfig(done);
  co_await Until([&finished] { return finished; });
  // The next level plays what the designer has just loaded.
  UpdateCurrentLevelData();
  GUIManagerBase::instance()->HideGUI(GUIName::GUI_LoadingAds_ScreenHandler);
}

// Turns the debug log on just for the reload. It ends at home, so a level that was running is left
// rather than continued.
Routine GameService::IReloadMapDataConfig() {
  DebugLogService::Instance()->EnableDebugLog();
  GUIManagerBase::instance()->ShowGUI(GUIName::GUI_LoadingAds_ScreenHandler);
  bool finished = false;
  Callback done{this, [&finished] { finished = true; }};
  co_await GameConfigManager::Instance()->ReloadMapDataConfig(done);
  co_await Until([&finished] { return finished; });
  GUIManagerBase::instance()->HideGUI(GUIName::GUI_LoadingAds_ScreenHandler);
  DebugLogService::Instance()->DisableDebuLog();
  ShowHome();
}

// Asking uses up the day, since a true answer also stores the present date. A date stored two days
// ahead gives a difference of -2 days, which is below 1, so the answer is false and today's date
// replaces it.
bool GameService::IsNeedShowEvent() {
  const DateTime now = Utils::UtcNow();
  const auto lastDay = Utils::ParseDateTime(PlayerPrefsHelper::GetString(PlayerPrefKeys::DayShowEventRewardTrail));
  // A day ahead of today was stored with the clock set ahead: it stands for today, so that tomorrow opens again.
  const bool shownToday = lastDay && now - *lastDay < std::chrono::days(1);
  // lastDay is read here only when shownToday is true, which implies that it holds a value.
  if (!shownToday || *lastDay > now) {
    PlayerPrefsHelper::SetString(PlayerPrefKeys::DayShowEventRewardTrail, Utils::FormatDate(now));
    PlayerPrefsHelper::Save();
  }
  return !shownToday;
}
