// The HUD's reward animations on their own: the coin burst, the piggy's bands and the multiplier bar.
#include "game/puzzle/hud/reward_anims.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/puzzle/hud/multy_bar_controller.h"
#include "support/world_test.h"

using namespace engine;

namespace {

using RewardAnimsTest = WorldTest;

TEST_F(RewardAnimsTest, ACoinBurstCallsBackOnItsFirstArrivalAndReusesIdleCoins) {
  auto& burst = world.Create("Burst").Add<CoinUIAnim>();
  burst.coinTemplate = [](Object&) {};
  Object& from = world.Create("From");
  Object& to = world.Create("To");
  to.SetPosition({0, 6, 0});
  int first = 0;
  int finished = 0;
  // Both bursts and the later third one share these counters, so each count is a sum over the
  // bursts started so far.
  const auto start = [&] {
    ClaimCoinAnimEvent::RaiseEvent(&from, &to, Callback(&world, [&] { ++first; }),
                                   Callback(&world, [&] { ++finished; }));
  };
  Frames(1);
  start();
  Pass(0.2f);
  // A second burst while the first flies takes new coins. A coin takes 1.15 s from its launch to the purse, and the
  // first is called back on the first arrival, not the first launch.
  start();
  // The first burst is now 0.2 + 0.9 = 1.1 s old, just short of its first arrival at 1.15 s.
  Pass(0.9f);
  EXPECT_EQ(first, 0);
  // At 1.2 s the first burst has landed a coin, but the second, started at 0.2 s, lands its first
  // only at 1.35 s. The count is therefore 1 and not 2.
  Pass(0.1f);
  EXPECT_EQ(first, 1);
  Pass(2);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(finished, 2);
  // The bursts overlap, so neither could borrow coins from the other and two full sets were made.
  EXPECT_EQ(burst.listCointUI.size(), 2u * CoinUIAnim::kCoins);
  // All are idle again, and a third burst makes none.
  start();
  Pass(2.5f);
  EXPECT_EQ(burst.listCointUI.size(), 2u * CoinUIAnim::kCoins);
  EXPECT_EQ(finished, 3);
}

TEST_F(RewardAnimsTest, ABoosterIconFliesToItsOwnButton) {
  Object& canvas = world.Create("Canvas");
  canvas.Add<Canvas>();
  auto& flight = canvas.AddChild("Flight").Add<BoosterUIAnim>();
  flight.Root = flight.GetObject();
  flight.Icon = AddRect(flight.GetObject(), "Icon", {0, 0}, {100, 100}).Add<Image>();
  flight.UpdateEffect = flight.GetObject().AddChild("Effect");
  // The three buttons stand 300 apart, so the distance check at the end can hold for one of them
  // only.
  flight.JetpackOriginPos = AddRect(canvas, "Jetpack", {-300, -800}, {100, 100});
  flight.SortOriginPos = AddRect(canvas, "Sort", {0, -800}, {100, 100});
  flight.ShuffleOriginPos = AddRect(canvas, "Shuffle", {300, -800}, {100, 100});
  Frames(1);
  ClaimBoosterAnimEvent::RaiseEvent(ItemID::SHUFFLE, 3);
  EXPECT_EQ(flight.Icon->Sprite(), "icons/shuffle");
  EXPECT_EQ(flight.GetTargetTrans(), flight.ShuffleOriginPos.Get());
  // After 0.6 s the icon is still on show and the effect is held back. By 1.6 s the flight is over
  // and the two have changed places.
  Pass(0.6f);
  EXPECT_TRUE(flight.Icon->GetObject().ActiveSelf());
  EXPECT_FALSE(flight.UpdateEffect->ActiveSelf());
  Pass(1);
  EXPECT_LT(glm::distance(flight.Root->Position(), flight.ShuffleOriginPos->Position()), 0.01f);
  EXPECT_FALSE(flight.Icon->GetObject().ActiveSelf());
  EXPECT_TRUE(flight.UpdateEffect->ActiveSelf());
}

TEST_F(RewardAnimsTest, ThePiggyPlaysABandsFirstClipOnEnteringItAndItsSecondAfter) {
  const auto clip = [](std::string name) { return MakeClip({.name = std::move(name), .length = 0.5f}); };
  auto& piggy = world.Create("Piggy").Add<PiggyUIAnim>();
  auto& animator = piggy.GetObject().Add<Animator>();
  // Two bands that meet without overlap: 0 to 10 coins is small, 11 to 20 is big.
  for (const std::string band : {"small", "big"}) {
    PiggyUIAnim::CoinLevelDefine define{.name = band,
                                        .MinCoin = band == "small" ? 0 : 11,
                                        .MaxCoin = band == "small" ? 10 : 20,
                                        .coinLevelAnim_1 = clip(band + "_1"),
                                        .coinLevelAnim_2 = clip(band + "_2")};
    animator.AddState(define.coinLevelAnim_1).AddState(define.coinLevelAnim_2);
    piggy.coinLevelDefines.push_back(define);
  }
  piggy.CoinApearAnimator = animator;
  Frames(1);
  // 4 enters the small band and 8 stays in it; 15 enters the big one and 18 stays. 40 lies above
  // the last maximum of 20 and still counts as big. 5 falls back to small, which is a new entry
  // and so plays the first clip again.
  const struct {
    int coins;
    const char* clip;
  } steps[] = {{4, "small_1"}, {8, "small_2"}, {15, "big_1"}, {18, "big_2"}, {40, "big_2"}, {5, "small_1"}};
  for (const auto& step : steps) {
    piggy.OnLevelUpdateCoin(step.coins);
    // The clip has to start between 1.5 and 1.8 s after the coins change. A clip lasts 0.5 s, so
    // the one from the step before has ended by now; that matters for 40, which plays big_2 a
    // second time running.
    Pass(1.5f);
    EXPECT_FALSE(animator.IsPlaying(step.clip)) << step.coins << ": too soon";
    Pass(0.3f);
    EXPECT_TRUE(animator.IsPlaying(step.clip)) << step.coins;
  }
}

// The arrow bounces between the first and the last slot, and keeps the slot that it had while it crosses a gap.
TEST_F(RewardAnimsTest, TheMultiplierArrowBouncesAndKeepsItsSlotAcrossAGap) {
  Object& bar = world.Create("Bar");
  // The bar stays off while it is put together, so the controller does not run before it has its
  // arrow and slots.
  bar.SetActive(false);
  auto& controller = bar.Add<MultyBarController>();
  controller.ArowTrans = bar.AddChild("Arrow");
  for (int i = 0; i < 5; ++i) {
    // The centres lie at -300, -150, 0, 150 and 300. The middle slot is only 10 wide and ends at
    // 5, while the next begins at 100, which leaves a wide gap for the arrow to cross.
    Object& place = AddRect(bar, fmt::format("Slot{}", i), {150.f * float(i - 2), 0}, {i == 2 ? 10.f : 100.f, 80});
    auto& slot = place.Add<MultybarSlot>();
    slot.thisRec = RectTransform::Of(place);
    slot.Multyble = i + 2;
    controller.multybarSlots.emplace_back(slot);
  }
  bar.SetActive(true);
  Frames(1);
  ASSERT_EQ(controller.SelectedSlot()->Multyble, 4);
  controller.StartBar();
  const auto x = [&] { return controller.ArowTrans->LocalPosition().x; };
  controller.UpdateBar();
  controller.UpdateBar();
  // Past 5 the arrow has left the middle slot, yet the choice below must still be 4.
  ASSERT_GT(x(), 5);
  EXPECT_EQ(controller.SelectedSlot()->Multyble, 4);
  float highest = 0;
  // The slot worth 6 spans 250 to 350. The loop ends once that slot is still chosen with the arrow
  // at 200 or less, so the arrow must have turned at the far end and come back over the gap.
  while (controller.SelectedSlot()->Multyble != 6 || x() > 200) {
    controller.UpdateBar();
    highest = std::max(highest, x());
    ASSERT_LT(highest, 310) << "the arrow left the bar";
  }
  // The turn comes at the centre of the last slot, 300; the limit of 310 in the loop leaves room
  // for a small overshoot.
  EXPECT_GE(highest, 300);
  controller.StopBar();
  const float stopped = x();
  // An update after the stop must leave the arrow where it is.
  controller.UpdateBar();
  EXPECT_EQ(x(), stopped);
}

// Slots placed by a row, as on the result screen, have no places yet when the bar wakes, and have them when it rolls.
TEST_F(RewardAnimsTest, TheMultiplierArrowRollsOverSlotsThatARowPlaces) {
  Object& bar = world.Create("Bar");
  bar.SetActive(false);
  Object& row = AddRect(bar, "Row", {0, 0}, {800, 100});
  row.Add<RowLayout>(LayoutOptions{.spacing = Vec2(4)});
  auto& controller = bar.Add<MultyBarController>();
  controller.ArowTrans = row.AddChild("Arrow");
  for (int i = 0; i < 5; ++i) {
    // Every slot is created at 0; only the row spreads them out. An arrow that kept the places
    // from before the layout would have no distance to travel.
    auto& slot = AddRect(row, fmt::format("Slot{}", i), {0, 0}, {150, 80}).Add<MultybarSlot>();
    slot.thisRec = RectTransform::Of(slot.GetObject());
    slot.Multyble = i + 2;
    controller.multybarSlots.emplace_back(slot);
  }
  bar.SetActive(true);
  Frames(1);
  controller.StartBar();
  for (int frame = 0; frame < 30; ++frame) controller.UpdateBar();
  // Both checks need the row's places: the arrow has gone well to the right, and the choice has
  // moved off the middle slot, whose factor is 2 + 2 = 4.
  EXPECT_GT(controller.ArowTrans->LocalPosition().x, 100);
  EXPECT_NE(controller.SelectedSlot()->Multyble, 4);
}

}  // namespace
