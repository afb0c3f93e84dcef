/*
 * Both setters update the two looks, but only SetIsOn reports the state, and only when it differs
 * from the last.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetLooks(Object* on, Object* off) {
  onLook_ = on;
  offLook_ = off;
  SetIsOnWithoutNotify(isOn_);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  if (onLook_) onLook_->SetActive(on);
  if (offLook_) offLook_->SetActive(!on);
}

}  // namespace engine
