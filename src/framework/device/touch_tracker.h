// Turns the frame's touch into finger events: down, drag, tap, up.
#pragma once

#include <optional>
#include <span>

#include "engine/physics/box_collider.h"
#include "framework/prelude.h"

namespace GFramework::InputManager {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are pixels from the top left.
struct TouchInfo {
  engine::Vec2 deltaPosition{0};
  float deltaTime = 0;
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  engine::Vec2 position{0};
  // Where the finger came down.
  engine::Vec2 rawPosition{0};
  int tapCount = 1;
  bool isDragging = false;
  // It began on a widget.
  bool isHiding = false;
};

// Only the first finger acts, so there is at most one touch.
class InputManager : public engine::Component {
 public:
  static constexpr float DRAG_THRESHOLD = 0.001f;

  void Update() override;

  int touchCount() const { return touching_ ? 1 : 0; }
  std::span<const TouchInfo> touches() const { return {&touch_, std::size_t(touchCount())}; }
  const TouchInfo* GetTouch(int index) const { return touching_ && index == 0 ? &touch_ : nullptr; }
  const TouchInfo* GetTouchByFinger(int fingerId) const { return GetTouch(fingerId); }
  engine::Vec2 GetCursorPos() const { return engine::World::Current().input.touch.position; }
  // Where the main camera's ray through the cursor meets the scene.
  std::optional<engine::Vec3> GetRayCastPosition() const;
  bool RayCastOnCollider(const engine::BoxCollider& collider) const;

  engine::Event<const TouchInfo&> OnFingerDown, OnFingerUp, OnFingerTap;
  engine::Event<const TouchInfo&> OnFingerDragBegin, OnFingerDragMove, OnFingerDragStand, OnFingerDragEnd;

 private:
  TouchInfo touch_;
  bool touching_ = false;
};

}  // namespace GFramework::InputManager
