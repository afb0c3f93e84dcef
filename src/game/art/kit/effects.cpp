/*
 * Composes reward decorations from tinted icons that move by themselves. Most rely on the idle
 * motions that Node offers, while confetti has its own component, which places all its pieces anew
 * each frame. Variety comes from Scatter, a fixed function of a piece's index, so nothing is
 * stored per piece and an effect looks the same each time it is built.
 */
#include "game/art/kit/effects.h"

#include <cmath>

#include "game/art/kit/basics.h"

using namespace engine;

namespace ui {
namespace {

constexpr int kSparkles = 7;
constexpr int kConfettiPieces = 44;
// Successive multiples of it, taken modulo 1, are spread evenly without looking regular.
constexpr float kGoldenRatio = 0.618034f;

// Returns a repeatable value from 0 up to 1; each trait gives another sequence. Index 2 with trait
// 1 gives 2 * 3 * 0.618034 = 3.708, hence 0.708. Index 0 gives 0 for every trait.
float Scatter(int index, int trait) { return glm::fract(float(index * (index * trait + 1)) * kGoldenRatio); }

// Moves its children as falling paper. Their places follow from the time alone.
class ConfettiRain : public Component {
 public:
  void OnEnable() override {
    time_ = 0;
    // Places the pieces at once, so that they do not show where they were built or last hidden.
    Place();
  }
  void Update() override {
    time_ += DeltaTime();
    Place();
  }

 private:
  void Place() {
    constexpr float kMargin = 60;
    const Rect area = RectTransform::Of(GetObject()).LocalRect();
    for (int i = 0; i < GetObject().ChildCount(); ++i) {
      // Counts passages from top to bottom, at 0.2 to 0.4 a second. The subtracted part delays the
      // start, and the maximum holds a piece at the top until then: at 0.3 a second, an offset of
      // 0.3 means one second of waiting.
      const float fall = std::max(0.f, time_ * (0.2f + 0.2f * Scatter(i, 1)) - 0.5f * Scatter(i, 2));
      const float flutter = time_ * (2 + 3 * Scatter(i, 3)) + float(i);
      Object& piece = GetObject().Child(i);
      // The whole part of the fall is dropped, so a piece returns to the top after each passage.
      // The margin puts that jump 60 units outside the area at both ends.
      piece.SetLocalPosition({glm::mix(area.min.x, area.max.x, Scatter(i, 0)) + 40 * std::sin(flutter * 0.6f),
                              glm::mix(area.max.y + kMargin, area.min.y - kMargin, glm::fract(fall)), 0});
      piece.SetLocalEulerAngles({0, 0, flutter * (i % 2 ? 40.f : -40.f)});
      // The height swings between 0.3 and 1, which looks like paper tumbling.
      piece.SetLocalScale({1, 0.65f + 0.35f * std::sin(flutter * 2), 1});
    }
  }

  float time_ = 0;
};

}  // namespace

Node Sunburst(Node parent, float size) { return Icon(parent, "kit/sunburst", size).Spin(24); }

Node Shine(Node parent, float size, Color color) {
  const Node glow = Icon(parent, "kit/glow", size).Tint(color);
  Icon(glow, "kit/rays", size).Tint(color).Spin();
  return glow;
}

Node Sparkles(Node parent, float size) {
  const Node ring = Box(parent, size, size);
  for (int i = 0; i < kSparkles; ++i) {
    // Even steps around the circle; the 0.3 turns the ring so that no glint sits exactly at the
    // right.
    const float angle = 2 * kPi * (float(i) + 0.3f) / kSparkles;
    const float radius = size * (0.36f + 0.14f * Scatter(i, 1));
    Icon(ring, "kit/sparkle", size * (0.07f + 0.07f * Scatter(i, 2)))
        .At(radius * std::cos(angle), radius * std::sin(angle))
        .Tint(theme::kCream)
        .Twinkle(Scatter(i, 0));
  }
  return ring;
}

Node Confetti(Node parent) {
  constexpr Color kColors[] = {theme::Green.light, theme::Blue.light, theme::Red.light, theme::Gold.light,
                               theme::Purple.light};
  const Node rain = Layer(parent).Named("Confetti");
  for (int i = 0; i < kConfettiPieces; ++i) {
    Icon(rain, "kit/confetti", 26 + 16 * Scatter(i, 4)).Tint(kColors[i % std::size(kColors)]);
  }
  // Added last, when the children that it moves are in place.
  rain.Add<ConfettiRain>();
  return rain;
}

Node PointingHand(Node parent) {
  // The empty box is the pivot: tilting it turns the hand about the fingertip, and the bobbing
  // inside it follows the tilted axis.
  const Node tip = Box(parent, 0, 0).Rotate(25);
  Icon(tip, "icons/hand", 190).At(20, -100).Bob(18, 0.8f);
  return tip;
}

}  // namespace ui
