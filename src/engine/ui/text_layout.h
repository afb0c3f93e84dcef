// Breaks text into lines and places its characters in a box.
#pragma once

#include <vector>

#include "engine/ports/art.h"
#include "engine/ui/rich_text.h"

namespace engine {

struct TextStyle {
  float size = 48;
  Color color{1};
  // None while transparent.
  Color outline{0};
  // Where the text sits in its box: x from 0 (left) to 1 (right), y from 0 (bottom) to 1 (top), as anchors are.
  Vec2 align{0.5f, 0.5f};
  bool wrap = false;
  // Makes the text smaller until it fits its box.
  bool shrink = true;
  // In ems.
  float outlineWidth = 0.09f;
  float drop = 0.07f;
  float lineHeight = 1.15f;

  bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
  // After shrinking.
  float fontSize = 0;
  // From the top of the first line's capitals to the last baseline.
  Vec2 size{0};
  int lineCount = 0;
  // For each character, its place on the baseline from the lower left corner of the box.
  std::vector<Vec2> origins;
};

// A side of the box that is 0 sets no limit.
TextLayout LayOutText(const std::vector<RichCharacter>& text, const TextStyle& style, Vec2 box, Art& art);

}  // namespace engine
