// The sizes of sprites and glyphs. Layout needs them even where nothing is drawn.
#pragma once

#include <string_view>

#include "engine/math.h"

namespace engine {

using SpriteId = int;
// A plain fill.
inline constexpr SpriteId kWhiteSprite = 0;

struct SpriteInfo {
  SpriteId id = kWhiteSprite;
  // In canvas units.
  Vec2 size{100};
  // Nine-slice borders from the root element's data-slice: left, top, right, bottom.
  Vec4 slice{0};
};

// In ems, y up from the baseline.
struct GlyphInfo {
  float advance = 0;
  // The quad to draw, with the margin that an outline needs. Empty for white space.
  Rect box;
};

struct FontInfo {
  float ascent = 0.8f;
  float descent = 0.2f;
  float capHeight = 0.7f;
};

class Art {
 public:
  virtual ~Art() = default;

  // "kit/panel" is assets/art/kit/panel.svg.
  virtual SpriteInfo Sprite(std::string_view name) = 0;
  virtual GlyphInfo Glyph(char32_t character) = 0;
  virtual FontInfo Font() = 0;
};

}  // namespace engine
