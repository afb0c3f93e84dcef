#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <glm/gtx/easing.hpp>

namespace engine {
namespace {

using Function = float (*)(const float&);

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
    glm::elasticEaseIn, glm::elasticEaseOut, glm::elasticEaseInOut,
    glm::backEaseIn, glm::backEaseOut, glm::backEaseInOut,
    glm::bounceEaseIn, glm::bounceEaseOut, glm::bounceEaseInOut,
};
// clang-format on

}  // namespace

float Evaluate(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  return kFunctions[std::size_t(ease)](progress);
}

}  // namespace engine
