#include "game/puzzle/tutorial/game_play_tutorial.h"

#include "framework/screens/gui_manager.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/level/level_manager.h"

namespace {

// Far out of sight, while the tapped car drives.
constexpr Vec3 kParkedHand{5000, 5000, 5000};

}  // namespace

void GamePlayTutorial::Init() {
  if (UserDataService::Instance()->CurrentLevel() != 1) {
    isFinishTutorial = true;
    GetObject().SetActive(false);
    return;
  }
  if (LevelManager* level = LevelManager::Instance()) {
    level->LevelCompleteFirstTimeSpawnEvent.Add(this, &GamePlayTutorial::OnFirstTimeSpawn);
  }
  // PENDING(MapCreator): the board's cars in list order, the second one moved to the end.
  listCarTutorial.clear();
  tutorialUIData = {};
  isFinishTutorial = false;
  pause = false;
  timer = 0;
  curIndex = 0;
  curState = TutorialState::ClickCar;
  isInited = true;
}

void GamePlayTutorial::Update() {
  if (isFinishTutorial || (isInited && !startTutorial)) return;
  if (curState == TutorialState::Busy) {
    if (Hand) Hand->SetPosition(kParkedHand);
    return;
  }
  if (curState != TutorialState::ClickCar) return;
  timer += DeltaTime();
  if (timer >= delayBegin && !pause) PointAtNextCar();
}

void GamePlayTutorial::PointAtNextCar() {
  if (curIndex >= int(listCarTutorial.size())) return;
  pause = true;
  curCar = listCarTutorial[curIndex++];
  // PENDING(CarController): the hand at the car, the caption naming its type.
}

bool GamePlayTutorial::IsClickCorrectCar([[maybe_unused]] CarController& car) {
  if (isInited && !startTutorial) return false;
  if (isFinishTutorial) return true;
  // PENDING(CarController): only curCar, and not while Busy; listen for its arrival.
  return true;
}

void GamePlayTutorial::OnPointedCarArrived() {
  pause = false;
  curState = TutorialState::ClickCar;
}

void GamePlayTutorial::FinishTutorial() {
  isFinishTutorial = true;
  curState = TutorialState::Finish;
  Log("---> finish tutorial");
  if (LevelManager* level = LevelManager::Instance()) level->LevelCompleteFirstTimeSpawnEvent.Remove(this);
  GetObject().SetActive(false);
}
