/*
 * Finds sprites and glyphs by name or character, measures each on first use and answers later
 * calls from its caches. Sprite sizes and slices come from the attributes of the SVG root, and
 * glyph measures from a typeface opened when first needed.
 */
#include "platform/art/art_library.h"

#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

#include "engine/log.h"

namespace platform {

ArtLibrary::ArtLibrary(std::shared_ptr<engine::Files> files) : files_(std::move(files)) {}

engine::SpriteInfo ArtLibrary::Sprite(std::string_view name) {
  auto found = ids_.find(name);
  // A missing sprite is stored under its name too, so it is logged once. If Load throws, nothing
  // is stored and the next call tries again.
  if (found == ids_.end()) found = ids_.emplace(name, Load(name)).first;
  return sprites_[found->second].info;
}

engine::SpriteId ArtLibrary::Load(std::string_view name) {
  const std::string file = fmt::format("art/{}.svg", name);
  if (!files_->HasAsset(file)) {
    engine::Log("missing sprite \"{}\"", name);
    return engine::kWhiteSprite;
  }
  const std::string path = files_->AssetPath(file);
  pugi::xml_document document;
  if (const auto parsed = document.load_file(path.c_str()); !parsed) {
    throw engine::AssetError(fmt::format("{}: {} at byte {}", path, parsed.description(), parsed.offset));
  }
  const pugi::xml_node root = document.child("svg");
  // The id is the index that the entry is about to take. The list starts with one blank entry, so
  // the first file loaded gets 1.
  engine::SpriteInfo info{int(sprites_.size()),
                          {root.attribute("width").as_float(), root.attribute("height").as_float()}};
  // Written as a negated test so that NaN is refused as well. An absent attribute reads as 0 and
  // fails here.
  if (!(info.size.x >= 1 && info.size.y >= 1)) throw engine::AssetError(path + ": needs a width and a height");
  std::istringstream slice(root.attribute("data-slice").as_string("0 0 0 0"));
  if (!(slice >> info.slice[0] >> info.slice[1] >> info.slice[2] >> info.slice[3])) {
    throw engine::AssetError(path + ": data-slice needs four numbers");
  }
  // Added only after all checks, so a refused file leaves no entry behind.
  sprites_.push_back({path, info});
  return info.id;
}

void ArtLibrary::LoadAll() {
  const std::filesystem::path folder = files_->AssetPath("art");
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    if (entry.path().extension() != ".svg") continue;
    // Turns art/icons/coin.svg into "icons/coin", the form of name that callers pass.
    Sprite(entry.path().lexically_relative(folder).replace_extension().generic_string());
  }
  // If the folder cannot be opened, the loop has no entries and the error surfaces here.
  if (error) throw engine::AssetError(folder.string() + ": " + error.message());
}

engine::GlyphInfo ArtLibrary::Glyph(char32_t character) {
  if (!typeface_) typeface_ = std::make_unique<Typeface>(FontPath());
  const auto [entry, isNew] = glyphs_.try_emplace(character);
  if (isNew) entry->second = typeface_->Measure(character);
  return entry->second;
}

// The font's own line height leaves room for scripts that the game does not use.
engine::FontInfo ArtLibrary::Font() {
  // The top of the H, less the reach around it converted from texels to ems.
  return {.ascent = 0.9f,
          .descent = 0.25f,
          .capHeight = Glyph(U'H').box.max.y - float(Typeface::kReach) / Typeface::kTexelsPerEm};
}

}  // namespace platform
