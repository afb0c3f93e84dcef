/*
 * Checks engine::Evaluate against a second, independent statement of the easing curves. Classic
 * computes a curve in the form with time, start, change and duration, leaning on the bounce and
 * swing helpers, and the first test compares the two at 999 inner points. The other tests pin down
 * single values that are easy to reason about and limit how far a curve may move in one small
 * step. The loops walk the enumerators by number from 0 to InOutBounce, so one placed after it
 * would not be visited.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using engine::Ease;

// The classic easing equations in their published form: over a duration d, time t moves a value from b by c.
constexpr double kPi = std::numbers::pi;

// Four parabolas of one steepness, 7.5625 = 2.75 * 2.75, joined where they touch the end value.
// The first reaches 1 at u = 1/2.75. The second has its lowest point, .75, at u = 1.5/2.75 and is
// back at 1 half a unit later, since 7.5625 * (.5/2.75)^2 = .25. The other two dip to .9375 and
// .984375.
double OutBounce(double t, double b, double c, double d) {
  const double u = t / d;
  if (u < 1 / 2.75) return c * (7.5625 * u * u) + b;
  if (u < 2 / 2.75) return c * (7.5625 * (u - 1.5 / 2.75) * (u - 1.5 / 2.75) + .75) + b;
  if (u < 2.5 / 2.75) return c * (7.5625 * (u - 2.25 / 2.75) * (u - 2.25 / 2.75) + .9375) + b;
  return c * (7.5625 * (u - 2.625 / 2.75) * (u - 2.625 / 2.75) + .984375) + b;
}
// The out-curve run backwards in time and turned upside down, so the small bounces come first.
double InBounce(double t, double b, double c, double d) { return c - OutBounce(d - t, 0, c, d) + b; }

// An elastic swing of period p and amplitude c, as the in-curve writes it, at u = t / d - 1.
double Swing(double u, double c, double d, double p) {
  return c * std::pow(2, 10 * u) * std::sin((u * d - p / 4) * (2 * kPi) / p);
}

double Classic(Ease ease, double t, double b, double c, double d) {
  // h runs from 0 to 2, so h < 1 picks the first half of an in-out curve, and h - 1 or h - 2
  // shifts the time for the second. InOutQuad at h = 1 gives c / 2 from either branch.
  const double s = 1.70158, u = t / d, h = t / (d / 2), o = u - 1;  // o: the out-curves' time, h: the halves' time
  switch (ease) {
    case Ease::Linear:
      return c * u + b;
    case Ease::InSine:
      return -c * std::cos(u * (kPi / 2)) + c + b;
    case Ease::OutSine:
      return c * std::sin(u * (kPi / 2)) + b;
    case Ease::InOutSine:
      return -c / 2 * (std::cos(kPi * u) - 1) + b;
    case Ease::InQuad:
      return c * u * u + b;
    case Ease::OutQuad:
      return -c * u * (u - 2) + b;
    case Ease::InOutQuad:
      return h < 1 ? c / 2 * h * h + b : -c / 2 * ((h - 1) * (h - 3) - 1) + b;
    case Ease::InCubic:
      return c * u * u * u + b;
    case Ease::OutCubic:
      return c * (o * o * o + 1) + b;
    case Ease::InOutCubic:
      return h < 1 ? c / 2 * h * h * h + b : c / 2 * (std::pow(h - 2, 3) + 2) + b;
    case Ease::InQuart:
      return c * std::pow(u, 4) + b;
    case Ease::OutQuart:
      return -c * (std::pow(o, 4) - 1) + b;
    case Ease::InOutQuart:
      return h < 1 ? c / 2 * std::pow(h, 4) + b : -c / 2 * (std::pow(h - 2, 4) - 2) + b;
    case Ease::InQuint:
      return c * std::pow(u, 5) + b;
    case Ease::OutQuint:
      return c * (std::pow(o, 5) + 1) + b;
    case Ease::InOutQuint:
      return h < 1 ? c / 2 * std::pow(h, 5) + b : c / 2 * (std::pow(h - 2, 5) + 2) + b;
    case Ease::InExpo:
      return c * std::pow(2, 10 * (u - 1)) + b;
    case Ease::OutExpo:
      return c * (-std::pow(2, -10 * u) + 1) + b;
    case Ease::InOutExpo:
      return h < 1 ? c / 2 * std::pow(2, 10 * (h - 1)) + b : c / 2 * (-std::pow(2, -10 * (h - 1)) + 2) + b;
    case Ease::InCirc:
      return -c * (std::sqrt(1 - u * u) - 1) + b;
    case Ease::OutCirc:
      return c * std::sqrt(1 - o * o) + b;
    case Ease::InOutCirc:
      return h < 1 ? -c / 2 * (std::sqrt(1 - h * h) - 1) + b : c / 2 * (std::sqrt(1 - (h - 2) * (h - 2)) + 1) + b;
    case Ease::InElastic:
      return -Swing(u - 1, c, d, d * .3) + b;
    case Ease::OutElastic:
      return c * std::pow(2, -10 * u) * std::sin((u * d - d * .3 / 4) * (2 * kPi) / (d * .3)) + c + b;
    case Ease::InOutElastic: {
      // The in-out swing has a period half as long again as the .3 of the one-way curves. It is
      // passed to Swing with h - 1, so the growing half ends at h = 1.
      const double p = d * (.3 * 1.5);
      if (h < 1) return -.5 * Swing(h - 1, c, d, p) + b;
      return c * std::pow(2, -10 * (h - 1)) * std::sin(((h - 1) * d - p / 4) * (2 * kPi) / p) * .5 + c + b;
    }
    case Ease::InBack:
      return c * u * u * ((s + 1) * u - s) + b;
    case Ease::OutBack:
      return c * (o * o * ((s + 1) * o + s) + 1) + b;
    case Ease::InOutBack: {
      const double k = s * 1.525;
      if (h < 1) return c / 2 * (h * h * ((k + 1) * h - k)) + b;
      return c / 2 * ((h - 2) * (h - 2) * ((k + 1) * (h - 2) + k) + 2) + b;
    }
    case Ease::InBounce:
      return InBounce(t, b, c, d);
    case Ease::OutBounce:
      return OutBounce(t, b, c, d);
    case Ease::InOutBounce:
      // Each half is a whole bounce played at double speed and half height; the second is lifted
      // by c * .5 to start where the first ended.
      return t < d / 2 ? InBounce(t * 2, 0, c, d) * .5 + b : OutBounce(t * 2 - d, 0, c, d) * .5 + c * .5 + b;
  }
  // Reached by an ease that has no case above. NAN is near nothing, so the comparison in the test
  // fails instead of passing by luck.
  return NAN;
}

TEST(EaseTest, EveryEaseFollowsTheClassicEquationAtAThousandPoints) {
  for (int e = 0; e <= int(Ease::InOutBounce); ++e) {
    const Ease ease = Ease(e);
    // The ends are asked for exactly and kept out of the loop below, because some classic
    // equations miss them: InExpo at u = 0 gives 2^-10, about 0.00098, which is far outside the
    // tolerance of 2e-5.
    EXPECT_EQ(engine::Evaluate(ease, 0), 0) << e;
    EXPECT_EQ(engine::Evaluate(ease, 1), 1) << e;
    for (int i = 1; i < 1000; ++i) {
      const double t = i / 1000.0;
      // Timed in seconds over two, so that the table does not merely repeat the unit form.
      ASSERT_NEAR(engine::Evaluate(ease, float(t)), Classic(ease, 2 * t, 0, 1, 2), 2e-5) << "ease " << e << " at " << t;
    }
  }
}

TEST(EaseTest, TheBouncesReboundToTheirClassicHeightsAndTheInOutOneStartsAtRest) {
  const float firstRebound = 1.5f / 2.75f;
  EXPECT_NEAR(engine::Evaluate(Ease::OutBounce, firstRebound), 0.75f, 1e-6);
  EXPECT_NEAR(engine::Evaluate(Ease::OutBounce, 2.25f / 2.75f), 0.9375f, 1e-6);
  EXPECT_NEAR(engine::Evaluate(Ease::InBounce, 1 - firstRebound), 0.25f, 1e-6);
  EXPECT_LT(engine::Evaluate(Ease::InOutBounce, 0.01f), 0.01f);
  EXPECT_NEAR(engine::Evaluate(Ease::InOutBounce, 0.5f), 0.5f, 1e-6);
  // The second half has run for firstRebound of its own time here, so the value is .5 + .75 / 2 =
  // .875.
  EXPECT_NEAR(engine::Evaluate(Ease::InOutBounce, 0.5f + firstRebound / 2), 0.875f, 1e-6);
  // An elastic overshoots once past the end, then settles.
  EXPECT_GT(engine::Evaluate(Ease::OutElastic, 0.1f), 1.2f);
  EXPECT_NEAR(engine::Evaluate(Ease::OutElastic, 0.99f), 1.f, 1e-3);
}

TEST(EaseTest, NoEaseJumps) {
  for (int e = 0; e <= int(Ease::InOutBounce); ++e) {
    float before = 0;
    for (int i = 1; i <= 1000; ++i) {
      const float now = engine::Evaluate(Ease(e), i / 1000.f);
      // The limit sits just above the steepest honest step. InCirc climbs from 1 - sqrt(1 -
      // .999^2), about .9553, to 1 in its last thousandth, a step of .0447.
      ASSERT_LT(std::abs(now - before), 0.05f) << "ease " << e << " at " << i / 1000.f;
      before = now;
    }
  }
}

}  // namespace
