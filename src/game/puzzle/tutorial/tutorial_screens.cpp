#include "game/puzzle/tutorial/tutorial_screens.h"

#include "engine/ui/label.h"
#include "framework/screens/gui_manager.h"
#include "game/art/kit.h"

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
void BuildMechanicPage(Screen& screen, std::string_view title, std::string_view icon, std::string_view text) {
  const ui::Popup popup(screen, {.title = title, .ribbon = theme::Orange, .size = {920, 1140}, .cat = true});
  popup.CloseButton(ON_CLICK(screen, OnCloseClicked));
  const ui::Node picture = ui::Image(popup, "kit/inset", 700, 480).At(0, 190);
  ui::Shine(picture, 560).Alpha(0.7f);
  ui::Icon(picture, icon, 360).Bob(8, 2.2f);
  ui::CreamText(popup, text, 52).Size(740, 220).Wrap().At(0, -190);
  popup.Button("Got it!", theme::Green, ON_CLICK(screen, OnCloseClicked)).Pulse();
}

}  // namespace

void BuildTutorialClickCar(TutorialClickCar& screen) {
  const ui::Node area = ui::ClearArea(screen);
  const ui::Node bubble = ui::Image(area, "kit/tooltip", 900, 220).At(anchor::kBottom, 0, 330).PopIn();
  ui::Icon(bubble, "mascot/happy", 230).At(anchor::kLeft, 40, 60).Bob(8, 1.6f);
  screen.Mess = ui::CreamText(bubble, "", 54).Size(660, 160).Wrap().At(80, 0);
}

void BuildTutorialGarage(TutorialGarage& screen) {
  BuildMechanicPage(screen, "Garage", "icons/car_6",
                    "A garage keeps more cars inside. Each time its door is clear, the next car drives out.");
}

void BuildTutorialConveyor(TutorialConveyor& screen) {
  BuildMechanicPage(screen, "Conveyor", "icons/car_4",
                    "Cars ride in on the belt. Tap one as it passes the open stretch to send it out.");
}

void BuildTutorialMysteryCar(TutorialMysteryCar& screen) {
  BuildMechanicPage(screen, "Mystery car", "icons/question",
                    "A mystery car hides its colour. Clear the way in front of it to see which cats it takes.");
}
