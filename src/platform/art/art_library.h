// Knows the sprites and the font in the assets. It reads only their measures; drawing them is the renderer's job.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ports/files.h"
#include "platform/art/typeface.h"

namespace platform {

class ArtLibrary : public engine::Art {
 public:
  struct SpriteFile {
    std::string path;
    engine::SpriteInfo info;
  };

  explicit ArtLibrary(std::shared_ptr<engine::Files> files);

  // Throws engine::AssetError for a malformed file. A missing one is logged once and shows as a plain fill.
  engine::SpriteInfo Sprite(std::string_view name) override;
  engine::GlyphInfo Glyph(char32_t character) override;
  engine::FontInfo Font() override;

  // Reads every sprite, so that a bad one is refused now and not in the middle of play.
  void LoadAll();
  // By id.
  const std::vector<SpriteFile>& Sprites() const { return sprites_; }
  std::string FontPath() const { return files_->AssetPath("fonts/CherryBomb-Regular.otf"); }

 private:
  engine::SpriteId Load(std::string_view name);

  std::shared_ptr<engine::Files> files_;
  std::vector<SpriteFile> sprites_{SpriteFile()};
  std::map<std::string, engine::SpriteId, std::less<>> ids_;
  std::unique_ptr<Typeface> typeface_;
  std::unordered_map<char32_t, engine::GlyphInfo> glyphs_;
};

}  // namespace platform
