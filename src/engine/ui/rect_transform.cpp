/*
 * Derives a rectangle from the parent's rectangle, the anchors and the size delta. Resolve does
 * the work: it moves the object with its anchors, computes the size and, if the rectangle changed,
 * passes this on to the children, the layout and onResized. Changes to anchors, pivot or size
 * delta resolve at once, while a new parent is noticed at the next read.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

Rect RectOf(Object* object) {
  if (!object) return {};
  if (const auto* rect = object->Get<RectTransform>()) return rect->LocalRect();
  return object->Get<Canvas>() ? RectTransform::Of(*object).LocalRect() : Rect();
}

}  // namespace

RectTransform& RectTransform::Of(Object& object) {
  if (auto* existing = object.Get<RectTransform>()) return *existing;
  auto& added = object.Add<RectTransform>();
  added.Resolve(false);
  // A template is built before any hook runs, and may already ask how large its canvas is.
  if (auto* canvas = object.Get<Canvas>()) canvas->Fit();
  return added;
}

void RectTransform::NoticeNewParent() const {
  // Not following the anchors keeps the local position: an anchor point taken from another parent
  // does not tell how far to move.
  if (!resolved_ || parent_ != GetObject().Parent()) Resolve(false);
}

void RectTransform::Resolve(bool followAnchors) const {
  Object& object = GetObject();
  const Rect parent = RectOf(object.Parent());
  const Vec2 anchorPoint = parent.min + parent.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
  // The object moves as far as its anchor point did: with anchors at 1, a parent that grows from
  // -50..50 to -80..80 takes it 30 along.
  if (followAnchors && resolved_ && parent_ == object.Parent() && anchorPoint != anchorPoint_) {
    object.SetLocalPosition(object.LocalPosition() + Vec3(anchorPoint - anchorPoint_, 0));
  }
  anchorPoint_ = anchorPoint;
  parent_ = object.Parent();
  resolved_ = true;
  // A parent 200 wide, anchors from 0 to 1 and a delta of -20 make 180.
  size_ = parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;

  // LocalRect calls NoticeNewParent, which would resolve again without end if parent_ and
  // resolved_ were not set by now.
  if (LocalRect() == passedOn_) return;
  passedOn_ = LocalRect();
  for (const auto& child : object.Children()) {
    if (const auto* rect = child->Get<RectTransform>()) rect->Resolve(true);
  }
  RequestLayout();
  onResized();
}

RectTransform& RectTransform::Place(Vec2 position, Vec2 size, Vec2 anchor) {
  sizeDelta_ = size;
  return SetAnchors(anchor, anchor).SetAnchoredPosition(position);
}

RectTransform& RectTransform::Stretch(Insets insets) {
  anchorMin_ = Vec2(0);
  anchorMax_ = Vec2(1);
  return SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  NoticeNewParent();
  anchorMin_ = min;
  anchorMax_ = max;
  Resolve(true);
  return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
  NoticeNewParent();
  pivot_ = pivot;
  Resolve(true);
  return *this;
}

Vec2 RectTransform::AnchoredPosition() const {
  NoticeNewParent();
  return Vec2(GetObject().LocalPosition()) - anchorPoint_;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
  NoticeNewParent();
  GetObject().SetLocalPosition({anchorPoint_ + position, GetObject().LocalPosition().z});
  return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 delta) {
  sizeDelta_ = delta;
  Resolve(true);
  return *this;
}

Vec2 RectTransform::Size() const {
  NoticeNewParent();
  return size_;
}

RectTransform& RectTransform::SetSize(Vec2 size) {
  if (size == Size()) return *this;
  return SetSizeDelta(size - RectOf(GetObject().Parent()).Size() * (anchorMax_ - anchorMin_));
}

RectTransform& RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The size goes first because its Resolve renews the anchor point from which the position is
  // measured. Insets of 10 all round give a delta of -20 and, with a central pivot, a position of
  // 0.
  return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * pivot_);
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  return {-size * pivot_, size * (1.f - pivot_)};
}

Object& AddRect(Object& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor) {
  return RectTransform::Of(parent.AddChild(std::move(name))).Place(position, size, anchor).GetObject();
}

Object& AddStretched(Object& parent, std::string name, Insets insets) {
  return RectTransform::Of(parent.AddChild(std::move(name))).Stretch(insets).GetObject();
}

}  // namespace engine
