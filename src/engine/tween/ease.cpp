#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtx/easing.hpp>

namespace engine {
namespace {

using Function = float (*)(const float&);

// glm's elastic and bounce curves are not the classic ones that tweens are tuned by (its bounce rebounds to 0.70
// where the classic one rebounds to 0.75, and its in-out bounce jumps to a half just after 0), so these are ours.
constexpr float kElasticPeriod = 0.3f;
constexpr float kInOutElasticPeriod = kElasticPeriod * 1.5f;

float Elastic(float t, float period) {
  const float shift = period / 4;
  return -std::exp2(10 * t) * std::sin((t - shift) * glm::two_pi<float>() / period);
}

float InElastic(const float& t) { return Elastic(t - 1, kElasticPeriod); }
float OutElastic(const float& t) { return 1 - InElastic(1 - t); }
float InOutElastic(const float& t) {
  if (t < 0.5f) return Elastic(2 * t - 1, kInOutElasticPeriod) / 2;
  return 1 - Elastic(1 - 2 * t, kInOutElasticPeriod) / 2;
}

float OutBounce(const float& t) {
  constexpr float k = 7.5625f, step = 2.75f;
  if (t < 1 / step) return k * t * t;
  if (t < 2 / step) return k * (t - 1.5f / step) * (t - 1.5f / step) + 0.75f;
  if (t < 2.5f / step) return k * (t - 2.25f / step) * (t - 2.25f / step) + 0.9375f;
  return k * (t - 2.625f / step) * (t - 2.625f / step) + 0.984375f;
}
float InBounce(const float& t) { return 1 - OutBounce(1 - t); }
float InOutBounce(const float& t) { return t < 0.5f ? InBounce(2 * t) / 2 : OutBounce(2 * t - 1) / 2 + 0.5f; }

// In the order of Ease.
// clang-format off
constexpr std::array<Function, 31> kFunctions{
    glm::linearInterpolation,
    glm::sineEaseIn, glm::sineEaseOut, glm::sineEaseInOut,
    glm::quadraticEaseIn, glm::quadraticEaseOut, glm::quadraticEaseInOut,
    glm::cubicEaseIn, glm::cubicEaseOut, glm::cubicEaseInOut,
    glm::quarticEaseIn, glm::quarticEaseOut, glm::quarticEaseInOut,
    glm::quinticEaseIn, glm::quinticEaseOut, glm::quinticEaseInOut,
    glm::exponentialEaseIn, glm::exponentialEaseOut, glm::exponentialEaseInOut,
    glm::circularEaseIn, glm::circularEaseOut, glm::circularEaseInOut,
    InElastic, OutElastic, InOutElastic,
    glm::backEaseIn, glm::backEaseOut, glm::backEaseInOut,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

}  // namespace

float Evaluate(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  return kFunctions[std::size_t(ease)](progress);
}

}  // namespace engine
