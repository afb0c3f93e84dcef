#include "engine/ui/touch_router.h"

#include "engine/ports/device.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

// Of the picture's height: a finger that moves less is still tapping.
constexpr float kDragThreshold = 0.012f;

template <class Handler>
Handler* As(Component* component) {
  return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

// The first component, from the object upward, that is such a handler and accepts.
template <class Handler, class Accept>
Component* Bubble(Object* object, const Accept& accept) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (auto* handler = As<Handler>(component.get()); handler && accept(*handler)) return component.get();
    }
  }
  return nullptr;
}

// The handle is a copy, and is tested at every step, since a handler may destroy the object.
void Send(Ref<Object> object, void (PointerHandler::*message)()) {
  for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
    if (auto* handler = As<PointerHandler>(object->Components()[i].get())) (handler->*message)();
  }
}

Object* WorkableAt(Vec2 point) {
  const TouchHit hit = HitTest(point);
  return hit.interactable ? hit.object.Get() : nullptr;
}

}  // namespace

Object* PointerTarget(Object* hit) {
  const Component* handler = Bubble<PointerHandler>(hit, [](PointerHandler&) { return true; });
  if (!handler) return nullptr;
  const auto* control = handler->GetObject().Get<Control>();
  return control && !(control->interactable && control->Enabled()) ? nullptr : &handler->GetObject();
}

TouchRouter::TouchRouter() { World::Current().OnInput.Add(this, &TouchRouter::Route); }

void TouchRouter::GiveKeysTo(Ref<InputField> field) {
  const auto before = std::exchange(typing_, field);
  if (before && before != field) before->EndEdit();
}

bool TouchRouter::IsTyping() const { return typing_ && typing_->IsFocused(); }

void TouchRouter::Route() {
  const Input& input = World::Current().input;
  const Touch& touch = input.touch;
  if (touch.began) Press(touch.position);
  if (touch.delta != Vec2(0)) Move(touch.position);
  if (auto* handler = As<DragHandler>(dragged_.Get())) handler->OnDrag(touch.position);
  if (touch.ended) Release(touch.position, touch.cancelled);
  if (input.wheel != 0) {
    Bubble<DragHandler>(WorkableAt(touch.position), [&](DragHandler& list) { return list.OnWheel(input.wheel); });
  }
}

void TouchRouter::Press(Vec2 point) {
  const TouchHit hit = HitTest(point);
  World::Current().input.touch.overInterface = bool(hit.object);
  pressPoint_ = point;
  touched_ = hit.interactable ? hit.object : nullptr;
  pressed_ = PointerTarget(touched_.Get());
  exited_ = false;
  if (typing_ && pressed_ != &typing_->GetObject()) GiveKeysTo(nullptr);
  Bubble<DragHandler>(touched_.Get(), [](DragHandler& handler) {
    handler.OnTouched();
    return false;
  });
  Send(pressed_, &PointerHandler::OnPointerDown);
}

void TouchRouter::Move(Vec2 point) {
  if (touched_ && glm::distance(point, pressPoint_) > kDragThreshold * Ports().device->ScreenSize().y) BeginDrag(point);
  if (pressed_ && !exited_ && (dragged_ || !IsOverPressed(point))) {
    exited_ = true;
    Send(pressed_, &PointerHandler::OnPointerExit);
  }
}

void TouchRouter::BeginDrag(Vec2 point) {
  dragged_ = Bubble<DragHandler>(std::exchange(touched_, nullptr).Get(), [&](DragHandler& handler) {
    return handler.OnBeginDrag(pressPoint_, point - pressPoint_);
  });
}

void TouchRouter::Release(Vec2 point, bool cancelled) {
  // Asked again now: the control may have been covered or disabled since the finger came down.
  const bool clicked = pressed_ && !cancelled && !dragged_ && IsOverPressed(point);
  if (auto* handler = As<DragHandler>(std::exchange(dragged_, nullptr).Get())) handler->OnEndDrag();
  touched_ = nullptr;
  const auto pressed = std::exchange(pressed_, nullptr);
  if (!clicked && !exited_) Send(pressed, &PointerHandler::OnPointerExit);
  Send(pressed, &PointerHandler::OnPointerUp);
  if (clicked) Send(pressed, &PointerHandler::OnPointerClick);
}

// A control that shrinks under the finger does not slip away from it: a finger that has not moved is still on it.
bool TouchRouter::IsOverPressed(Vec2 point) const {
  if (pressed_ == PointerTarget(WorkableAt(point))) return true;
  return touched_ && IsReachable(*pressed_);
}

}  // namespace engine
