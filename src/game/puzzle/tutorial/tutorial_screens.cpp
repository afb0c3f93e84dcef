#include "game/puzzle/tutorial/tutorial_screens.h"

#include "engine/ui/label.h"
#include "framework/screens/gui_manager.h"
#include "game/art/kit.h"

using namespace engine;

std::string TutorialCaption(CarType type) {
  switch (type) {
    case CarType::Car_4_seat:
      return "Cat <color=#FBDE02>TAXI</color> carry 4 cats of the same color";
    case CarType::Car_6_seat:
      return "Cat <color=#FBDE02>TRUCK</color> carry 6 cats of the same color";
    case CarType::Car_10_seat:
      return "Cat <color=#FBDE02>COACH</color> carry 10 cats of the same color";
    default:
      return {};
  }
}

bool TutorialClickCar::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  if (const std::string caption = TutorialCaption(data.TutorialCarType); !caption.empty() && Mess) {
    Mess->SetText(caption);
  }
  Log("--> show ui ");
  return GUIBase::Show(parameter);
}

void TutorialMechanicPopup::OnCloseClicked() { GUIManagerBase::Instance()->HideGUIQueue(screenId); }

namespace {

// A mechanic's page: a picture of it, what it does, and the button that lets the player try.
template <class Screen>
ui::Node BuildMechanicPage(Screen& screen, std::string_view title, std::string_view text) {
  const ui::Popup popup(screen, {.title = title, .ribbon = theme::Orange, .size = {920, 1200}, .cat = true});
  popup.CloseButton(ON_CLICK(screen, OnCloseClicked));
  const ui::Node picture = ui::Image(popup, "kit/inset", 700, 480).At(0, 200);
  ui::Shine(picture, 560).Alpha(0.7f);
  ui::CreamText(popup, text, 52).Size(740, 220).Wrap().At(0, -190);
  popup.Button("Got it!", theme::Green, ON_CLICK(screen, OnCloseClicked)).Pulse();
  return picture;
}

ui::Node Car(ui::Node parent, std::string_view icon, Color tint, float size) {
  return ui::Icon(parent, icon, size).Tint(tint);
}

}  // namespace

void BuildTutorialClickCar(TutorialClickCar& screen) {
  const ui::Node area = ui::ClearArea(screen);
  const ui::Node bubble = ui::Image(area, "kit/tooltip", 900, 220).At(anchor::kBottom, 0, 330).PopIn();
  ui::Icon(bubble, "mascot/happy", 230).At(anchor::kLeft, 40, 60).Bob(8, 1.6f);
  screen.Mess = ui::CreamText(bubble, "", 54).Size(660, 160).Wrap().At(80, 0);
}

// The queue waiting inside, and the one that drives out.
void BuildTutorialGarage(TutorialGarage& screen) {
  const ui::Node picture = BuildMechanicPage(
      screen, "Garage", "A garage keeps more cars inside. Each time its door is clear, the next car drives out.");
  Car(picture, "icons/car_4", theme::Blue.base, 170).At(-210, 40).Alpha(0.6f);
  Car(picture, "icons/car_4", theme::Green.base, 170).At(-120, 40).Alpha(0.8f);
  ui::Icon(picture, "icons/next", 110).At(20, 40).Tint(theme::Orange.base).Bob(6, 1);
  Car(picture, "icons/car_6", theme::Red.base, 250).At(190, 40).Bob(8, 2.2f);
}

// Cars ride by on a belt.
// The belt as the board draws it: cars ride between its two hoods toward the left one, and its open side is lit
// green. A tap on the car over the open stretch sends it off across that side.
void BuildTutorialConveyor(TutorialConveyor& screen) {
  const ui::Node picture = BuildMechanicPage(
      screen, "Conveyor", "Cars ride in on the belt. Tap one as it passes the open stretch to send it out.");
  const ui::Node belt = ui::Image(picture, "kit/rounded", 560, 150).At(0, 60).Tint(theme::Grey.outline);
  for (const float x : {-230.f, -50.f, 125.f}) {
    ui::Icon(belt, "icons/back", 50).At(x, 0).Alpha(0.6f);
  }
  ui::Image(picture, "kit/rounded", 560, 22).At(0, -26).Tint(theme::Green.base).Pulse(0.03f, 1.2f);
  for (const float x : {-305.f, 305.f}) {
    ui::Image(picture, "kit/rounded", 70, 200).At(x, 60).Tint(theme::Blue.lip);
  }
  Car(picture, "icons/car_4", theme::Purple.base, 140).At(-140, 60);
  Car(picture, "icons/car_4", theme::Gold.base, 140).At(40, 60);
  Car(picture, "icons/car_4", theme::Blue.base, 140).At(210, 60);
  ui::Icon(picture, "icons/next", 90).At(40, -100).Rotate(-90).Tint(theme::Orange.base).Bob(6, 1.2f);
  ui::Icon(picture, "icons/hand", 110).At(100, 10).Pulse(0.08f, 1.2f);
}

// A grey car with a question mark, whose colour shows once its way is clear.
void BuildTutorialMysteryCar(TutorialMysteryCar& screen) {
  const ui::Node picture =
      BuildMechanicPage(screen, "Mystery car", "A mystery car hides its colour until the way in front of it is clear.");
  const ui::Node car = Car(picture, "icons/car_6", theme::Grey.base, 330).At(0, 20).Bob(8, 2.2f);
  ui::Icon(car, "icons/question", 150).At(0, 20).Tint(theme::Purple.base).Pulse(0.08f, 1.2f);
}
