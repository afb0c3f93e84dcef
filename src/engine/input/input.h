// What the player did in this frame. The mouse is reported as a touch, and only the first finger acts.
#pragma once

#include <deque>
#include <string>

#include "engine/math.h"

namespace engine {

struct InputEvent {
  enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, Wheel, Back, Text, Backspace, Enter };

  Kind kind = Kind::Back;
  // Pixels from the top left of the picture.
  Vec2 position{0};
  // Notches, positive away from the player.
  float wheel = 0;
  std::string text;
};

struct Touch {
  bool began = false;
  // True from the frame in which it began up to, but not in, the one in which it ended.
  bool held = false;
  bool ended = false;
  // It ended without the finger lifting, as when focus is lost.
  bool cancelled = false;
  // It began on a widget, so the scene behind ignores it.
  bool overInterface = false;
  Vec2 position{0};
  Vec2 delta{0};
};

class Input {
 public:
  void Push(InputEvent event) { queue_.push_back(std::move(event)); }
  // Takes queued events up to the first press or release, so that even the quickest tap spans two frames.
  void BeginFrame();

  Touch touch;
  float wheel = 0;
  bool backPressed = false;
  bool enterPressed = false;
  int backspaces = 0;
  std::string typed;

 private:
  // True when the event has to be the last of its frame.
  bool Apply(const InputEvent& event);

  std::deque<InputEvent> queue_;
};

}  // namespace engine
