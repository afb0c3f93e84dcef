// A window on a larger content, which is dragged, flung or turned by the wheel. Its own rectangle is the viewport.
#pragma once

#include "engine/ui/widget.h"

namespace engine {

class ScrollView : public RectMask, public DragHandler {
 public:
  enum class Axis { Horizontal, Vertical };

  explicit ScrollView(Axis axis = Axis::Vertical) : axis_(axis == Axis::Horizontal ? 0 : 1) {}

  // A child, made on first use, that hangs from the top (or left) edge and spans the other axis. Give it a length, or
  // a layout group that fits its content. Code may move it; it is brought back within its ends.
  RectTransform& Content();

  // Brings a descendant to the middle, or as near as the ends allow.
  void ScrollTo(const Object& target);
  // Brings a descendant's top (or left) edge to that end of the window, less a margin, or as near as the ends allow.
  void ScrollToStart(const Object& target, float margin = 0);
  // From the top (or left) end, in canvas units.
  float Offset();
  void SetOffset(float offset);
  float MaxOffset();
  void StopMovement();

  bool CatchesTouches() const override { return true; }
  bool OnBeginDrag(Vec2 point, Vec2 direction) override;
  void OnDrag(Vec2 point) override;
  void OnEndDrag() override { dragging_ = false; }
  bool OnWheel(float notches) override;
  void OnTouched() override { velocity_ = 0; }
  void LateUpdate() override;
  void OnDisable() override { StopMovement(); }

  // When false only code moves it.
  bool draggable = true;

 private:
  // Offsets grow as the content moves up, or left.
  float Sign() const { return axis_ == 0 ? -1.f : 1.f; }
  void MoveTo(float offset);
  // A descendant's rectangle in this view's own space.
  Rect Place(const Object& target) const;

  int axis_;
  Ref<RectTransform> content_;
  bool dragging_ = false;
  bool springing_ = false;
  float grip_ = 0;
  float velocity_ = 0;
};

}  // namespace engine
