// Whether drawing puts speed or completeness first.
#pragma once

namespace platform {

enum class Pace {
  // No frame waits long for art: a sprite may be blurred, or absent, until the thread has made it.
  RealTime,
  // Every frame is complete.
  Exact
};

}  // namespace platform
