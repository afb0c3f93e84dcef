#include "framework/events/event_channel.h"

#include "support/world_test.h"

using GFramework::Events::IntEventChannel;
using GFramework::Events::IntEventListener;
using EventChannelTest = WorldTest;

TEST_F(EventChannelTest, ReachesEachLiveListenerOnceAndForgetsADestroyedOne) {
  IntEventChannel channel;
  std::vector<int> heard;
  Object& first = world.Create("First");
  auto& listener = first.Add<IntEventListener>(channel);
  listener.responses.Add(&world, [&heard](int value) { heard.push_back(value); });
  // Held once, however often it registers.
  channel.Register(listener);
  auto& other = world.Create("Other").Add<IntEventListener>(channel);
  other.responses.Add(&world, [&heard](int value) { heard.push_back(-value); });

  channel.Invoke(3);
  // In no promised order.
  EXPECT_THAT(heard, testing::UnorderedElementsAre(3, -3));

  first.Destroy();
  Frames(1);
  heard.clear();
  channel.Invoke(5);
  EXPECT_EQ(heard, std::vector{-5});
}
