/*
 * Splits UTF-8 text into code points, each with the colour of the innermost open tag, or strips
 * the tags. Both ways run the same loop: TakeTag is tried first, and what it refuses is read by
 * TakeCharacter, so a malformed tag stays visible as text. Each takes what it has read off the
 * front of the view until nothing is left.
 */
#include "engine/ui/rich_text.h"

#include <charconv>
#include <utility>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::size_t kLongestTag = std::string_view("<color=#RRGGBBAA>").size();

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x00FF00},
    {"blue", 0x0000FF},  {"yellow", 0xFFEB04}, {"orange", 0xFF8000},
};

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (text == name) return Rgb(rgb);
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // All digits must be read, so "#12345G" is refused.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#FF000080" splits into 0xFF0000 and an alpha of 128 / 255, about 0.5.
  return text.size() == 7 ? Rgb(value) : Rgb(value >> 8, float(value & 0xFF) / 255);
}

// Takes a tag from the front of the text, if one stands there, and applies it to the colours that are open.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
  if (text.starts_with(kClose)) {
    if (!open.empty()) open.pop_back();
    text.remove_prefix(kClose.size());
    return true;
  }
  if (!text.starts_with(kOpen)) return false;
  // Looking no further than the longest tag keeps a lone opening from scanning the rest of the
  // text.
  const std::size_t end = text.substr(0, kLongestTag).find('>');
  if (end == std::string_view::npos) return false;
  const auto color = ParseColor(text.substr(kOpen.size(), end - kOpen.size()));
  if (!color) return false;
  open.push_back(*color);
  text.remove_prefix(end + 1);
  return true;
}

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = std::uint8_t(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;
  const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The mask keeps the lead's share of the code: for C3 A9 it is 0xC3 & 0x1F = 3, and 3 << 6 |
  // 0x29 gives U+00E9.
  char32_t code = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    // The byte that breaks the sequence stays in the text and starts the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // A code below the least for its length is an overlong form: E0 80 80 decodes to 0, below 0x800.
  return code < kLeast[following] || code > 0x10FFFF || surrogate ? kReplacement : code;
}

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, bool readTags) {
  std::vector<RichCharacter> characters;
  std::vector<Color> open;
  while (!text.empty()) {
    if (readTags && TakeTag(text, open)) continue;
    characters.push_back({TakeCharacter(text), open.empty() ? std::nullopt : std::optional(open.back())});
  }
  return characters;
}

std::string PlainText(std::string_view text) {
  std::string plain;
  std::vector<Color> open;
  while (!text.empty()) {
    if (TakeTag(text, open)) continue;
    const std::string_view before = text;
    // TakeCharacter has shortened the view by now, so the difference in size is the length of the
    // character, whose bytes are copied unchanged.
    plain += TakeCharacter(text) == kReplacement ? "\uFFFD" : before.substr(0, before.size() - text.size());
  }
  return plain;
}

}  // namespace engine
