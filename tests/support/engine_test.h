// A fixture with an empty world on the headless ports alone, for tests of the engine without the game.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/world.h"
#include "platform/headless/headless_platform.h"

class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;

  EngineTest() {
    world.OnLog.Add(&world, [this](const std::string& line) { log.push_back(line); });
  }

  // Static, because the initializer of the world calls it while the fixture is still being built.
  // The clock starts at the same simulated moment in every test.
  static engine::Platform HeadlessPorts() {
    engine::Platform ports;
    ports.clock = std::make_shared<platform::SimulatedClock>(std::chrono::sys_days(std::chrono::year(2027) / 1 / 4) +
                                                             std::chrono::hours(10));
    ports.device = std::make_shared<platform::HeadlessDevice>(engine::Vec2(540, 960), false);
    ports.store = std::make_shared<platform::MemoryStore>();
    return ports;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }
  // Rounds to the nearest frame: 0.1 seconds are 6 frames, and less than half a frame runs none.
  void Pass(float seconds) { Frames(int(std::lround(seconds / kFrame))); }

  // Declared before the world, whose listener writes to it, so it is built earlier and destroyed
  // later.
  std::vector<std::string> log;
  engine::World world{HeadlessPorts()};
};
