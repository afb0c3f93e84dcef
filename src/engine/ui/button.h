// A rectangle that calls back when tapped. Its look is the images and labels on and beneath its object.
#pragma once

#include "engine/ui/control.h"

namespace engine {

class Button : public Control {
 public:
  explicit Button(std::string name = {}, Callback click = {}) : Control(std::move(name)) {
    if (click) onClick.Add(std::move(click));
  }

  void OnPointerClick() override { onClick(); }

  Event<> onClick;
};

}  // namespace engine
