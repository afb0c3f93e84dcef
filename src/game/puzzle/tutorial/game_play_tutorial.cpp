/*
 * Leads the player through the cars of level 1, one at a time. Init sets the order and subscribes
 * to the level; the first spawn then lets Update point at a car, its departure makes the state
 * Busy, and its arrival allows the next. IsClickCorrectCar judges taps by the same state.
 */
#include "game/puzzle/tutorial/game_play_tutorial.h"

#include "framework/screens/gui_manager.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/level/level_manager.h"

using namespace engine;

namespace {

// Far out of sight, while the tapped car drives.
constexpr Vec3 kParkedHand{5000, 5000, 5000};

}  // namespace

void GamePlayTutorial::Init() {
  // On any other level the tutorial counts as finished from the start, so IsClickCorrectCar lets
  // taps through.
  if (UserDataService::Instance()->CurrentLevel() != 1) {
    isFinishTutorial = true;
    GetObject().SetActive(false);
    return;
  }
  LevelManager* level = LevelManager::Instance();
  if (level) level->LevelCompleteFirstTimeSpawnEvent.Add(this, &GamePlayTutorial::OnFirstTimeSpawn);
  listCarTutorial.clear();
  if (level && level->mapCreator) {
    const std::vector<Ref<CarController>>& cars = level->mapCreator->GetListCar();
    for (std::size_t i = 0; i < cars.size(); ++i) {
      // The second car is kept for last: cars A, B, C, D are pointed at in the order A, C, D, B.
      if (i != 1) listCarTutorial.push_back(cars[i]);
    }
    if (cars.size() > 1) listCarTutorial.push_back(cars[1]);
    // The tutorial moves on only once the pointed car has really set off.
    level->OnCarSuccessMove.Add({this, [this](CarController* car) {
                                   if (car && car == curCar.Get()) OnPointedCarLeft();
                                 }});
  }
  tutorialUIData = {};
  isFinishTutorial = false;
  pause = false;
  timer = 0;
  curIndex = 0;
  curState = TutorialState::ClickCar;
  isInited = true;
}

void GamePlayTutorial::OnDestroy() {
  if (auto* screens = GUIManagerBase::Instance()) screens->HideGUI(GUIName::GUI_TutorialClickCarHandler);
}

void GamePlayTutorial::Update() {
  if (isFinishTutorial || (isInited && !startTutorial)) return;
  if (curState == TutorialState::Busy) {
    if (Hand) Hand->SetPosition(kParkedHand);
    return;
  }
  if (curState != TutorialState::ClickCar) return;
  timer += DeltaTime();
  // pause holds from the pointing until that car arrives. The timer is not reset between cars, so
  // the delay holds back only the first.
  if (timer >= delayBegin && !pause) PointAtNextCar();
}

void GamePlayTutorial::PointAtNextCar() {
  if (curIndex >= int(listCarTutorial.size())) return;
  pause = true;
  curCar = listCarTutorial[curIndex++];
  if (!curCar) return;
  if (Hand) Hand->SetPosition(curCar->GetWorldPosition());
  tutorialUIData.TutorialCarType = curCar->Data().CarType();
  GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_TutorialClickCarHandler, tutorialUIData);
}

// Before the first spawn no tap passes; while a car is pointed at, only that car does; while it
// drives, none.
bool GamePlayTutorial::IsClickCorrectCar(const CarController& car) const {
  if (isInited && !startTutorial) return false;
  if (isFinishTutorial) return true;
  return &car == curCar.Get() && curState != TutorialState::Busy;
}

void GamePlayTutorial::OnPointedCarLeft() {
  CarController& car = *curCar;
  // Dropped first, so that a car setting off twice does not report its arrival twice.
  car.OnCarArrive.Remove(this);
  car.OnCarArrive.Add(this, [this, &car] {
    car.OnCarArrive.Remove(this);
    OnPointedCarArrived();
  });
  GUIManagerBase::Instance()->HideGUI(GUIName::GUI_TutorialClickCarHandler);
  // PointAtNextCar has already stepped curIndex past this car: with three cars it is 3 when the
  // third sets off, and the tutorial ends there without waiting for the arrival.
  if (curIndex == int(listCarTutorial.size())) {
    FinishTutorial();
  } else {
    curState = TutorialState::Busy;
  }
}

void GamePlayTutorial::OnPointedCarArrived() {
  // The last car arrives after the finish; without this check the state would fall back to
  // ClickCar.
  if (isFinishTutorial) return;
  pause = false;
  curState = TutorialState::ClickCar;
}

void GamePlayTutorial::FinishTutorial() {
  isFinishTutorial = true;
  curState = TutorialState::Finish;
  Log("---> finish tutorial");
  if (LevelManager* level = LevelManager::Instance()) {
    level->LevelCompleteFirstTimeSpawnEvent.Remove(this);
    level->OnCarSuccessMove.Remove(this);
  }
  GetObject().SetActive(false);
}
