// Text with colour tags, an outline and a drop. It is laid out only when it is drawn or measured.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

namespace engine {

class Label : public Graphic {
 public:
  explicit Label(std::string_view text = {}, const TextStyle& style = {});

  void SetText(std::string_view text);
  const std::string& Text() const { return text_; }
  // Its colour is the label's present one.
  TextStyle Style() const;
  void SetStyle(const TextStyle& style);

  // At full size: unwrapped, and wrapped to the present width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  // Keeps the rectangle as wide, or as tall, as the text; for labels in rows and columns.
  void FitToText(bool width, bool height = false);

  // Characters are counted without the tags. A new text clears the offsets.
  int CharacterCount() const { return int(Characters().size()); }
  bool IsCharacterVisible(int index) const;
  void SetCharacterOffset(int index, Vec2 offset);

  void Draw(DrawList& list, const DrawContext& context) override;

  // Off for text that the player typed. Set it before the text.
  bool richText = true;

 private:
  const std::vector<RichCharacter>& Characters() const;
  Vec2 Measure(float width) const;
  void Refit();
  void DrawLayer(DrawList& list, const DrawContext& context, bool outline, float drop) const;

  std::string text_;
  TextStyle style_;
  bool fitWidth_ = false;
  bool fitHeight_ = false;
  std::vector<Vec2> offsets_;
  mutable std::optional<std::vector<RichCharacter>> characters_;
  std::optional<TextLayout> layout_;
  Vec2 layoutBox_{0};
};

}  // namespace engine
