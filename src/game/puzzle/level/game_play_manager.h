// Owns a level from the outside: starts it, times it, and leads from its end to the result, a revive or home.
#pragma once

#include "framework/singleton.h"
#include "game/config/level_config.h"
#include "game/puzzle/level/fragment_collections.h"
#include "game/puzzle/level/level_state.h"
#include "game/puzzle/screens/result_screen.h"

class GamePlay_UI;
class LevelManager;

class GamePlayManager : public GFramework::SingletonAccess<GamePlayManager, GFramework::WhenMissing::ReturnNothing> {
 public:
  void Awake() override;
  void Update() override;

  void InitGamePlay(const SubLevelConfig& subLevel);
  // Called once for each ending, so a revived level calls it again.
  void Processing(bool isWin, ReasonLose reasonLose, const FragmentCollections& collections);
  // The two answers of the revive screen.
  void Revive();
  void GiveUp() { isPausing = false; }
  void BackToHome();
  // The level is being left: it stops running, and no ending of it is shown any more, though a win is kept.
  void Leave();
  // Takes the pooled objects out of the scene before it is unloaded, and trims their pools.
  void ClearAll();
  void InitCheat(bool active);

  GamePlay_UI* GetGamePlay_UI() const { return gamePlay_UI.Get(); }

  engine::Ref<LevelManager> levelManager;
  engine::Ref<GamePlay_UI> gamePlay_UI;

 private:
  static constexpr std::size_t maxPerPool = 5;

  engine::Routine IStartGame();
  engine::Routine IProcess(bool isWin, ReasonLose reasonLose, FragmentCollections collections);
  engine::Routine ProcessWin();
  // The parts of a win that are kept at once when the level is left before its result: each runs once per win.
  void AdvanceWonLevel();
  void PayTally();
  engine::Routine ProcessLoss(ReasonLose reasonLose);
  engine::Routine IShowInterstitalAds(bool isBackToHome);
  engine::Routine ITryBackHOme();

  SubLevelConfig currentSublevelData;
  bool isClearAll = false;
  bool startCountTimePlay = false;
  float timePlay = 0;
  // The revive screen is waiting for the player's choice.
  bool isPausing = false;
  bool isRevive = false;
  bool awaitingAdvert_ = false;
  bool leaving_ = false;
  bool levelToAdvance_ = false;
  std::optional<FragmentCollections> unpaidTally_;
  ResultScreen::Data resultData_;
};
