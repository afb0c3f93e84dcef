/*
 * Starts SDL's parts with standard error sent to /dev/null, and stops only those that started.
 */
#include "platform/sdl/subsystem.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

Subsystem::Subsystem(std::uint32_t flag) : flag_(flag) {
  const QuietProbing quiet;
  running_ = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem() {
  if (running_) SDL_QuitSubSystem(flag_);
}

// The copy kept here is what the destructor puts back; if it cannot be made, nothing is muted.
QuietProbing::QuietProbing() : standardError_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  if (standardError_ < 0) return;
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietProbing::~QuietProbing() {
  if (standardError_ < 0) return;
  dup2(standardError_, STDERR_FILENO);
  close(standardError_);
}

}  // namespace platform
