/*
 * Runs one level from loading to its result. InitGamePlay builds level and HUD behind the
 * transition; Processing takes the outcome and leads either to the result screen or through the
 * revive offer to the lose screen. A win is first noted as two debts, the level to advance and the
 * tally to pay, which are settled once by whichever comes first: the win routine, a pause of the
 * game or leaving for home. Waits for screens and adverts are routines that watch flags set by
 * callbacks.
 */
#include "game/puzzle/level/game_play_manager.h"

#include "engine/scene/object_pool.h"
#include "framework/audio/audio_controller.h"
#include "framework/screens/gui_manager.h"
#include "framework/services/ads_manager.h"
#include "framework/services/ads_max_helper.h"
#include "framework/services/firebase_config.h"
#include "game/analytics/fire_event_manager.h"
#include "game/cards/card_pack_by_level.h"
#include "game/city/city_building_manager.h"
#include "game/designer/ui_cheat_gp.h"
#include "game/designer/ui_config.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/hud/game_play_ui.h"
#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/screens/lose_screen.h"
#include "game/puzzle/screens/result_screen.h"
#include "game/puzzle/screens/revive_screen.h"
#include "game/trail/reward_trail_event_manager.h"

using namespace engine;

namespace {

// Out of the scene that is about to go, with nothing of it still running.
void Park(Object& object) {
  // Routines and tweens are stopped before the move, or one still running could shift the parked
  // object again.
  for (const auto& component : object.Components()) component->StopAllRoutines();
  Tweener(object, object).KillAll();
  object.SetParent(&ObjectPool::Instance().Root());
  object.SetActive(false);
  object.SetPosition(Vec3(5000));
}

}  // namespace

void GamePlayManager::Awake() {
  // One manager is kept. A second one destroys its own object and returns before it subscribes to
  // the pause event.
  if (Kept() && Kept().Get() != this) {
    GetObject().Destroy();
    return;
  }
  Kept() = this;
  // A game put away or closed before the result keeps the win too.
  World::Current().OnPause.Add(this, [this](bool paused) {
    if (!paused) return;
    AdvanceWonLevel();
    PayTally();
  });
}

void GamePlayManager::Update() {
  // Stopped when the level ends and resumed by a revive without a reset, so 90 s before a loss and
  // 30 s after it are reported as 120.
  if (startCountTimePlay) timePlay += DeltaTime();
}

void GamePlayManager::InitGamePlay(const SubLevelConfig& subLevel) {
  AdsManager::Instance()->SetStartCount(true);
  currentSublevelData = subLevel;
  if (!gamePlay_UI) gamePlay_UI = GamePlay_UI::Instance();
  InitCheat(UIConfig::IsEnableCreativeMode());
  StartRoutine(IStartGame());
}

Routine GamePlayManager::IStartGame() {
  if (auto* audio = AudioController::Instance()) audio->PlayBgMusic();
  Log("--> Init game play");
  // The HUD is set up after the level has finished loading, and the transition hides both steps
  // from the player.
  Routine level = levelManager->InitLevel(currentSublevelData);
  co_await level;
  if (gamePlay_UI) gamePlay_UI->InitGamePlayUI();
  UICheatGP::Of(GetObject()).ApplyShowUI();
  GameService::Instance()->HideTransition();
  timePlay = 0;
  startCountTimePlay = true;
}

void GamePlayManager::Processing(bool isWin, ReasonLose reasonLose, const FragmentCollections& collections) {
  // Once Leave has run, an outcome that still arrives is dropped, as its screens would open over
  // the way home.
  if (leaving_) return;
  StartRoutine(IProcess(isWin, reasonLose, collections));
}

// Takes the tally by value: the routine lives on past its first wait, when the caller's object may
// be gone.
Routine GamePlayManager::IProcess(bool isWin, ReasonLose reasonLose, FragmentCollections collections) {
  startCountTimePlay = false;
  auto* audio = AudioController::Instance();
  if (audio) audio->PauseBgMusic();
  GameService::Instance()->CurrentPlacement = Placement::Endgame;
  if (gamePlay_UI) gamePlay_UI->HideUI();
  isRevive = false;
  // Noted before the first wait, so a pause or a departure during the half second below still
  // settles the win.
  if (isWin) {
    levelToAdvance_ = true;
    unpaidTally_ = collections;
  }
  // Filled in before AdvanceWonLevel moves the player on, so the screens name the level just
  // played and not the next.
  resultData_ = {.IsWin = isWin,
                 .LevelPassed = UserDataService::Instance()->CurrentFakeLevel(),
                 .Reward = GameService::Instance()->CurrentSublevelData().Reward};
  co_await Seconds(0.5f);
  auto* screens = GUIManagerBase::instance();
  if (screens->IsShowed(GUIName::GUI_Settings_PopupHandler)) screens->HideGUI(GUIName::GUI_Settings_PopupHandler);
  if (isWin) {
    Routine win = ProcessWin();
    co_await win;
  } else {
    Routine loss = ProcessLoss(reasonLose);
    co_await loss;
  }
}

// The level is advanced and saved before the packs and the advert, since either wait may last long
// or be cut short. The tally is paid before the result screen opens.
Routine GamePlayManager::ProcessWin() {
  Log("---> Win");
  if (auto* audio = AudioController::Instance()) audio->StopBgMusic();
  AdvanceWonLevel();
  Routine packs = CardPackByLevelManager::Instance()->CheckIsReachLevel();
  co_await packs;
  Routine advert = IShowInterstitalAds(/*isBackToHome=*/false);
  co_await advert;
  Log("---> update fragment");
  PayTally();
  GUIManagerBase::instance()->ShowGUI(GUIName::GUI_ResultScreenHandler, resultData_);
}

