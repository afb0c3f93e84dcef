// A sprite, or a plain fill when it has none. A sprite with slice borders is drawn as a nine-slice.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/widget.h"

namespace engine {

enum class ImageFit { Stretch, Contain, Cover, Tile };
enum class FillDirection { Right, Left, Up, Down };

class Image : public Graphic {
 public:
  explicit Image(std::string_view sprite = {}, Color color = Color(1));

  // "kit/panel"; empty for a plain fill.
  void SetSprite(std::string_view name);
  const std::string& Sprite() const { return name_; }

  // The share that is shown, 0..1. A nine-slice is shortened and keeps its ends; any other image is cut.
  void SetFillAmount(float amount);
  float FillAmount() const { return fillAmount_; }

  void Draw(DrawList& list, const DrawContext& context) override;

  // How a sprite without borders meets a rectangle of another shape.
  ImageFit fit = ImageFit::Stretch;
  FillDirection fillDirection = FillDirection::Right;
  // Enlarges the borders of a nine-slice, and tiles.
  float spriteScale = 1;
  // Scrolls tiles, in tiles.
  Vec2 tileOffset{0};

 private:
  Rect Filled(Rect rect) const;
  void DrawPart(DrawList& list, const DrawContext& context, const Rect& whole, const Rect& window) const;
  void DrawSliced(DrawList& list, const DrawContext& context, const Rect& rect) const;
  void DrawTiled(DrawList& list, const DrawContext& context, const Rect& window) const;

  std::string name_;
  SpriteInfo sprite_;
  float fillAmount_ = 1;
};

}  // namespace engine
