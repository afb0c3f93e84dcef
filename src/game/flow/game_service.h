// Starts the game behind the loading bar, then moves the player between home and the levels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object_pool.h"
#include "framework/singleton.h"
#include "game/config/level_config.h"

struct FirebaseConfig;

enum class UpdateNotice { None, Suggested, Forced };
// What start-up tells the player of this version, by the remote switches. Nothing while the store reviews the app.
UpdateNotice CheckUpdateNotice(const FirebaseConfig* remote, const std::string& appVersion);

// The pools that a level takes its objects from, in the order they are made, from the config's templates: a cat of
// every colour and kind (an entry without its template has no build), then the jetpack, every effect and the emoji
// that have one.
std::vector<engine::PoolDefinition> LevelPools();

class GameService : public SingletonMono<GameService> {
 public:
  // How long the transition screen shows before a scene switch goes on.
  static constexpr float delayForTransition = 0.35f;
  // The longest that start-up waits for the remote values, in real seconds.
  static constexpr double kRemoteConfigWait = 5;

  void PlayGame(bool isReplay);
  // A level start without the counting and reporting of PlayGame.
  void StartLoadGamePlay();
  void ShowHome();
  void ShowSettings();
  void ShowMainScreen();
  void HideTransition();
  void ShowBannerAds();
  void RecheckNoads();

  // The designers' reloads of the level sheets and of the maps, behind the loading overlay.
  void ReloadLevelConfig();
  void ReloadMapDataConig();
  // The levels whose maps the designers' reload takes.
  int GetMaxLevelReloadConfig() const { return MaxLevelReloadConfig; }
  int GetMinLevelReloadConfig() const { return MinLevelReloadConfig; }
  void SetMaxLevelReloadConfig(int level) { MaxLevelReloadConfig = level; }
  void SetMinLevelReloadConfig(int level) { MinLevelReloadConfig = level; }

  // Extra pickup slots for the attempts at the present level.
  int BonusSlot() const { return bonusSlot; }
  void UpdateBonusSlot(int amount) { bonusSlot += amount; }
  void ResetBonusSlot() { bonusSlot = 0; }

  const LevelDatasConfig& CurrentLevelData() const { return currentLevelData; }
  const SubLevelConfig& CurrentSublevelData() const { return currentSublevelData; }
  void UpdateCurrentLevelData();

  // True the first time it is asked on each UTC day.
  bool IsNeedShowEvent();
  bool CanShowIAPOffer() const { return canShowIAPOffer; }
  void ResetShowPopupIAPStatus() { canShowIAPOffer = false; }

  void Start() override;
  void Update() override;
  void OnDisable() override;

  bool IsDebug = false;
  Placement CurrentPlacement{};
  bool IsStartLoadGamePlay = false;
  // Never null once start-up has passed the remote values.
  std::shared_ptr<const FirebaseConfig> FirebaseRemoteConfig;
  std::vector<std::string> CurPoolList;

 private:
  engine::Routine IServiceProcessing();
  engine::Routine InitFireBase();
  engine::Routine ICheckRemoteConfig();
  engine::Routine ICheckUpdateVersion();
  void InitAppFlyer();
  void CheckDefaultData();
  void InitAdsMax();
  void InitPoolManager();
  engine::Routine CheckShowOpenAppAds();
  engine::Routine IReloadLevelDataConfig();
  engine::Routine IReloadMapDataConfig();

  void ShowGamePlay(bool isReplay);
  engine::Routine IShowHome();
  engine::Routine IStartLoadGamePlay();
  engine::Routine IShowTransition();
  bool TryClearGamePlay();
  void CreatePool();
  void UpdateLevel();
  void BuildingCheckReward(bool isHaveReward);

  float progress = 0;
  float progressMax = 0;
  int bonusSlot = 0;
  bool updatePopupClosed = false;
  int MaxLevelReloadConfig = 1;
  int MinLevelReloadConfig = 1;
  bool canShowIAPOffer = false;
  bool isOpenApp = true;
  // Copies, so that a designer's reload cannot take them from under a running level.
  LevelDatasConfig currentLevelData;
  SubLevelConfig currentSublevelData;
  // The scene switch under way. A new one takes its place.
  engine::RoutineHandle sceneSwitch_;
};
