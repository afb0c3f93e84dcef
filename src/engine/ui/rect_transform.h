// The rectangle of an interface object, in canvas units, y up. Its pivot is the object's local position, so tweens
// and code may move the object directly; the anchors only say how it follows when its parent's rectangle changes.
#pragma once

#include "engine/scene/component.h"

namespace engine {

// Points of a rectangle, as shares of its size.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

class RectTransform final : public Component {
 public:
  // The object's rectangle; one of 100 x 100 around its position is added when it has none.
  static RectTransform& Of(Object& object);

  // A fixed size, with the pivot at `position` from that point of the parent.
  RectTransform& Place(Vec2 position, Vec2 size, Vec2 anchor = anchor::kCenter);
  // Fills the parent.
  RectTransform& Stretch(Insets insets = {});

  // These two keep the anchored position and the size delta.
  RectTransform& SetAnchors(Vec2 min, Vec2 max);
  RectTransform& SetPivot(Vec2 pivot);
  Vec2 Pivot() const { return pivot_; }

  // The pivot's distance from the anchors.
  Vec2 AnchoredPosition() const;
  RectTransform& SetAnchoredPosition(Vec2 position);

  // By how much it is larger than the span of its anchors.
  RectTransform& SetSizeDelta(Vec2 delta);
  Vec2 Size() const;
  RectTransform& SetSize(Vec2 size);

  // The lower left corner from the lower anchor, and the upper right one from the upper.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  RectTransform& SetOffsets(Vec2 min, Vec2 max);

  // In the object's own space.
  Rect LocalRect() const;

  // A layout group leaves it where it is.
  bool ignoreLayout = false;
  Event<> onResized;

 private:
  void NoticeNewParent() const;
  void Resolve(bool followAnchors) const;

  Vec2 anchorMin_ = anchor::kCenter;
  Vec2 anchorMax_ = anchor::kCenter;
  Vec2 pivot_ = anchor::kCenter;
  Vec2 sizeDelta_{100};
  // Derived from the parent's rectangle, and renewed when next read after a change of parent.
  mutable Ref<Object> parent_;
  mutable bool resolved_ = false;
  mutable Vec2 anchorPoint_{0};
  mutable Vec2 size_{100};
  mutable Rect passedOn_;
};

// A new child with a rectangle.
Object& AddRect(Object& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor = anchor::kCenter);
Object& AddStretched(Object& parent, std::string name, Insets insets = {});

}  // namespace engine
