// Shows one of several prepared looks by state number.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class LookSwitcher : public Component {
 public:
  // The look of the next state, from 0: the objects that it shows. An object may belong to several looks.
  LookSwitcher& AddLook(std::vector<Ref<Object>> objects);
  // A state without a look hides them all.
  void SetState(int state);
  int State() const { return state_; }

 private:
  std::vector<std::vector<Ref<Object>>> looks_;
  int state_ = 0;
};

}  // namespace engine
