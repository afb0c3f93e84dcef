// All canvases of the world as one picture: what is drawn, what is read and what a touch would meet.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace engine {

// Appends the quads of every canvas, from back to front.
void DrawInterface(DrawList& list);

struct TouchHit {
  Ref<Object> object;
  // False beneath a canvas group that is not interactable.
  bool interactable = false;
};

// The frontmost widget that catches a touch at that pixel.
TouchHit HitTest(Vec2 screenPoint);
inline bool IsOverInterface(Vec2 screenPoint) { return bool(HitTest(screenPoint).object); }

struct ControlOnScreen {
  Ref<Control> control;
  // In pixels.
  Vec2 center{0};
  // A tap on its centre would work it: it is in the picture, enabled and uncovered.
  bool reachable = false;
};

// The active buttons, toggles, fields and dropdowns, from back to front.
std::vector<ControlOnScreen> ControlsOnScreen();
// Whether a tap on the centre of that widget would go to it.
bool IsReachable(const Object& target);
// Scrolls the lists around an object until it is in view.
void ScrollIntoView(const Object& target);
// The texts that are drawn, without their tags, from back to front.
std::vector<std::string> VisibleTexts();
// Whether an input field has the keys.
bool IsTyping();

}  // namespace engine
