#include "game/puzzle/board/input_manager.h"

#include <algorithm>
#include <limits>

#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/board/camera_controller.h"
#include "game/puzzle/cars/car_controller.h"

void InputManager::Start() { clickOnObjectEventArgs = {}; }

void InputManager::Update() {
  const Touch& touch = World::Current().input.touch;
  if (!touch.began || touch.overInterface) return;
  Tap(touch.position);
}

void InputManager::Tap(Vec2 point) {
  const CameraController* cameras = CameraController::Instance();
  const Camera* camera = cameras ? cameras->GetGPCamera() : nullptr;
  if (!camera) return;
  ray = camera->ScreenPointToRay(point);
  hits = RaycastAll(ray, std::numeric_limits<float>::infinity());
  if (hits.size() > kMaxHits) hits.resize(kMaxHits);
  const bool blocked = std::any_of(hits.begin(), hits.end(), [](const RayHit& hit) {
    return hit.object && hit.object->tag == board::kBlockClickTag;
  });
  if (blocked) return;
  for (const RayHit& hit : hits) {
    if (!hit.object) continue;
    Object& object = *hit.object;
    if (object.tag == board::kClickableTag) {
      clickOnObjectEventArgs.ItemClicked = object.Parent() ? object.Parent()->Get<CarController>() : nullptr;
      ClickOnObjectEvent(*this, clickOnObjectEventArgs);
      return;
    }
    // A tap box of its own, such as the VIP slot's, hangs beneath what it is for.
    IClickable* clickable = object.Get<IClickable>();
    if (!clickable && object.Parent()) clickable = object.Parent()->Get<IClickable>();
    if (clickable) {
      clickable->OnClicked();
      return;
    }
  }
}
