#include "framework/events/message_bus.h"

#include "platform/headless/headless_platform.h"
#include "support/world_test.h"

namespace {

using MessageBusTest = WorldTest;

// A frame's budget is a sixtieth of a second: handlers that take a millisecond each are heard about 17 times a frame,
// and the rest wait for the frames after.
TEST_F(MessageBusTest, AFramesDeliveriesStopOnceTheirTimeIsSpent) {
  auto& clock = static_cast<platform::SimulatedClock&>(*world.platform.clock);
  MessageBus::Instance()->Initialize();
  int heard = 0;
  MessageBus::Subscribe(MessageBusType::UPDATE_TICKET, &world, [&](const Message&) {
    ++heard;
    clock.Spend(0.001);
  });
  for (int i = 0; i < 100; ++i) MessageBus::Annouce(MessageBusType::UPDATE_TICKET);
  Frames(1);
  EXPECT_EQ(heard, 17);
  Frames(1);
  EXPECT_EQ(heard, 34);
  Frames(4);
  EXPECT_EQ(heard, 100);
}

}  // namespace
