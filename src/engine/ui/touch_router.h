// Hands each frame's touch and wheel to the widgets, before any update runs.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class InputField;

// The object whose handlers a touch on `hit` goes to. Null when there is none, or when it is a disabled control.
Object* PointerTarget(Object* hit);

class TouchRouter : public Tracked {
 public:
  TouchRouter();

  // Ends the editing of the field that had them.
  void GiveKeysTo(Ref<InputField> field);
  bool IsTyping() const;

 private:
  void Route();
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point, bool cancelled);
  void BeginDrag(Vec2 point);
  bool IsOverPressed(Vec2 point) const;

  Vec2 pressPoint_{0};
  // What the finger came down on, until it has moved far enough to be a drag.
  Ref<Object> touched_;
  Ref<Object> pressed_;
  bool exited_ = false;
  Ref<Component> dragged_;
  Ref<InputField> typing_;
};

}  // namespace engine
