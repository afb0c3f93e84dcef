/*
 * Measures and draws glyphs through FreeType. Load puts a character into the face's single glyph
 * slot, and Measure and DistanceField then read that slot, so each result must be used before the
 * next Load.
 */
#include "platform/art/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include "engine/ports/files.h"

namespace platform {

Typeface::Typeface(const std::string& path) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) == 0) library_.reset(library, FT_Done_FreeType);
  if (!library_ || FT_New_Face(library, path.c_str(), 0, &face) != 0) {
    throw engine::AssetError(path + ": cannot be read as a font");
  }
  // The face must go before the library; members are destroyed in reverse order, and face_ is
  // declared last.
  face_.reset(face, FT_Done_Face);
  FT_Set_Pixel_Sizes(face, 0, kTexelsPerEm);
  // The spread has to equal the margin that Load adds, or box and picture would differ in size.
  FT_Property_Set(library, "bsdf", "spread", &kReach);
}

engine::Rect Typeface::Load(char32_t character) {
  const bool known = FT_Get_Char_Index(face_.get(), character) != 0;
  // Missing control characters, such as a tab, become a space rather than a question mark.
  const char32_t substitute = character < U' ' ? U' ' : U'?';
  if (FT_Load_Char(face_.get(), known ? character : substitute, FT_LOAD_NO_HINTING) != 0) return {};
  // A space has no outline, but its advance stays in the slot for Measure.
  if (face_->glyph->outline.n_points == 0) return {};
  FT_BBox box;
  FT_Outline_Get_CBox(&face_->glyph->outline, &box);
  // Outlines count 64 units to a texel. From xMin 70 to xMax 900 the box runs from 1 - 18 = -17 to
  // 15 + 18 = 33.
  return {glm::floor(engine::Vec2(box.xMin, box.yMin) / 64.f) - float(kReach),
          glm::ceil(engine::Vec2(box.xMax, box.yMax) / 64.f) + float(kReach)};
}

engine::GlyphInfo Typeface::Measure(char32_t character) {
  constexpr float kEm = kTexelsPerEm;
  const engine::Rect box = Load(character);
  // An advance of 3072 units is 48 texels, or 0.5 em.
  return {float(face_->glyph->advance.x) / 64 / kEm, {box.min / kEm, box.max / kEm}};
}

Bitmap Typeface::DistanceField(char32_t character) {
  // By way of a plain picture: a field taken straight from the outline shows where its strokes overlap.
  if (Load(character) == engine::Rect() || FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0 ||
      FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_SDF) != 0) {
    return Bitmap({1, 1});
  }
  const FT_Bitmap& field = face_->glyph->bitmap;
  Bitmap bitmap({field.width, field.rows});
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) bitmap.At(x, y) = Bitmap::Pixel(field.buffer[y * field.pitch + x]);
  }
  return bitmap;
}

}  // namespace platform