void GamePlayManager::AdvanceWonLevel() {
  // The flag is cleared as it is read, so later calls do nothing and the level cannot be advanced
  // twice for one win. After a loss it was not set at all.
  if (!std::exchange(levelToAdvance_, false)) return;
  FireEventManager::LevelWin(timePlay);
  FireEventManager::FirstWinRate();
  UserDataService& player = *UserDataService::Instance();
  player.SetCountPlayCurentLevel(0);
  player.SetNextLevel();
  CardPackByLevelManager::Instance()->JournalPacksWon();
  // Saved last, to take in the reset play count, the new level and the journalled packs together.
  player.Save(true);
}

void GamePlayManager::PayTally() {
  if (!unpaidTally_) return;
  // Emptied before it is paid out, so another call finds nothing left to pay.
  const FragmentCollections collections = *std::exchange(unpaidTally_, std::nullopt);
  CityBuildingManager::Instance()->UpdateCollection(collections);
  RewardTrailEventManager::Instance()->UpdateFragmentCurrentEvent(collections);
}

Routine GamePlayManager::ProcessLoss(ReasonLose reasonLose) {
  Log("---> Lose");
  // Raised before the screens are queued; raised afterwards, it could wipe out an answer already
  // given and leave the wait below without an end.
  isPausing = true;
  GUIManagerBase& screens = *GUIManagerBase::instance();
  screens.ShowGUIQueue(GUIName::GUI_OutOfSpaceScreenHandler);
  screens.ShowGUIQueue(GUIName::GUI_ReviveScreenHandler,
                       ReviveScreen::Data{.OnCloseAction = {this, &GamePlayManager::GiveUp},
                                          .OnReviveAction = {this, &GamePlayManager::Revive},
                                          .ReasonLose = reasonLose});
  co_await Until([this] { return !isPausing; });
  // Set by Revive and cleared in IProcess, so a revive from an earlier loss does not count for
  // this one.
  if (isRevive) {
    GameService::Instance()->CurrentPlacement = Placement::GamePlay;
    Log("---> revive");
    if (auto* audio = AudioController::Instance()) audio->PlayBgMusic();
    UserDataService::Instance()->Save(true);
    startCountTimePlay = true;
    co_return;
  }
  if (auto* audio = AudioController::Instance()) audio->StopBgMusic();
  UserDataService::Instance()->ResetSublevel();
  UserDataService::Instance()->Save(true);
  FireEventManager::LevelFail(timePlay);
  GUIManagerBase::instance()->ShowGUI(GUIName::GUI_LoseScreenHandler,
                                      LoseScreen::Data{.LevelLose = resultData_.LevelPassed, .ReasonLose = reasonLose});
}

void GamePlayManager::Revive() {
  // isPausing is lowered last: it releases ProcessLoss, which then expects isRevive to be set and
  // the level to be revived.
  isRevive = true;
  levelManager->Revive();
  isPausing = false;
}

// Returns without an advert when a condition fails. With AB_inter_start_level at 5, level 5 shows
// none and level 6 may. After a win the level has already been advanced, so the new number is
// compared.
Routine GamePlayManager::IShowInterstitalAds(bool isBackToHome) {
  const FirebaseConfig& remote = *GameService::Instance()->FirebaseRemoteConfig;
  AdsManager& ads = *AdsManager::Instance();
  if (remote.AB_inter_start_level >= UserDataService::Instance()->CurrentLevel()) co_return;
  if (ads.CooldownIntervalAds < float(remote.AB_inter_capping)) co_return;
  if (!AdsMAXHelper::Instance()->IsInterstitialAdsReady()) co_return;
  // Set before the call, so a callback that comes at once is not overwritten and the wait can end.
  awaitingAdvert_ = true;
  ads.ShowInterstitialAds({this, [this](bool) { awaitingAdvert_ = false; }}, isBackToHome ? "BackToHome" : "EndGame");
  co_await Until([this] { return !awaitingAdvert_; });
}

void GamePlayManager::BackToHome() {
  // The player has chosen to leave: nothing of the level may end it meanwhile.
  Leave();
  // Must follow Leave, which stops all routines of this component and would stop this one too.
  StartRoutine(ITryBackHOme());
}

Routine GamePlayManager::ITryBackHOme() {
  co_await Seconds(0.1f);
  Routine advert = IShowInterstitalAds(/*isBackToHome=*/true);
  co_await advert;
  GameService::Instance()->ShowHome();
}

// Stopping the routines can cut ProcessWin off at any of its waits, so the steps it may not have
// reached are settled here directly. The debts already settled there are skipped by their own
// checks.
void GamePlayManager::Leave() {
  leaving_ = true;
  startCountTimePlay = false;
  StopAllRoutines();
  // A level that has ended is won whatever the player does next, even before its result is shown.
  AdvanceWonLevel();
  CardPackByLevelManager::Instance()->GrantPacksWon();
  PayTally();
  if (levelManager) levelManager->Stop();
}

// Parks the pooled objects under the pool's root so that they outlast the scene. While isClearAll
// is set, a further call just logs.
void GamePlayManager::ClearAll() {
  if (isClearAll) {
    Log("ClearAll before !!");
    return;
  }
  Log("ClearAll called");
  ObjectPool& pools = ObjectPool::Instance();
  for (const std::string& name : pools.Names()) {
    pools.Trim(name, maxPerPool + 1);
    for (const Ref<Object>& object : pools.Objects(name)) Park(*object);
  }
  isClearAll = true;
}

void GamePlayManager::InitCheat(bool active) { UICheatGP::Of(GetObject()).InitCheat(active); }
