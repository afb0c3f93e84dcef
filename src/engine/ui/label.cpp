/*
 * Lays out text and appends a quad per visible glyph and layer. The text passes through
 * ParseRichText into characters_, then through LayOutText into layout_, and both results are kept
 * for later frames. Drawing and measuring use separate layouts: Draw lays out for its box, while
 * Measure works at full size for Refit, which resizes the rectangle.
 */
#include "engine/ui/label.h"

#include "engine/scene/world.h"
#include "engine/ui/screen_math.h"

namespace engine {

Label::Label(std::string_view text, const TextStyle& style) : text_(text), style_(style) { SetColor(style.color); }

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  characters_.reset();
  layout_.reset();
  offsets_.clear();
  Refit();
}

TextStyle Label::Style() const {
  TextStyle style = style_;
  style.color = GetColor();
  return style;
}

void Label::SetStyle(const TextStyle& style) {
  style_ = style;
  SetColor(style.color);
  layout_.reset();
  Refit();
}

const std::vector<RichCharacter>& Label::Characters() const {
  // richText is read only here, so a change to it has no effect until a new text drops the parsed
  // characters.
  if (!characters_) characters_ = ParseRichText(text_, richText);
  return *characters_;
}

Vec2 Label::Measure(float width) const {
  if (!Ports().art) return Vec2(0);
  TextStyle style = style_;
  style.shrink = false;
  const TextLayout layout = LayOutText(Characters(), style, {width, 0}, *Ports().art);
  // The height counts whole lines: 2 lines at a lineHeight of 1.2 and a size of 20 make 48.
  return {layout.size.x, float(layout.lineCount) * style.lineHeight * style.size};
}

float Label::PreferredWidth() const { return Measure(0).x; }
float Label::PreferredHeight() const { return Measure(GetRectTransform().Size().x).y; }

void Label::FitToText(bool width, bool height) {
  fitWidth_ = width;
  fitHeight_ = height;
  GetRectTransform().onResized.Remove(this);
  // The height of a wrapped text depends on the width, so it is measured again after each resize.
  // The removal above keeps a second call from subscribing twice.
  if (height && !width) GetRectTransform().onResized.Add(this, &Label::Refit);
  Refit();
}

void Label::Refit() {
  if (!fitWidth_ && !fitHeight_) return;
  RectTransform& rect = GetRectTransform();
  if (fitWidth_) rect.SetSize({PreferredWidth(), rect.Size().y});
  if (!fitHeight_) return;
  // Resizing calls this again, and a stretched rectangle may miss the height by a rounding error.
  const float height = PreferredHeight();
  if (glm::abs(height - rect.Size().y) > 0.01f) rect.SetSize({rect.Size().x, height});
}

bool Label::IsCharacterVisible(int index) const {
  return index >= 0 && index < CharacterCount() && Characters()[index].code > ' ';
}

void Label::SetCharacterOffset(int index, Vec2 offset) {
  if (!IsCharacterVisible(index)) return;
  offsets_.resize(Characters().size());
  offsets_[index] = offset;
}

void Label::Draw(DrawList& list, const DrawContext& context) {
  if (text_.empty() || Alpha() <= 0 || !Ports().art) return;
  if (!layout_ || layoutBox_ != context.rect.Size()) {
    layoutBox_ = context.rect.Size();
    layout_ = LayOutText(Characters(), style_, layoutBox_, *Ports().art);
  }
  if (style_.outline.a > 0) {
    // Quads appended first lie further back: the lowered outline, then the outline in place, then
    // the faces.
    if (style_.drop > 0) DrawLayer(list, context, true, style_.drop);
    DrawLayer(list, context, true, 0);
  }
  DrawLayer(list, context, false, 0);
}

void Label::DrawLayer(DrawList& list, const DrawContext& context, bool outline, float drop) const {
  const float size = layout_->fontSize;
  const auto& characters = Characters();
  // The outline lies beneath the letters, twice over, and would show through them if it faded no faster.
  const float opacity = Alpha() * context.tint.a;
  // At an Alpha() of 0.5 under a full tint, opacity is 0.5 and the factor is 0.5 * 0.25 = 0.125.
  const Color outlineColor = style_.outline * Color(1, 1, 1, Alpha() * opacity * opacity);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const auto& [code, tagColor] = characters[i];
    // Blanks get no quad but keep their index, on which origins and offsets rely.
    if (code <= ' ') continue;
    Vec2 origin = context.rect.min + layout_->origins[i] - Vec2(0, drop * size);
    if (i < offsets_.size()) origin += offsets_[i];
    const Rect ems = Ports().art->Glyph(code).box;
    const Rect box{origin + ems.min * size, origin + ems.max * size};
    if (IsEmpty(Intersection(ScreenBounds(context.localToScreen, box), context.clip))) continue;
    // A tag replaces the label's colour but not its fading.
    const Color face = tagColor ? *tagColor * Color(1, 1, 1, Alpha()) : GetColor();
    Quad& quad = list.quads.emplace_back(context.MakeQuad(box, outline ? outlineColor : face));
    quad.glyph = code;
    quad.grow = outline ? style_.outlineWidth : 0;
  }
}

}  // namespace engine
