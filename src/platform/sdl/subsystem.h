// Starting the parts of SDL.
#pragma once

#include <cstdint>

namespace platform {

// Keeps one of SDL's subsystems running.
class Subsystem {
 public:
  explicit Subsystem(std::uint32_t flag);
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem();

  bool Running() const { return running_; }

 private:
  std::uint32_t flag_;
  bool running_;
};

// Mutes standard error while it lives. Display and sound libraries complain there of every device that they try.
class QuietProbing {
 public:
  QuietProbing();
  QuietProbing(const QuietProbing&) = delete;
  QuietProbing& operator=(const QuietProbing&) = delete;
  ~QuietProbing();

 private:
  int standardError_;
};

}  // namespace platform
