// The base of every component that shows something on a canvas or takes touches there.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// What an object inherits from its canvas and its ancestors.
struct DrawContext {
  // From world space to pixels.
  Mat4 worldToScreen{1};
  // From the object's own space to pixels.
  Mat4 localToScreen{1};
  // The object's rectangle, in its own space; a point when it has none.
  Rect rect;
  Rect clip = Quad().clip;
  Color tint{1};
  float pixelsPerUnit = 1;
  bool interactable = true;
  bool catchesTouches = true;
  // False while touches are being traced, which passing effects must not disturb.
  bool drawing = false;

  Vec2 ToScreen(Vec2 local) const { return localToScreen * Vec4(local, 0, 1); }
  // A clipped and tinted quad over that part of the object.
  Quad MakeQuad(const Rect& local, Color color) const;
  // Whether that pixel lies in the rectangle and is not clipped away.
  bool Covers(Vec2 screenPoint) const;
};

class Widget : public Component {
 public:
  RectTransform& GetRectTransform() const { return RectTransform::Of(GetObject()); }

  // Changes the context of this object and of all beneath it.
  virtual void Shape(DrawContext&) const {}
  // Called in hierarchy order: parents first, then children from first to last.
  virtual void Draw(DrawList&, const DrawContext&) {}
  // Whether a touch inside the rectangle stops here.
  virtual bool CatchesTouches() const { return false; }
};

// For components. A touch goes to those of the nearest object, from the one it hit upward, that has any.
class PointerHandler {
 public:
  virtual void OnPointerDown() {}
  // The finger slid off, or began to drag a list.
  virtual void OnPointerExit() {}
  virtual void OnPointerUp() {}
  // After OnPointerUp, when the finger lifted where it came down.
  virtual void OnPointerClick() {}

 protected:
  ~PointerHandler() = default;
};

// For components. Points and directions are in pixels.
class DragHandler {
 public:
  // False passes the drag on to the ancestors.
  virtual bool OnBeginDrag(Vec2 point, Vec2 direction) = 0;
  // Every frame, also while the finger rests.
  virtual void OnDrag(Vec2 point) = 0;
  virtual void OnEndDrag() {}
  virtual bool OnWheel(float /*notches*/) { return false; }
  // A finger came down on it, or on something in it.
  virtual void OnTouched() {}

 protected:
  ~DragHandler() = default;
};

// A widget with a colour. It lets touches through unless told otherwise.
class Graphic : public Widget, public Fadable {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const override { return color_.a; }
  void SetAlpha(float alpha) override { color_.a = alpha; }
  bool CatchesTouches() const override { return blocksTouches; }

  // For backdrops and panels.
  bool blocksTouches = false;

 private:
  Color color_{1};
};

// Hides whatever its descendants draw outside its rectangle, and keeps touches there from them.
class RectMask : public Widget {
 public:
  void Shape(DrawContext& context) const override;
};

}  // namespace engine
