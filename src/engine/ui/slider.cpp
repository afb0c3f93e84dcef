/*
 * Changes by code or finger go through SetValue, which clamps the value, updates fill and handle,
 * and only then reports a real change.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <utility>

#include "engine/ui/canvas.h"

namespace engine {

void Slider::SetLooks(Image* fill, RectTransform* handle) {
  fill_ = fill;
  handle_ = handle;
  SetValue(value_);
}

void Slider::SetValue(float value) {
  // Written so that 0 / 0, the progress toward an empty target, reads as the minimum.
  const float before = std::exchange(value_, value > min_ ? std::min(value, max_) : min_);
  const float share = NormalizedValue();
  if (fill_) fill_->SetFillAmount(share);
  if (handle_) handle_->SetAnchors({share, 0.5f}, {share, 0.5f});
  if (value_ != before) onValueChanged(value_);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  // A maximum below the minimum leaves an empty range that holds just min.
  max_ = std::max(min, max);
  SetValue(value_);
}

void Slider::OnDrag(Vec2 point) {
  const Rect rect = GetRectTransform().LocalRect();
  // A finger past either edge gives a value outside the range, which SetValue clamps.
  SetValue(glm::mix(min_, max_, (ScreenToLocalPoint(GetObject(), point).x - rect.min.x) / rect.Size().x));
}

}  // namespace engine
