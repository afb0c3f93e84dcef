/*
 * Drives the two pieces of line UI through WorldTest's world: the passenger counter and the group
 * of panel animators. Each test builds its objects, calls the component as the game would and
 * reads back text, playing clip or scale. Pass moves time on, which an animation needs before its
 * end pose can be checked.
 */
#include "game/puzzle/lines/line_passenger_ui.h"
#include "support/world_test.h"

using namespace engine;

namespace {

class LineUITest : public WorldTest {};

TEST_F(LineUITest, TheCounterShowsTheCatsLeftInPlainDigits) {
  Object& sign = world.Create("Counter");
  BuildLinePassengerUI(sign);
  auto& counter = *Ref(sign.Get<LinePassengerUI>());
  counter.OnPassengerLineChange(1284);
  EXPECT_EQ(counter.passengerCount->Text(), "1284");
  EXPECT_TRUE(counter.animator->IsPlaying("Punch"));
}

TEST_F(LineUITest, APanelGroupShowsAndHidesEveryAnimatorFromItsRestPose) {
  // The scale runs from 1 - to up to to: Show goes 0 to 1, Hide 1 to 0. Each clip lasts 0.2
  // seconds, so a Pass of 0.5 reaches its end.
  const auto slide = [](std::string name, float to) {
    return MakeClip({.name = std::move(name),
                     .length = 0.2f,
                     .tracks = {UniformTrack("", Channel::Scale, {{0, 1 - to}, {0.2f, to}})}});
  };
  Object& panels = world.Create("Panels");
  auto& group = panels.Add<UIAnimControl>();
  group.ShowAnim = slide("Show", 1);
  group.HideAnim = slide("Hide", 0);
  std::vector<Ref<Object>> parts;
  for (int i = 0; i < 2; ++i) {
    Object& part = panels.AddChild(fmt::format("Part_{}", i));
    group.AddAnimator(part.Add<Animator>());
    parts.emplace_back(part);
  }
  group.Hide();
  Pass(0.5f);
  for (const auto& part : parts) EXPECT_NEAR(part->LocalScale().x, 0, 0.01f);
  group.Show();
  Pass(0.5f);
  for (const auto& part : parts) EXPECT_NEAR(part->LocalScale().x, 1, 0.01f);
}

}  // namespace
