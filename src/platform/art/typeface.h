// The game's font: the measures of its glyphs, and their pictures as distance fields that stay sharp at any size.
#pragma once

#include <memory>
#include <string>

#include "engine/ports/art.h"
#include "platform/art/bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace platform {

// For one thread at a time. A character that the font lacks shows as a question mark.
class Typeface {
 public:
  static constexpr int kTexelsPerEm = 96;
  // How far the field reaches on either side of the edge, in texels. No outline can be wider.
  static constexpr int kReach = 18;

  // Throws engine::AssetError.
  explicit Typeface(const std::string& path);

  engine::GlyphInfo Measure(char32_t character);
  // Covers the glyph's box. Every channel is 128 on the edge, and more inside.
  Bitmap DistanceField(char32_t character);

 private:
  // Loads the glyph and gives its box in texels, y up.
  engine::Rect Load(char32_t character);

  std::shared_ptr<FT_LibraryRec_> library_;
  std::shared_ptr<FT_FaceRec_> face_;
};

}  // namespace platform
