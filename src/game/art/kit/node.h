// The handle that every builder of the kit takes and returns. It is for use while building: what a screen keeps is a
// Ref, to which a node converts.
#pragma once

#include "engine/ui/rect_transform.h"
#include "framework/prelude.h"
#include "game/art/theme.h"

namespace ui {

class Node {
 public:
  Node(engine::Object& object) : Node(object, object) {}
  Node(engine::Component& component) : Node(component.GetObject()) {}
  // What is built on this node goes beneath `content`.
  Node(engine::Object& object, engine::Object& content) : object_(object), content_(content) {}

  engine::Object& GetObject() const { return *object_; }
  engine::Object& Content() const { return *content_; }
  engine::RectTransform& GetRect() const { return engine::RectTransform::Of(*object_); }
  // The object itself, or the first T on or beneath it: a button's caption, a bar's slider.
  template <class T>
  operator engine::Ref<T>() const {
    if constexpr (std::same_as<T, engine::Object>) {
      return object_;
    } else {
      return object_->GetInChildren<T>();
    }
  }
  template <class T>
  T& Get() const {
    return *operator engine::Ref<T>();
  }
  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return object_->Add<T>(std::forward<Args>(args)...);
  }

  // Puts its centre that far from the parent's centre, or from another point of the parent. y is up.
  Node At(float x, float y) const;
  Node At(engine::Vec2 anchor, float x, float y) const;
  Node Size(float width, float height) const;
  Node Size(float side) const { return Size(side, side); }
  Node Stretch(engine::Insets insets = {}) const;
  // Spans the parent's width, and keeps its own height and level.
  Node StretchX(float margin = 0) const;
  Node Scale(float scale) const;
  Node Rotate(float degrees) const;
  // Of its own image or text.
  Node Tint(engine::Color color) const;
  Node Alpha(float alpha) const;
  // For a text: ranged left or right in its box, and broken into lines.
  Node Align(engine::Vec2 anchor) const;
  Node Wrap() const;
  Node Named(std::string name) const;
  Node Hidden() const;
  // Draws it first among its siblings.
  Node Behind() const;
  // A row, column or grid leaves it where it is put.
  Node Unarranged() const;

  // Endless idle motions. `phase` (0..1) keeps neighbours out of step.
  Node Pulse(float amount = 0.04f, float seconds = 1.2f) const;
  Node Bob(float distance = 12, float seconds = 2, float phase = 0) const;
  Node Sway(float degrees = 5, float seconds = 2, float phase = 0) const;
  Node Spin(float seconds = 16) const;
  Node Twinkle(float phase = 0) const;
  // Zooms in whenever it is shown.
  Node PopIn(float delay = 0) const;

 private:
  engine::Ref<engine::Object> object_;
  engine::Ref<engine::Object> content_;
};

}  // namespace ui
