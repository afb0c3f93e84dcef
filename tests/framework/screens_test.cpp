/*
 * Opens and closes two test screens through the GUI manager, then checks message delivery and
 * repeated sounds. The fixture registers both screens before a test starts, and the tests pass a
 * number through each show call to see whose data arrives. Hiding, queueing and the back key all
 * act on the same manager, so later steps depend on what is still open.
 */
#include <gmock/gmock.h>

#include "engine/ports/audio_device.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "framework/audio/audio_controller.h"
#include "framework/events/message_bus.h"
#include "framework/screens/gui_manager.h"
#include "game/art/screen_styles.h"
#include "platform/headless/headless_platform.h"
#include "support/world_test.h"

using namespace engine;

namespace {

using namespace GFramework::GUI;
using testing::ElementsAre;

// The number makes each Note a type of its own, so the tests can fetch either by type.
template <int kId>
struct Note : GUIBase {
  bool Show(const GUIParameter& parameter) override {
    // The data is stored before the base class shows the screen.
    TakeData(parameter, data);
    return GUIBase::Show(parameter);
  }
  void OnBackKeyAndroid() override { Hide(); }
  static void Build(Note& note) { AddStretched(note.GetObject(), "Button").template Add<Button>("Note.Ok"); }
  int data = 0;
};

class ScreensTest : public WorldTest {
 protected:
  ScreensTest() {
    gui.AddScreen(0, Note<0>::Build, ui::FadeStyle(10));
    // This screen is destroyed when hidden, so its next show builds a new one.
    gui.AddScreen(1, Note<1>::Build, {.sortingOrder = 20, .hideAction = GUIHideAction::Destroy});
  }
  // The initializer runs before the constructor body, which already needs the manager.
  GUIManagerBase& gui = world.Create("GUI").Add<GUIManagerBase>();
};

TEST_F(ScreensTest, QueuedPopupsTakeTurnsWithTheirOwnData) {
  gui.ShowGUIQueue(0, 7);
  gui.ShowGUIQueue(1, 8);
  // A direct show must not replace the data of the queued one, so 7 stays.
  gui.ShowGUI(0, 9);
  Pass(1);
  EXPECT_EQ(gui.GetGUI<Note<0>>(0)->data, 7);
  EXPECT_FALSE(gui.IsOpen(1));
  gui.HideGUIQueue(0);
  // No frame passes after the hide, so the next popup has to open at once.
  ASSERT_TRUE(gui.IsShowed(1));
  EXPECT_EQ(gui.GetGUI<Note<1>>(1)->data, 8);
}

TEST_F(ScreensTest, AClosingScreenTakesNoTapsAndAShowBringsItBack) {
  gui.ShowGUI(0, 1);
  Pass(1);
  gui.HideGUI(0);
  // The closing screen is still listed, but its button can no longer be reached.
  EXPECT_FALSE(ControlsOnScreen().at(0).reachable);
  gui.ShowGUI(0, 2);
  Pass(1);
  EXPECT_TRUE(ControlsOnScreen().at(0).reachable);
  EXPECT_EQ(gui.GetGUI<Note<0>>(0)->data, 2);
}

TEST_F(ScreensTest, TheBackKeyClosesOnlyTheTopScreenAndADoomedOneComesBackFresh) {
  gui.ShowGUI(0);
  gui.ShowGUI(1, 5);
  Pass(1);
  world.input.Push({InputEvent::Kind::Back});
  Frames(2);
  EXPECT_TRUE(gui.IsShowed(0));
  EXPECT_FALSE(gui.IsOpen(1));
  gui.ShowGUI(1);
  Pass(1);
  ASSERT_TRUE(gui.IsShowed(1));
  // Had the old screen been reused, it would still hold 5.
  EXPECT_EQ(gui.GetGUI<Note<1>>(1)->data, 0);
}

using ManagersTest = WorldTest;

TEST_F(ManagersTest, TheBusDeliversNextFrameLastSubscriberFirstAndTheFirstBusWins) {
  const auto kind = MessageBusType::UPDATE_TICKET;
  MessageBus::Subscribe(kind, &world, [this] { log.emplace_back("first"); });
  MessageBus::Subscribe(kind, &world, [this](const Message&) { log.emplace_back("second"); });
  MessageBus::Annouce(kind);
  MessageBus::Instance()->Initialize();
  const Ref<MessageBus> rival = world.Create("rival").Add<MessageBus>();
  MessageBus::Annouce(kind);
  EXPECT_TRUE(log.empty());
  Frames(1);
  // Each subscriber is heard once: the announcement made before Initialize is lost, but the
  // subscriptions made before it hold.
  EXPECT_THAT(log, ElementsAre("second", "first"));
  EXPECT_FALSE(rival);
}

TEST_F(ManagersTest, ARepeatedSoundStaysSilentUntilTheRequestsPause) {
  auto& heard = static_cast<platform::SilentAudio&>(*world.platform.audio).timesPlayed["car_bip_bip"];
  // The fifth request comes 0.8 seconds after the first and is still silent, so a refused request
  // must restart the wait of 0.5. Only the sixth, after a gap of 0.6, plays again.
  for (float gap : {0.2f, 0.2f, 0.2f, 0.2f, 0.6f, 0.f}) {
    AudioController::PlaySFX("car_bip_bip", 1, false, 0.5f);
    Pass(gap);
  }
  EXPECT_EQ(heard, 2);
  AudioController::SetEnableSoundFx(false);
  AudioController::PlaySFX("car_bip_bip");
  EXPECT_EQ(heard, 2);
}

}  // namespace
