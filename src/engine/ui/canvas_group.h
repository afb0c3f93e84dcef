// Fades, disables or opens to touches an object with all beneath it.
#pragma once

#include "engine/ui/widget.h"

namespace engine {

class CanvasGroup : public Widget, public Fadable {
 public:
  float Alpha() const override { return alpha; }
  void SetAlpha(float value) override { alpha = value; }

  void Shape(DrawContext& context) const override {
    context.tint.a *= alpha;
    context.interactable &= interactable;
    context.catchesTouches &= blocksTouches;
  }

  float alpha = 1;
  // When false, touches still stop here but do nothing.
  bool interactable = true;
  // When false, touches pass through.
  bool blocksTouches = true;
};

}  // namespace engine
