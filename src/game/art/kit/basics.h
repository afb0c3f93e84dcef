// Empty boxes, pictures and texts: what all other pieces are made of.
#pragma once

#include "game/art/kit/node.h"

namespace ui {

// An empty rectangle.
Node Box(Node parent, float width = 100, float height = 100);
// An empty rectangle that fills its parent.
Node Layer(Node parent, engine::Insets insets = {});

// A picture that keeps its shape within a square. The sprite may be empty, and set later.
Node Icon(Node parent, std::string_view sprite, float size);
// A picture stretched to that size; a nine-slice keeps its borders. Without a sprite it is a plain fill.
Node Image(Node parent, std::string_view sprite, float width = 100, float height = 100);

// White, with an outline and a drop. A text shrinks to fit its box, which is one wide line until it is given a size.
Node Text(Node parent, std::string_view text, float size, engine::Color outline = theme::kInk);
Node Text(Node parent, std::string_view text, float size, const theme::Tone& surface);
// Flat brown, for cream surfaces.
Node CreamText(Node parent, std::string_view text, float size);

}  // namespace ui
