// Pieces that show a number or a state. Each converts to the Ref of its label; a bar also to that of its slider.
#pragma once

#include "engine/ui/image.h"
#include "game/art/kit/node.h"

namespace ui {

// Its label is empty until it is set.
Node ProgressBar(Node parent, const theme::Tone& tone, float width, float height = 72);
// The image whose fill shows a progress bar's value.
engine::Image& FillOf(Node bar);
// A count, on the parent's top right corner.
Node Badge(Node parent, std::string_view text = {});
// "Something is waiting here", on the parent's top right corner.
Node RedDot(Node parent);
// An icon and a text on a cream pill: a purse, a timer.
Node Pill(Node parent, std::string_view icon, std::string_view text, float width = 300);
// The purse's look. Its coin is the child "Icon".
Node CoinPill(Node parent, float width = 300);
// A speech bubble whose tail points down from its middle.
Node Tooltip(Node parent, float width, float height);

}  // namespace ui
