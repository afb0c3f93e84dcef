/*
 * Follows one touch from frame to frame and raises its events in order: down, then drag begin,
 * move or stand, then drag end or tap, and lastly up. Listeners receive the same stored record,
 * which is brought up to date before they are called.
 */
#include "framework/device/touch_tracker.h"

#include "engine/render/camera.h"

using namespace engine;

namespace GFramework::InputManager {

void InputManager::Update() {
  const Touch& touch = World::Current().input.touch;
  // The frame of release still counts, so the touch can be queried while its last events are
  // raised.
  touching_ = touch.held || touch.ended;
  if (!touching_) return;
  // A fresh record also clears isDragging from the touch before.
  if (touch.began) touch_ = {.rawPosition = touch.position, .isHiding = touch.overInterface};
  touch_.position = touch.position;
  touch_.deltaPosition = touch.delta;
  touch_.deltaTime = DeltaTime();
  if (touch.began) return OnFingerDown(touch_);

  const bool moved = glm::length(touch.delta) > DRAG_THRESHOLD;
  touch_.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
  if (moved) {
    (std::exchange(touch_.isDragging, true) ? OnFingerDragMove : OnFingerDragBegin)(touch_);
  } else if (touch_.isDragging && touch.held) {
    OnFingerDragStand(touch_);
  }
  if (!touch.ended) return;

  touch_.phase = touch.cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
  // A cancelled drag still ends and goes up, with phase Canceled, but a cancelled touch is never a
  // tap.
  if (touch_.isDragging) OnFingerDragEnd(touch_);
  if (!touch_.isDragging && !touch.cancelled) OnFingerTap(touch_);
  OnFingerUp(touch_);
}

std::optional<Vec3> InputManager::GetRayCastPosition() const {
  const Camera* camera = Camera::Main();
  const auto hit = camera ? Raycast(camera->ScreenPointToRay(GetCursorPos()), camera->farClip) : std::nullopt;
  return hit ? std::optional(hit->point) : std::nullopt;
}

bool InputManager::RayCastOnCollider(const BoxCollider& collider) const {
  const Camera* camera = Camera::Main();
  return camera && collider.Intersect(camera->ScreenPointToRay(GetCursorPos()), camera->farClip);
}

}  // namespace GFramework::InputManager
