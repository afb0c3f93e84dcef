/*
 * Turns queued device events into one frame's state. BeginFrame clears what lasts a single frame,
 * then feeds the queue to Apply until an event ends the frame or the queue runs empty. What is
 * left waits for the next call.
 */
#include "engine/input/input.h"

namespace engine {

void Input::BeginFrame() {
  touch = {.held = touch.held, .overInterface = touch.held && touch.overInterface, .position = touch.position};
  wheel = 0;
  backPressed = enterPressed = false;
  backspaces = 0;
  typed.clear();
  // The pop comes after the body, so the event that ended the frame is consumed too.
  for (bool last = false; !last && !queue_.empty(); queue_.pop_front()) last = Apply(queue_.front());
}

bool Input::Apply(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::TouchDown:
      if (touch.held) return false;
      touch = {.began = true, .held = true, .position = event.position};
      return true;
    case Kind::TouchMove:
    case Kind::TouchUp:
    case Kind::TouchCancel:
      if (!touch.held) return false;
      touch.cancelled = event.kind == Kind::TouchCancel;
      if (!touch.cancelled) {
        // Moves don't end a frame, so their deltas add up: moves of 3 and 4 pixels give 7.
        touch.delta += event.position - touch.position;
        touch.position = event.position;
      }
      touch.held = event.kind == Kind::TouchMove;
      return touch.ended = !touch.held;
    case Kind::Wheel:
      if (!touch.held) touch.position = event.position;
      wheel += event.wheel;
      return false;
    case Kind::Text:
      typed += event.text;
      return true;
    case Kind::Backspace:
      ++backspaces;
      return true;
    case Kind::Enter:
      return enterPressed = true;
    case Kind::Back:
      return backPressed = true;
  }
  return false;
}

}  // namespace engine
