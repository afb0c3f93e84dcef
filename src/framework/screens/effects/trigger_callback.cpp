/*
 * Finds the overlapping colliders anew in each update and compares them with those of the update
 * before to tell enter, stay and exit apart.
 */
#include "framework/screens/effects/trigger_callback.h"

#include <algorithm>

#include "engine/ui/screen_math.h"

using namespace engine;

namespace {

Rect Outline(const BoxCollider& box) {
  return ScreenBounds(box.GetObject().WorldMatrix(), {box.center - box.size / 2.f, box.center + box.size / 2.f});
}

}  // namespace

void TriggerCallback::Update() {
  touchedBefore_.swap(touching_);
  touching_.clear();
  // Without an enabled collider of its own the new list stays empty, so the colliders touched
  // before get an exit.
  if (const auto* own = GetObject().Get<BoxCollider>(); own && own->Enabled()) {
    for (BoxCollider* other : BoxCollider::All()) {
      if (other != own && !IsEmpty(Intersection(Outline(*own), Outline(*other)))) touching_.push_back(other);
    }
  }
  for (const auto& other : touchedBefore_) {
    // A collider destroyed since the last update is skipped and gets no exit.
    if (other && std::ranges::count(touching_, other) == 0) onExit(*other);
  }
  for (const auto& other : touching_) {
    if (other) (std::ranges::count(touchedBefore_, other) > 0 ? onStay : onEnter)(*other);
  }
}
