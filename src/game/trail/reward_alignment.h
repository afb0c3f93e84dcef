// A row that gains a slot for each reward token of the trail widget.
#pragma once

#include "engine/ui/layout.h"
#include "framework/prelude.h"

class RewardAlignment : public Component {
 public:
  explicit RewardAlignment(Template slot) : slot_(std::move(slot)) {}

  // The new last slot, already in its place.
  Object& AddChild() {
    Object& slot = GetObject().AddChild("Slot", slot_);
    UpdateLayout();
    return slot;
  }
  void ResetAll() { GetObject().DestroyChildren(); }

 private:
  Template slot_;
};
