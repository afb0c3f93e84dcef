/*
 * Adds the device components to a simulated world and checks how they respond to screen size, a
 * notch, hardware figures and touches. Each test sets the conditions first, then adds or runs the
 * component and reads the numbers or marks it leaves behind.
 */
#include "framework/device/device_profile.h"
#include "framework/device/hardware_info.h"
#include "framework/device/screen_fit.h"
#include "framework/device/touch_tracker.h"
#include "support/interface_test.h"

using namespace engine;

using DeviceFit = InterfaceTest;

TEST_F(DeviceFit, PhonesShrinkObjectsAndTabletsEnlargeElements) {
  // The scales follow width over height, measured against the 540 by 960 screen, which gives
  // 0.5625. For 1080 by 2340 it is 0.4615, and 0.4615 / 0.5625 is 0.82; for 1536 by 2048 it is
  // 0.75, which gives 1.333. The narrow screen changes only the object, the wide one only the
  // element.
  const struct {
    Vec2 screen;
    float match;
    Vec2 objectAndElementScale;
  } cases[] = {{{1080, 2340}, 0, {0.82f, 1}}, {{540, 960}, 0, {1, 1}}, {{1536, 2048}, 1, {1, 1.333f}}};
  for (const auto& test : cases) {
    Resize(test.screen);
    Object& root = NewCanvas();
    root.Add<CanvasHelper>();
    Object& object = world.Create("Object").Add<FitResolutionHelper>().GetObject();
    Object& element = root.AddChild().Add<UIFitResolutionHelper>().GetObject();
    EXPECT_EQ(Ref(root.Get<Canvas>())->Match(), test.match);
    EXPECT_TRUE(Near({object.LocalScale().x, element.LocalScale().x}, test.objectAndElementScale));
  }
}

TEST_F(DeviceFit, APanelMakesRoomForTheNotch) {
  Resize({1080, 2400});
  auto& panel = RectTransform::Of(AddStretched(canvas, "Panel", Insets::All(10)));
  panel.GetObject().Add<GFramework::Notch::DetectNotchScreen>();
  Frames(1);
  // The side insets of 10 survive, while the bottom one drops to 0 and the top one grows to 76.8.
  EXPECT_TRUE(Near(panel.OffsetMin(), {10, 0}));
  EXPECT_TRUE(Near(panel.OffsetMax(), {-10, -76.8f}));
}

TEST_F(DeviceFit, TheHardwareScoreWeighsWhatTheDeviceHasAndLacks) {
  using namespace GFramework::Utils;
  auto& hardware = world.Create("Hardware").Add<HardwareInfo>();
  hardware.SetFpsPenalty(0.5f);
  Frames(1);
  EXPECT_NEAR(hardware.userHardwareScore, 100, 0.01f);
  EXPECT_TRUE(hardware.CompatibilityCheck());

  hardware.referenceConfiguration.gpuMultiThread = hardware.referenceConfiguration.supportsComputeShaders = true;
  hardware.userConfiguration.processorCount = 2;
  hardware.CalculateHardwareScore();
  // The product is about 41.7, too low for the compatibility check that passed at 100.
  EXPECT_NEAR(hardware.userHardwareScore, 100 * (0.5f + 0.5f + 4) / 3 * 0.5f * 0.5f, 0.01f);
  EXPECT_FALSE(hardware.CompatibilityCheck());
  EXPECT_EQ(DeviceProfile::GetDeviceProfileByScore(250), ProfileRange::High);
}

TEST_F(DeviceFit, TheTouchTrackerTellsTapsFromDrags) {
  auto& tracker = world.Create("Touches").Add<GFramework::InputManager::InputManager>();
  for (auto [event, mark] : {std::pair{&tracker.OnFingerDown, 'v'},
                             {&tracker.OnFingerUp, '^'},
                             {&tracker.OnFingerTap, 't'},
                             {&tracker.OnFingerDragBegin, '('},
                             {&tracker.OnFingerDragMove, 'm'},
                             {&tracker.OnFingerDragStand, 's'},
                             {&tracker.OnFingerDragEnd, ')'}}) {
    // Every event appends its own mark to one string, which records order as well as number. The
    // mark is copied because the loop variable is gone when the event fires.
    event->Add(&world, [this, mark = mark](const auto&) { clicks += mark; });
  }
  Tap(kMiddle);
  Down({0, 0});
  Move({5, 0});
  Move({9, 0});
  Frames(1);
  Up({9, 0});
  // The tap is raised before its finger up, and the drag ends before its own. A drag raises no
  // tap.
  EXPECT_EQ(clicks, "vt^v(ms)^");
}
