// A value in a range, shown by the fill of an image. It is a progress bar unless it is made interactable.
#pragma once

#include "engine/ui/image.h"

namespace engine {

class Slider : public Widget, public DragHandler {
 public:
  // The handle, when there is one, is anchored along the width of its parent.
  void SetLooks(Image* fill, RectTransform* handle = nullptr);

  float Value() const { return value_; }
  // Kept within the range.
  void SetValue(float value);
  void SetRange(float min, float max);
  void SetMaxValue(float max) { SetRange(min_, max); }
  // 0..1; 0 when the range is empty.
  float NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

  bool CatchesTouches() const override { return interactable; }
  bool OnBeginDrag(Vec2, Vec2) override { return interactable; }
  void OnDrag(Vec2 point) override;

  bool interactable = false;
  Event<float> onValueChanged;

 private:
  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  Ref<Image> fill_;
  Ref<RectTransform> handle_;
};

}  // namespace engine
