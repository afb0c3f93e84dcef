// The first level's pointing hand, played by touches.
#include "framework/screens/gui_manager.h"
#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/tutorial/game_play_tutorial.h"
#include "game/puzzle/tutorial/tutorial_screens.h"
#include "support/puzzle_test.h"

namespace {

class TutorialTest : public PuzzleTest {
 protected:
  GamePlayTutorial& Tutorial() const { return *Level().gamePlayTutorial; }
  // The id of the car that the hand points at next, once it points.
  int Pointed() {
    EXPECT_TRUE(RunUntil([this] {
      return Tutorial().CurrentCar() && Tutorial().CurrentCar() != last_ &&
             Tutorial().State() == TutorialState::ClickCar;
    }));
    last_ = Tutorial().CurrentCar();
    for (int id = 0; CarAt(id); ++id) {
      if (CarAt(id) == last_) return id;
    }
    return -1;
  }
  CarController* CarAt(int id) const {
    const auto& cars = Level().mapCreator->GetListCar();
    return id < int(cars.size()) ? cars[id].Get() : nullptr;
  }
  static bool IsOpen(int screen) { return GUIManagerBase::instance()->IsOpen(screen); }
  static bool IsShowed(int screen) { return GUIManagerBase::instance()->IsShowed(screen); }

 private:
  const CarController* last_ = nullptr;
};

TEST(TutorialCaption, NamesEachSizeOfCar) {
  EXPECT_EQ(TutorialCaption(CarType::Car_4_seat), "Cat <color=#FBDE02>TAXI</color> carry 4 cats of the same color");
  EXPECT_EQ(TutorialCaption(CarType::Car_6_seat), "Cat <color=#FBDE02>TRUCK</color> carry 6 cats of the same color");
  EXPECT_EQ(TutorialCaption(CarType::Car_10_seat), "Cat <color=#FBDE02>COACH</color> carry 10 cats of the same color");
  EXPECT_EQ(TutorialCaption(CarType::Undefine), "");
}

// The hand points at A, C, D and then B; only that car may go, and the next is pointed at once this one has parked.
TEST_F(TutorialTest, TheHandPointsAtEachCarInTurnAndOnlyThatOneMayGo) {
  Start({.cars = "R4 B4 G4 Y4", .lines = {"RRRRGGGGYYYYBBBB"}, .level = 1});
  std::vector<int> order;
  for (int step = 0; step < 4; ++step) {
    const int pointed = Pointed();
    order.push_back(pointed);
    EXPECT_TRUE(IsOpen(GUIName::GUI_TutorialClickCarHandler));
    // Any other car stays.
    const int other = pointed == 3 ? 1 : 3;
    if (step < 3) {
      TapCar(other);
      Pass(0.1f);
      EXPECT_EQ(Car(other).where, CarPlace::lot);
    }
    SendCar(pointed);
    if (step < 3) {
      EXPECT_EQ(Tutorial().State(), TutorialState::Busy);
      // While it drives, not even the next car is let go.
      EXPECT_FALSE(Tutorial().IsClickCorrectCar(*CarAt(order.size() == 1 ? 2 : 1)));
    }
  }
  EXPECT_EQ(order, (std::vector<int>{0, 2, 3, 1}));
  // The last tap ends the tutorial at once.
  EXPECT_TRUE(Tutorial().IsFinishTutorial());
  EXPECT_EQ(CountLogs("---> finish tutorial"), 1);
  EXPECT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_ResultScreenHandler); }));
}

// A tap on the pointed car that does not send it off (here no slot is free) leaves the hand where it is, so the car
// can be tapped again once it may go.
TEST_F(TutorialTest, ThePointedCarMustReallyLeaveBeforeTheTutorialMovesOn) {
  Start({.cars = "R4 B4 G4", .lines = {"BBBBRRRRGGGG"}, .unlockSlot = 2, .level = 1});
  SendCar(Pointed());
  const int next = Pointed();
  ASSERT_EQ(next, 2);
  TapCar(next);
  Pass(0.5f);
  EXPECT_EQ(Car(next).where, CarPlace::lot);
  EXPECT_EQ(Tutorial().State(), TutorialState::ClickCar);
  EXPECT_EQ(Tutorial().CurrentCar(), CarAt(next));
  EXPECT_TRUE(IsOpen(GUIName::GUI_TutorialClickCarHandler));
}

TEST_F(TutorialTest, OnAnyOtherLevelEveryTapPasses) {
  Start({.cars = "R4 B4", .lines = {"BBBBRRRR"}});
  EXPECT_TRUE(Tutorial().IsFinishTutorial());
  SendCar(1);
  EXPECT_TRUE(RunUntil([this] { return Car(1).where != CarPlace::lot; }));
}

}  // namespace
