// Decoration for moments of reward. All of it runs by itself while it is shown.
#pragma once

#include "game/art/kit/node.h"

namespace ui {

// Turning rays in sunset colours, for dark backdrops.
Node Sunburst(Node parent, float size = 1300);
// Turning rays and a glow in one colour, for any ground.
Node Shine(Node parent, float size, engine::Color color = theme::Gold.light);
// Glints that twinkle around a circle of that width.
Node Sparkles(Node parent, float size);
// Paper that rains over the whole parent.
Node Confetti(Node parent);
// A hand that taps the node's own place with its fingertip.
Node PointingHand(Node parent);

}  // namespace ui
