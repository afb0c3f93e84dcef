// Easing functions, and curves made of eased keys.
#pragma once

#include <vector>

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float progress);

template <class Value>
struct Key {
  float time = 0;
  Value value{};
  // How the value travels from the key before to this one.
  Ease ease = Ease::InOutSine;
};

// Keys are in order of time; outside them the nearest key holds.
template <class Value>
Value Evaluate(const std::vector<Key<Value>>& keys, float time) {
  if (keys.empty()) return Value{};
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const auto &from = keys[i - 1], &to = keys[i];
    if (time >= to.time) continue;
    return from.value + (to.value - from.value) * Evaluate(to.ease, (time - from.time) / (to.time - from.time));
  }
  return keys.back().value;
}

using Curve = std::vector<Key<float>>;

}  // namespace engine
