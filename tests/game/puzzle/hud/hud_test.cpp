// The play HUD in a running level: the chest bar, the 85 % mark, the panels and the restless cats.
#include "engine/ports/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "framework/screens/gui_manager.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/hud/coint_ui.h"
#include "game/puzzle/hud/game_play_ui.h"
#include "game/puzzle/hud/gameplay_announcement.h"
#include "game/puzzle/hud/level_progress.h"
#include "game/puzzle/hud/reward_anims.h"
#include "platform/headless/headless_platform.h"
#include "support/puzzle_test.h"

using namespace engine;

namespace {

// The one on display.
template <class T>
T& Find() {
  T* found = nullptr;
  for (const auto& root : World::Current().Roots()) {
    root->ForEachInChildren<T>([&](T& each) {
      if (!found && each.GetObject().ActiveInHierarchy()) found = &each;
    });
  }
  return *Ref(found);
}

// Hears every change of the cats left, after the HUD's own watchers.
class LineProbe : public Component {
 public:
  void OnPassengerLineChange(int catsLeft) { heard.push_back(catsLeft); }
  std::vector<int> heard;
};

class HudTest : public PuzzleTest {
 protected:
  static bool IsShowed(int screen) { return GUIManagerBase::instance()->IsShowed(screen); }
  int CatSounds() const {
    int count = 0;
    for (const auto& [clip, times] : static_cast<platform::SilentAudio&>(*Ports().audio).timesPlayed) {
      if (clip.starts_with("sound_cat_")) count += times;
    }
    return count;
  }
};

TEST(PercentGone, CountsWholePercentsAndDividesNothingWithoutCats) {
  const struct {
    int total, left, percent;
  } cases[] = {{100, 15, 85}, {100, 16, 84}, {8, 1, 87}, {8, 8, 0}, {8, 0, 100}, {0, 0, 0}};
  for (const auto& each : cases) {
    EXPECT_EQ(PercentGone(each.total, each.left), each.percent) << each.total << " " << each.left;
  }
}

// The mark fires once, on the change that reaches 85 %, and leaves the list of watchers while that change is being
// told: those after it still hear it, and every later one.
TEST_F(HudTest, The85PercentMarkFiresOnceAndLeavesTheWatchersSafely) {
  Start({.cars = "R4 B4", .lines = {"RRRRBBBB"}});
  auto& mark = Find<FireEventLevelPass85Percent>();
  auto& chest = Find<ChestProgressUI>();
  EXPECT_EQ(chest.Percent->Text(), "0%");
  LineProbe& probe = app->GetWorld().Create("Probe").Add<LineProbe>();
  Level().AddLinePassengerChangeObserver(&probe);
  SendCar(0);
  SendCar(1);
  ASSERT_TRUE(RunUntil([] { return IsShowed(GUIName::GUI_ResultScreenHandler); }));
  EXPECT_TRUE(mark.IsFired());
  EXPECT_FALSE(mark.GetObject().ActiveSelf());
  EXPECT_EQ(CountLogs("EventName: level_2_pass_85 |"), 1);
  ASSERT_GE(probe.heard.size(), 2u);
  EXPECT_NE(std::ranges::find(probe.heard, 1), probe.heard.end());
  EXPECT_EQ(probe.heard.back(), 0);
  EXPECT_EQ(chest.Percent->Text(), "100%");
}

TEST_F(HudTest, ALevelWithoutCatsShowsAnEmptyChestAndFiresNothing) {
  Start({.cars = "R4", .lines = {"RRRR"}});
  Object& holder = World::Current().Create("Watchers");
  auto& chest = holder.Add<ChestProgressUI>();
  auto& mark = holder.Add<FireEventLevelPass85Percent>();
  chest.OnPassengerLineChange(0);
  mark.OnPassengerLineChange(0);
  EXPECT_FALSE(mark.IsFired());
  EXPECT_TRUE(mark.GetObject().ActiveSelf());
}

TEST_F(HudTest, ThePanelsGoWhileABoosterRunsAndComeBackAfter) {
  Start({.cars = "R4 B4", .lines = {"RRRRBBBB"}, .level = 10});
  auto& hud = Find<GamePlay_UI>();
  EXPECT_TRUE(hud.IsShowed());
  EXPECT_EQ(hud.NormalLevelTxt->Text(), "Level 10");
  RequestBooster(ItemID::JETPACK);
  EXPECT_FALSE(hud.IsShowed());
  Press("GuideLineJetPackBooster.OnCloseClicked");
  ASSERT_TRUE(RunUntil([&] { return hud.IsShowed(); }));
  EXPECT_EQ(boosterAnswers, std::vector<bool>{false});
}

TEST_F(HudTest, AnAnnouncementShowsItsLineAndFadesAway) {
  Start({.cars = "R4", .lines = {"RRRR"}});
  auto& line = *GameplayAnnouncement::Instance();
  const auto& fade = *Ref(line.GetObject().Get<CanvasGroup>());
  EXPECT_EQ(fade.alpha, 0);
  line.Annouce("One space left!");
  Pass(0.5f);
  EXPECT_EQ(line.Mess->Text(), "One space left!");
  EXPECT_GT(fade.alpha, 0.9f);
  Pass(2);
  EXPECT_EQ(fade.alpha, 0);
}

TEST_F(HudTest, ThePurseCountsUpToANewBalanceAfterAPause) {
  Start({.cars = "R4", .lines = {"RRRR"}});
  const Label& count = *Find<CointUI>().ItemCount;
  const int before = UserDataService::Instance()->Ticket_count();
  EXPECT_EQ(count.Text(), fmt::format("{}", before));
  UserDataService::Instance()->AddTicket(20, "test");
  Pass(1.1f);
  EXPECT_EQ(count.Text(), fmt::format("{}", before));
  Pass(0.35f);
  const int midway = std::stoi(count.Text());
  EXPECT_GT(midway, before);
  EXPECT_LT(midway, before + 20);
  Pass(0.5f);
  EXPECT_EQ(count.Text(), fmt::format("{}", before + 20));
}

// The coins that the level has earned show in the piggy: a heap of its band on its back, springing up when the count
// enters a new band, once the car that paid them has driven off.
TEST_F(HudTest, ThePiggyShowsTheHeapOfTheLevelsCoinsAsCarsPayThem) {
  Start({.cars = "R10 R10 R10 R10 R10 B4", .lines = {std::string(50, 'R') + "BBBB"}});
  auto& piggy = Find<PiggyUIAnim>();
  const auto heap = [&] {
    std::string shown;
    for (const char* band : {"Few", "Some", "Full"}) {
      if (Ref(piggy.GetObject().Find(band))->ActiveSelf()) shown += band;
    }
    return shown;
  };
  EXPECT_EQ(heap(), "");
  const Rect screen{{0, 0}, Ports().device->ScreenSize()};
  EXPECT_TRUE(screen.Contains(ScreenPointOf(piggy.GetObject(), Vec3(0))));

  TapCar(0);
  ASSERT_TRUE(RunUntil([&] { return Level().CointCount() == 10; }));
  Pass(PiggyUIAnim::kDelay + 0.5f);
  EXPECT_EQ(heap(), "Few");
  for (int car = 1; car < 5; ++car) {
    TapCar(car);
    ASSERT_TRUE(RunUntil([&] { return Level().CointCount() == 10 * (car + 1); }));
  }
  Pass(PiggyUIAnim::kDelay + 0.5f);
  EXPECT_EQ(heap(), "Some");
}

TEST_F(HudTest, CatsMewAfterTenQuietSecondsUntilATapOrTheEnd) {
  Start({.cars = "R4 / B4", .lines = {"BBBBRRRR"}, .unlockSlot = 2});
  // A tap on the blocked car counts as much as any.
  TapCar(1);
  const int before = CatSounds();
  Pass(9.5f);
  EXPECT_EQ(CatSounds(), before);
  Pass(1);
  EXPECT_EQ(CatSounds(), before + 1);
  // The next comes 10 to 14 s later.
  Pass(9.5f);
  EXPECT_EQ(CatSounds(), before + 1);
  Pass(5);
  EXPECT_EQ(CatSounds(), before + 2);
  // A tap quiets them for another ten seconds; the end of the level for good.
  SendCar(0);
  Pass(9.5f);
  EXPECT_EQ(CatSounds(), before + 2);
  ASSERT_TRUE(RunUntilEnd());
  const int atEnd = CatSounds();
  Pass(30);
  EXPECT_EQ(CatSounds(), atEnd);
}

}  // namespace
