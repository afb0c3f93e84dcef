/*
 * Activates the objects listed for the present state and deactivates the other listed ones.
 */
#include "engine/ui/look_switcher.h"

#include <algorithm>

namespace engine {

LookSwitcher& LookSwitcher::AddLook(std::vector<Ref<Object>> objects) {
  looks_.push_back(std::move(objects));
  SetState(state_);
  return *this;
}

void LookSwitcher::SetState(int state) {
  state_ = state;
  const bool known = state >= 0 && state < int(looks_.size());
  for (const auto& look : looks_) {
    for (const auto& object : look) {
      // An object in several looks is set once for each, with the same answer every time.
      if (object) object->SetActive(known && std::ranges::count(looks_[state], object) > 0);
    }
  }
}

}  // namespace engine
