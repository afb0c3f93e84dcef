/*
 * Polls the frame's touch, casts it from the gameplay camera into the board and takes the first
 * hit in the list that can answer: a car's box raises the click event, while another object has
 * its own handler called. Pick and Tap share one search, but only Tap leaves its ray and hits in
 * the public fields.
 */
#include "game/puzzle/board/input_manager.h"

#include <algorithm>
#include <limits>

#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/board/camera_controller.h"
#include "game/puzzle/cars/car_controller.h"

using namespace engine;

void InputManager::Start() { clickOnObjectEventArgs = {}; }

void InputManager::Update() {
  const Touch& touch = World::Current().input.touch;
  if (!touch.began || touch.overInterface) return;
  Tap(touch.position);
}

InputManager::Target InputManager::Reach(Vec2 point, Ray& cast, std::vector<RayHit>& met) const {
  const CameraController* cameras = CameraController::Instance();
  const Camera* camera = cameras ? cameras->GetGPCamera() : nullptr;
  if (!camera) return {};
  cast = camera->ScreenPointToRay(point);
  met = RaycastAll(cast, std::numeric_limits<float>::infinity());
  // The cut comes before the veto test, so only the first 40 hits can block a tap or receive it.
  if (met.size() > kMaxHits) met.resize(kMaxHits);
  const bool blocked = std::ranges::any_of(
      met, [](const RayHit& hit) { return hit.object && hit.object->tag == board::kBlockClickTag; });
  if (blocked) return {};
  for (const RayHit& hit : met) {
    if (!hit.object) continue;
    Object& object = *hit.object;
    if (object.tag == board::kClickableTag) {
      // A car's box ends the search even when its parent holds no car: nothing behind it is tried,
      // and Tap still raises the event.
      return {.carBox = true, .car = object.Parent() ? object.Parent()->Get<CarController>() : nullptr};
    }
    // A tap box of its own, such as the VIP slot's, hangs beneath what it is for.
    IClickable* clickable = object.Get<IClickable>();
    if (!clickable && object.Parent()) clickable = object.Parent()->Get<IClickable>();
    if (clickable) return {.clickable = clickable};
  }
  return {};
}

InputManager::Target InputManager::Pick(Vec2 point) const {
  Ray cast;
  std::vector<RayHit> met;
  return Reach(point, cast, met);
}

void InputManager::Tap(Vec2 point) {
  const Target target = Reach(point, ray, hits);
  if (target.carBox) {
    clickOnObjectEventArgs.ItemClicked = target.car;
    ClickOnObjectEvent(*this, clickOnObjectEventArgs);
  } else if (target.clickable) {
    target.clickable->OnClicked();
  }
}
