// The base of buttons, toggles, fields and dropdowns: a named rectangle that takes taps.
#pragma once

#include <string>

#include "engine/ui/widget.h"

namespace engine {

class Control : public Widget, public PointerHandler {
 public:
  explicit Control(std::string name = {}) : name(std::move(name)) {}

  void Shape(DrawContext& context) const override;
  bool CatchesTouches() const override { return true; }
  void OnPointerDown() override { SetPressed(true); }
  void OnPointerExit() override { SetPressed(false); }
  void OnPointerUp() override { SetPressed(false); }
  void OnDisable() override;

  // Its class and handler: "ResultScreen.OnClaimClicked".
  std::string name;
  // When false it is tinted, and swallows touches.
  bool interactable = true;
  Color disabledTint{0.68f, 0.68f, 0.72f, 1};
  // Only the picture squashes, never the object, so tweens and clips are free to scale it.
  bool squash = true;

 private:
  void SetPressed(bool pressed);
  float Squash() const;

  bool pressed_ = false;
  float squashAtChange_ = 0;
  double changedAt_ = 0;
};

}  // namespace engine
