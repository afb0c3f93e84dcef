// The first level teaches by pointing: a hand shows one car after another, and only that car may be tapped.
#pragma once

#include <vector>

#include "framework/prelude.h"
#include "game/puzzle/tutorial/tutorial_screens.h"

class CarController;

NAMED_ENUM(TutorialState, ClickCar, Busy, Finish)

class GamePlayTutorial : public engine::Component {
 public:
  static constexpr float delayBegin = 0.25f;

  void Update() override;
  // The caption goes with the level.
  void OnDestroy() override;

  // Once the board and the lines exist.
  void Init();
  // The level's gate for a tap on a car.
  bool IsClickCorrectCar(const CarController& car) const;

  bool IsFinishTutorial() const { return isFinishTutorial; }
  TutorialState State() const { return curState; }
  CarController* CurrentCar() const { return curCar.Get(); }

  engine::Ref<engine::Object> Hand;
  std::vector<engine::Ref<CarController>> listCarTutorial;

 private:
  void OnFirstTimeSpawn() { startTutorial = true; }
  void PointAtNextCar();
  void OnPointedCarLeft();
  void OnPointedCarArrived();
  void FinishTutorial();

  engine::Ref<CarController> curCar;
  TutorialClickCar::Data tutorialUIData;
  int curIndex = 0;
  bool isFinishTutorial = false;
  bool pause = true;
  bool startTutorial = false;
  bool isInited = false;
  float timer = 0;
  TutorialState curState = TutorialState::ClickCar;
};
