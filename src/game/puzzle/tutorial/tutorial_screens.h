// The tutorial's screens: the caption that names the car the hand points at, and the one-page popups that introduce
// the garage, the conveyor and the mystery car on the levels that first have them.
#pragma once

#include "framework/screens/gui_base.h"
#include "framework/screens/gui_name.h"
#include "game/constants/enums.h"

namespace engine {
class Label;
}

class TutorialClickCar : public GUIBase {
 public:
  struct Data {
    CarType TutorialCarType = CarType::Undefine;
  };

  bool Show(const GUIParameter& parameter) override;

  engine::Ref<engine::Label> Mess;

 private:
  Data data;
};

// What is said of the car the hand points at; empty for a type that has no caption.
std::string TutorialCaption(CarType type);

// One page about a mechanic, closed through the popup queue so that the next popup can follow. The three differ
// only in their screen and their page.
class TutorialMechanicPopup : public GUIBase {
 public:
  struct Data {};

  explicit TutorialMechanicPopup(int screenId) : screenId(screenId) {}
  void OnCloseClicked();
  void OnBackKeyAndroid() override { OnCloseClicked(); }

 private:
  int screenId;
};

class TutorialGarage final : public TutorialMechanicPopup {
 public:
  TutorialGarage() : TutorialMechanicPopup(GUIName::GUI_TutorialGarageHandler) {}
};
class TutorialConveyor final : public TutorialMechanicPopup {
 public:
  TutorialConveyor() : TutorialMechanicPopup(GUIName::GUI_TutorialConveyorHandler) {}
};
class TutorialMysteryCar final : public TutorialMechanicPopup {
 public:
  TutorialMysteryCar() : TutorialMechanicPopup(GUIName::GUI_TutorialMysteryCarHandler) {}
};

void BuildTutorialClickCar(TutorialClickCar& screen);
void BuildTutorialGarage(TutorialGarage& screen);
void BuildTutorialConveyor(TutorialConveyor& screen);
void BuildTutorialMysteryCar(TutorialMysteryCar& screen);
