// The machine's own clocks.
#pragma once

#include <ctime>

#include "engine/ports/clock.h"

namespace platform {

// Reads calendar time from the system clock, and elapsed time from the steady one.
class SystemClock : public engine::Clock {
 public:
  engine::DateTime UtcNow() const override {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  }

  // The offset includes summer time: at 7200 seconds, 10:00 UTC gives 12:00.
  engine::DateTime LocalNow() const override {
    const engine::DateTime now = UtcNow();
    const std::time_t stamp = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&stamp, &local);
    return now + std::chrono::seconds(local.tm_gmtoff);
  }

  // Only the difference between two readings means anything.
  double Stopwatch() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

}  // namespace platform
