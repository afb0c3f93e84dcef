/*
 * Scrolling moves the content child along one axis; the offset is not stored but read back from
 * the child's position. A drag places the content directly and measures a velocity, which
 * LateUpdate carries on as a fling, slows down and brings back between 0 and MaxOffset. Code and
 * wheel go through SetOffset, which updates the layout first and ends both drag and fling.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Rates are per second; lengths are canvas units.
constexpr float kFriction = 2.4f;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestingSpeed = 12;
constexpr float kFastestFling = 9000;
constexpr float kLongestPull = 260;
constexpr float kWheelStep = 160;

}  // namespace

RectTransform& ScrollView::Content() {
  if (content_) return *content_;
  content_ = RectTransform::Of(AddStretched(GetObject(), "Content"));
  if (axis_ == 0) return content_->SetPivot(anchor::kLeft).SetAnchors(anchor::kBottomLeft, anchor::kTopLeft);
  return content_->SetPivot(anchor::kTop).SetAnchors(anchor::kTopLeft, anchor::kTopRight);
}

// With the view's top at 300 and the content's own top at 0, a content at y 300 gives 0 and one at
// y 450 gives 150.
float ScrollView::Offset() {
  const Rect view = GetRectTransform().LocalRect();
  const Rect content = Content().LocalRect();
  const Vec3 position = content_->GetObject().LocalPosition();
  return axis_ == 0 ? view.min.x - content.min.x - position.x : position.y + content.max.y - view.max.y;
}

float ScrollView::MaxOffset() { return std::max(0.f, (Content().Size() - GetRectTransform().Size())[axis_]); }

// Moves by the difference from the present offset. It sets no bounds, since a pull past the ends
// comes through here too.
void ScrollView::MoveTo(float offset) {
  Vec3 position = Content().GetObject().LocalPosition();
  position[axis_] += Sign() * (offset - Offset());
  content_->GetObject().SetLocalPosition(position);
}

void ScrollView::SetOffset(float offset) {
  UpdateLayout();
  StopMovement();
  MoveTo(std::clamp(offset, 0.f, MaxOffset()));
}

Rect ScrollView::Place(const Object& target) const {
  // By local poses, since a screen that is zooming in may still be scaled to nothing.
  const auto* rect = target.Get<RectTransform>();
  const Rect own = rect ? rect->LocalRect() : Rect{Vec2(0), Vec2(0)};
  Vec3 low(own.min, 0);
  Vec3 high(own.max, 0);
  for (const Object* at = &target; at && at != &GetObject(); at = at->Parent()) {
    low = at->LocalPosition() + at->LocalRotation() * (at->LocalScale() * low);
    high = at->LocalPosition() + at->LocalRotation() * (at->LocalScale() * high);
  }
  // A negative scale or a half turn swaps the corners, so they are sorted again.
  return {glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high))};
}

void ScrollView::ScrollTo(const Object& target) {
  UpdateLayout();
  const Vec2 point = Place(target).Center();
  SetOffset(Offset() + Sign() * (GetRectTransform().LocalRect().Center()[axis_] - point[axis_]));
}

void ScrollView::ScrollToStart(const Object& target, float margin) {
  UpdateLayout();
  const Rect place = Place(target);
  const Rect view = GetRectTransform().LocalRect();
  const float shift = axis_ == 0 ? place.min.x - margin - view.min.x : view.max.y - (place.max.y + margin);
  SetOffset(Offset() + shift);
}

void ScrollView::StopMovement() {
  velocity_ = 0;
  dragging_ = springing_ = false;
}

bool ScrollView::OnBeginDrag(Vec2 point, Vec2 direction) {
  if (!draggable) return false;
  // A drag across this list belongs to the one around it, if there is one.
  const bool across = std::abs(direction[axis_]) < std::abs(direction[1 - axis_]);
  if (across && GetObject().Parent() && GetObject().Parent()->GetInParent<ScrollView>()) return false;
  // Ties the finger's place to the present offset, so that the content does not jump when the drag
  // starts.
  grip_ = Offset() - Sign() * ScreenToLocalPoint(GetObject(), point)[axis_];
  velocity_ = 0;
  return dragging_ = springing_ = true;
}

void ScrollView::OnDrag(Vec2 point) {
  if (!dragging_) return;
  const float wanted = grip_ + Sign() * ScreenToLocalPoint(GetObject(), point)[axis_];
  const float within = std::clamp(wanted, 0.f, MaxOffset());
  const float pull = wanted - within;
  // Past an end the content follows ever less: a pull of 520 shows as 130, and none reaches
  // kLongestPull.
  const float offset = within + pull * kLongestPull / (std::abs(pull) + 2 * kLongestPull);
  if (DeltaTime() > 0) {
    const float speed = std::clamp((offset - Offset()) / DeltaTime(), -kFastestFling, kFastestFling);
    // Measured before MoveTo, while Offset still gives the last place. At 60 frames per second
    // about 72% of the old velocity stays, so a finger that rests before lifting flings little.
    velocity_ = glm::mix(speed, velocity_, std::exp(-kVelocitySmoothing * DeltaTime()));
  }
  MoveTo(offset);
}

bool ScrollView::OnWheel(float notches) {
  // During a drag the wheel moves nothing but is still used up, so no list around this one turns
  // instead.
  if (draggable && !dragging_) SetOffset(Offset() - notches * kWheelStep);
  return draggable;
}

void ScrollView::LateUpdate() {
  if (dragging_ || !content_) return;
  const float before = Offset();
  float offset = before + velocity_ * DeltaTime();
  const float within = std::clamp(offset, 0.f, MaxOffset());
  const bool beyond = std::abs(offset - within) > 0.5f;
  // Momentum dies out faster past an end, at 42 per second against 2.4.
  velocity_ *= std::exp(-(beyond ? 3 * kSpringRate : kFriction) * DeltaTime());
  if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  // Only the player's own pull springs back; a position set by code is corrected before it is seen.
  offset = beyond && springing_ ? glm::mix(within, offset, std::exp(-kSpringRate * DeltaTime())) : within;
  // Outlives the drag until the content is back within its ends and at rest.
  springing_ &= beyond || velocity_ != 0;
  if (std::abs(offset - before) > 0.01f) MoveTo(offset);
}

}  // namespace engine
