// The interface of one frame, as quads in drawing order.
#pragma once

#include <array>
#include <vector>

#include "engine/ports/art.h"

namespace engine {

struct Quad {
  // Pixels from the top left of the picture: the image's top left, top right, bottom right and bottom left.
  std::array<Vec2, 4> corners{};
  // The part of the sprite that is shown, 0..1 from its top left.
  Rect uv{{0, 0}, {1, 1}};
  Color color{1};
  // In pixels.
  Rect clip{{-1e6f, -1e6f}, {1e6f, 1e6f}};
  SpriteId sprite = kWhiteSprite;
  // Pixels per canvas unit at which the sprite should be sharp, leaving passing animations aside.
  float detail = 1;
  // When not 0, the quad is this glyph's box and the sprite is ignored.
  char32_t glyph = 0;
  // Ems by which the glyph is fattened; an outline is a fattened copy beneath the letters.
  float grow = 0;
};

struct DrawList {
  std::vector<Quad> quads;
};

}  // namespace engine
