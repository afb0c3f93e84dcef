// A fixture with an empty headless world, for tests of single components.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "app/app.h"
#include "drive/temp_folder.h"
#include "framework/prelude.h"

class WorldTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;
  static constexpr engine::DateTime kNow =
      std::chrono::sys_days(std::chrono::year(2027) / 1 / 4) + std::chrono::hours(10);

  // The constructor hooks the log up before the test body runs, so lines logged during the test
  // are captured.
  WorldTest() {
    world.OnLog.Add(&world, [this](const std::string& line) { log.push_back(line); });
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }
  // Rounds to whole frames: 0.1 s runs 6 steps, and less than half a frame runs none.
  void Pass(float seconds) { Frames(int(std::lround(seconds / kFrame))); }

  std::vector<std::string> log;
  TempFolder data;
  // Stays last: its initializer reads `data`, and being destroyed first, it never outlives the
  // folder or the log its handler fills.
  engine::World world{MakeHeadlessPlatform({.dataDir = data.Path()}, kNow)};
};
