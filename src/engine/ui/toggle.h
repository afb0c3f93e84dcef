// A switch that flips when tapped.
#pragma once

#include "engine/ui/control.h"

namespace engine {

class Toggle : public Control {
 public:
  using Control::Control;

  // One is shown while it is on and the other while it is off. Either may be null.
  void SetLooks(Object* on, Object* off = nullptr);
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick() override { SetIsOn(!isOn_); }

  Event<bool> onValueChanged;

 private:
  bool isOn_ = false;
  Ref<Object> onLook_;
  Ref<Object> offLook_;
};

}  // namespace engine
