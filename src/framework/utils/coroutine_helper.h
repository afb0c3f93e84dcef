// Shared waits, one per duration, so that routines that wait alike allocate nothing after the first.
#pragma once

#include <map>

#include "engine/routine/routine.h"

namespace GFramework {

class CoroutineHelper {
 public:
  static const engine::Wait& GetWaitForSeconds(float time) {
    static std::map<float, engine::Wait> waits;
    return waits.try_emplace(time, engine::Seconds(time)).first->second;
  }
  static const engine::Wait& GetWaitForEndOfFrame() {
    static constexpr engine::Wait kEndOfFrame = engine::EndOfFrame();
    return kEndOfFrame;
  }
  // Physics steps with the frames here, so the next step is the next frame.
  static const engine::Wait& GetWaitForFixedUpdate() {
    static constexpr engine::Wait kNextFrame = engine::NextFrame();
    return kNextFrame;
  }
};

}  // namespace GFramework

using GFramework::CoroutineHelper;
