/*
 * Finds the font size first, then the places. Widths are in ems, so a font size changes only the
 * limit of a line: a box of 240 units at size 48 is 5 ems wide. LineBreaker measures the
 * characters once and can then break the text again for each size LayOutText tries. The lines of
 * the last try are the ones placed.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.94f;
// Wrapped text that still does not fit at this share of its size has its long words broken instead.
constexpr float kLeastWrappedShare = 0.4f;
constexpr float kRoundingSlack = 1.0001f;

// All measures are in ems.
struct Line {
  std::size_t first = 0;
  std::size_t end = 0;
  float width = 0;
};

class LineBreaker {
 public:
  LineBreaker(const std::vector<RichCharacter>& text, Art& art) : text_(text) {
    for (const auto& character : text)
      advances_.push_back(character.code < ' ' ? 0 : art.Glyph(character.code).advance);
  }

  float Advance(std::size_t index) const { return advances_[index]; }

  std::vector<Line> Break(float limit, bool breakWords) const {
    std::vector<Line> lines;
    std::size_t first = 0, wordStart = 0;
    float width = 0;
    for (std::size_t i = 0; i < text_.size(); ++i) {
      const char32_t code = text_[i].code;
      if (code != ' ' && i > 0 && text_[i - 1].code == ' ') wordStart = i;
      // Blanks never overflow; they hang past the edge and are left out of the line's width.
      const bool overflows = code > ' ' && width + advances_[i] > limit * kRoundingSlack;
      std::size_t next = first;
      if (code == '\n') {
        next = i + 1;
      } else if (overflows && (wordStart > first || breakWords)) {
        // A word start is preferred. When i is first itself nothing is cut, so a character wider
        // than the limit still gets a line.
        next = wordStart > first ? wordStart : i;
      }
      if (next > first) {
        lines.push_back(MakeLine(first, next));
        first = next;
        // The part of the word that moves down: "ab cd" with advances of 1 and a limit of 4 breaks
        // at d, and c is carried over as width 1.
        width = Width(first, i);
      }
      width += advances_[i];
    }
    // Pushed even when empty, so empty text has one line and the search for the widest finds
    // something.
    lines.push_back(MakeLine(first, text_.size()));
    return lines;
  }

 private:
  float Width(std::size_t first, std::size_t end) const {
    float width = 0;
    for (std::size_t i = first; i < end; ++i) width += advances_[i];
    return width;
  }

  Line MakeLine(std::size_t first, std::size_t end) const {
    std::size_t inkEnd = end;
    while (inkEnd > first && text_[inkEnd - 1].code <= ' ') --inkEnd;
    return {first, end, Width(first, inkEnd)};
  }

  const std::vector<RichCharacter>& text_;
  std::vector<float> advances_;
};

}  // namespace

TextLayout LayOutText(const std::vector<RichCharacter>& text, const TextStyle& style, Vec2 box, Art& art) {
  const LineBreaker breaker(text, art);
  const float capHeight = art.Font().capHeight;
  const Vec2 limit{box.x > 0 ? box.x : kUnlimited, box.y > 0 ? box.y : kUnlimited};
  std::vector<Line> lines;
  Vec2 ems{0};
  // Answers the largest font size at which the lines, as they break at `size`, fit the box.
  const auto breakAt = [&](float size, bool breakWords) {
    lines = breaker.Break(style.wrap ? limit.x / size : kUnlimited, breakWords);
    ems = {std::ranges::max(lines, {}, &Line::width).width, capHeight + float(lines.size() - 1) * style.lineHeight};
    return std::min(limit.x / ems.x, limit.y / ems.y) * kRoundingSlack;
  };

  float size = style.size;
  float fitting = breakAt(size, !style.shrink);
  // Wrapped lines change with the size, so it is lowered by 6% and the text broken again until it
  // fits. Unwrapped text keeps its lines and needs only the min below: 5 ems in a box 100 wide go
  // straight to about 20.
  while (style.shrink && style.wrap && size > fitting && size > style.size * kLeastWrappedShare) {
    size *= kShrinkStep;
    fitting = breakAt(size, size <= style.size * kLeastWrappedShare);
  }
  if (style.shrink) size = std::min(size, fitting);

  TextLayout layout{.fontSize = size, .size = ems * size, .lineCount = int(lines.size())};
  float baseline = (box.y - layout.size.y) * style.align.y + layout.size.y - capHeight * size;
  for (const Line& line : lines) {
    float x = (box.x - line.width * size) * style.align.x;
    for (std::size_t i = line.first; i < line.end; ++i) {
      // Blanks and line feeds get a place too, so origins keeps the indices of the text.
      layout.origins.emplace_back(x, baseline);
      x += breaker.Advance(i) * size;
    }
    baseline -= style.lineHeight * size;
  }
  return layout;
}

}  // namespace engine
