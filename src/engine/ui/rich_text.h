// Reads UTF-8 text with <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> and </color> tags.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

struct RichCharacter {
  char32_t code = 0;
  // Empty outside all tags.
  std::optional<Color> color;
};

// Takes any bytes: what is no valid tag stays as text, and what is no valid UTF-8 becomes U+FFFD.
std::vector<RichCharacter> ParseRichText(std::string_view text, bool readTags = true);
// The text as it is read, without its tags.
std::string PlainText(std::string_view text);

}  // namespace engine
