// A row that gains a slot for each reward token of the trail widget.
#pragma once

#include "engine/ui/layout.h"
#include "framework/prelude.h"

class RewardAlignment : public engine::Component {
 public:
  explicit RewardAlignment(engine::Template slot) : slot_(std::move(slot)) {}

  // The new last slot, already in its place.
  engine::Object& AddChild() {
    engine::Object& slot = GetObject().AddChild("Slot", slot_);
    engine::UpdateLayout();
    return slot;
  }
  void ResetAll() { GetObject().DestroyChildren(); }

 private:
  engine::Template slot_;
};
