// The wall clock. Frame time is the world's.
#pragma once

#include <chrono>

namespace engine {

using DateTime = std::chrono::sys_seconds;

class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime UtcNow() const = 0;
  // What the device's own calendar and clock read.
  virtual DateTime LocalNow() const = 0;
  // Steady seconds that also pass within a frame, for work that has a time budget.
  virtual double Stopwatch() const = 0;
};

}  // namespace engine
