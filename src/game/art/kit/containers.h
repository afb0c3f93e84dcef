// The areas of a screen, and the boxes that arrange what is built on them.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "game/art/kit/node.h"

namespace ui {

// Lays its object out again from the room that its parent gives, at once through `Fit` and at each frame after, so
// that it follows a window that changes its shape.
class FollowsParentRoom : public engine::Component {
 public:
  void Update() override { Fit(); }
  void Fit() {
    if (engine::Object* parent = GetObject().Parent()) Place(engine::RectTransform::Of(*parent).Size());
  }

 protected:
  virtual void Place(engine::Vec2 room) = 0;
};

// These two take the screen itself, or a layer that fills it.
// The part of the screen that no notch covers.
Node SafeArea(Node screen);
// The safe area without the banner's strip. Controls belong here.
Node ClearArea(Node screen);

// Darkens and blocks what lies beneath.
Node Backdrop(Node screen, float alpha = 0.82f);
// An opaque ground of drifting paw prints, which blocks what lies beneath.
Node PatternedBackdrop(Node screen, const theme::Tone& tone);

// Each is centred on its place, and grows with its children.
Node Row(Node parent, float spacing = 20);
Node Column(Node parent, float spacing = 20);
Node Grid(Node parent, int columns, engine::Vec2 cell, engine::Vec2 spacing = {20, 20});

// A column that scrolls. It fills its parent until it is placed otherwise.
Node ScrollList(Node parent, float spacing = 20, float padding = 20);

}  // namespace ui
