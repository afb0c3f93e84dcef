#include "framework/events/event_channel.h"

#include "framework/events/event_asset.h"
#include "framework/events/message_bus.h"
#include "support/world_test.h"

using namespace engine;

using GFramework::Event::IntEventChannel;
using GFramework::Event::IntEventListener;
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

namespace {

struct Heard : EventAsset<Heard, int> {};

// One owner with two handlers, as a view that listens for two reasons.
struct Ear : Component {
  void Loud(int value) { heard.push_back(value); }
  void Soft(int value) { heard.push_back(-value); }
  void Ticket() { heard.push_back(1); }
  void Coins() { heard.push_back(2); }
  std::vector<int> heard;
};

}  // namespace

TEST_F(EventChannelTest, AnEventAssetRemovesTheLastAdditionOfTheHandlerItIsGiven) {
  Ear& ear = world.Create("Ear").Add<Ear>();
  Heard::AddListener(&ear, &Ear::Loud);
  Heard::AddListener(&ear, &Ear::Soft);
  Heard::AddListener(&ear, &Ear::Loud);
  Heard::RaiseEvent(1);
  EXPECT_EQ(ear.heard, (std::vector{1, -1, 1}));

  // The other handler of the same owner stays, and so does the first addition of the removed one.
  ear.heard.clear();
  Heard::RemoveListener({&ear, &Ear::Loud});
  Heard::RaiseEvent(2);
  EXPECT_EQ(ear.heard, (std::vector{2, -2}));

  ear.heard.clear();
  Heard::RemoveListener({&ear, &Ear::Loud});
  Heard::RemoveListener({&ear, &Ear::Loud});
  Heard::RaiseEvent(3);
  EXPECT_EQ(ear.heard, (std::vector{-3}));

  // A lambda is its own handler: only the action that was added, or a copy of it, removes it.
  const Action<int> lambda{&ear, [&ear](int value) { ear.heard.push_back(value * 10); }};
  Heard::AddListener(&ear, [&ear](int value) { ear.heard.push_back(value * 10); });
  Heard::RemoveListener(lambda);
  ear.heard.clear();
  Heard::RaiseEvent(4);
  EXPECT_EQ(ear.heard, (std::vector{-4, 40}));
}

TEST_F(EventChannelTest, TheBusUnsubscribesTheFirstSubscriptionOfTheHandlerItIsGiven) {
  Ear& ear = world.Create("Ear").Add<Ear>();
  const auto kind = MessageBusType::UPDATE_TICKET;
  MessageBus::Instance()->Initialize();
  MessageBus::Subscribe(kind, &ear, &Ear::Ticket);
  MessageBus::Subscribe(kind, &ear, &Ear::Coins);
  MessageBus::Subscribe(kind, &ear, &Ear::Ticket);
  MessageBus::Annouce(kind);
  Frames(1);
  EXPECT_EQ(ear.heard, (std::vector{1, 2, 1}));

  ear.heard.clear();
  MessageBus::Unsubscribe(kind, {&ear, &Ear::Coins});
  MessageBus::Unsubscribe(kind, {&ear, &Ear::Ticket});
  MessageBus::Annouce(kind);
  Frames(1);
  EXPECT_EQ(ear.heard, (std::vector{1}));
}
