// What the revive and lose screens say to a player who has just lost, played through to them.
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "framework/screens/gui_manager.h"
#include "game/player/user_data_service.h"
#include "support/puzzle_test.h"

using namespace engine;

namespace {

using EndScreensPlayTest = PuzzleTest;

bool IsShowed(int screen) { return GUIManagerBase::instance()->IsShowed(screen); }

bool Shows(std::string_view words) {
  return std::ranges::any_of(VisibleTexts(),
                             [words](const std::string& text) { return text.find(words) != text.npos; });
}

bool Reachable(std::string_view button) {
  return std::ranges::any_of(ControlsOnScreen(), [button](const ControlOnScreen& each) {
    return each.reachable && each.control->name == button;
  });
}

// Level 2 gives its revives away, and the first of them must be taken.
TEST_F(EndScreensPlayTest, TheReviveSaysWhatItGivesAndSpeaksOfGivingUpOnlyWhenThatCanBeDone) {
  for (const bool revivedBefore : {false, true}) {
    SCOPED_TRACE(revivedBefore ? "a later revive" : "the first revive");
    // The red car takes three reds; the last one waits behind a blue head in the one open slot.
    Start({.cars = "R4 B4", .lines = {"RBR", "RRBBB"}, .unlockSlot = 2});
    UserDataService::Instance()->SetIsRevived(revivedBefore);
    SendCar(0);
    ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_OutOfSpaceScreenHandler); }));
    Press("OutOfSpaceScreen.OnCloseClicked");
    ASSERT_TRUE(RunUntil([] { return Reachable("ReviveScreen.OnReviveFreeClicked"); }));
    // A slot was still locked: the revive opens it, and sorts the lines too.
    EXPECT_TRUE(Shows("pickup slot"));
    EXPECT_TRUE(Shows("cats for your cars step to the front"));
    EXPECT_EQ(Shows("give up"), revivedBefore);
    EXPECT_EQ(Reachable("ReviveScreen.OnCloseClicked"), revivedBefore);
  }
}

TEST_F(EndScreensPlayTest, TheLoseScreenSaysHowFarThePlayerGot) {
  struct Case {
    std::string_view cars;
    std::string_view lines;
    int sent;
    std::string_view said;
  };
  // Two open slots: the cars go in order, and the head then waits for a car that cannot come.
  for (const Case& c : {Case{"R4 B4 G4", "GGGGBBBBRRRR", 2, "before a cat could board"},
                        Case{"R4 G4 B4 Y4", "RRRRYYYYBBBBGGGG", 3, "12 cats still waiting"}}) {
    SCOPED_TRACE(c.lines);
    Start({.cars = std::string(c.cars), .lines = {std::string(c.lines)}, .unlockSlot = 3, .level = 9});
    for (int car = 0; car < c.sent; ++car) SendCar(car);
    ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_OutOfSpaceScreenHandler); }));
    Press("OutOfSpaceScreen.OnCloseClicked");
    Press("ReviveScreen.OnCloseClicked");
    ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_LoseScreenHandler); }));
    EXPECT_TRUE(Shows(c.said));
    EXPECT_FALSE(Shows("So close"));
  }
}

// The card-pack goals of the result, from left to right.
std::vector<std::string> GoalsShown() {
  std::vector<std::pair<float, std::string>> goals;
  const auto* result = GUIManagerBase::instance()->GetHandler(GUIName::GUI_ResultScreenHandler)->GetGUI();
  result->GetObject().ForEachInChildren<Label>([&goals](const Label& label) {
    if (label.IsActiveAndEnabled() && label.Text().starts_with("Reach Level")) {
      goals.emplace_back(ScreenPointOf(label.GetObject()).x, label.Text());
    }
  });
  std::ranges::sort(goals);
  std::vector<std::string> texts;
  for (const auto& [x, text] : goals) texts.push_back(text);
  return texts;
}

TEST_F(EndScreensPlayTest, TheResultShowsTheNearerCardPackGoalFirstAndEachGoalOnce) {
  struct Case {
    int level;
    std::vector<std::string> goals;
  };
  // Normal packs come at levels 12 and 20, special ones at 10 and 20.
  for (const Case& c : {Case{9, {"Reach Level 10", "Reach Level 12"}}, Case{19, {"Reach Level 20: 2 packs"}}}) {
    SCOPED_TRACE(c.level);
    Start({.cars = "R4", .lines = {"RRRR"}, .level = c.level, .cardPacks = true});
    SendCar(0);
    ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_ResultScreenHandler); }));
    Pass(0.5f);
    EXPECT_EQ(GoalsShown(), c.goals);
  }
}

}  // namespace
