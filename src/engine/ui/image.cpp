/*
 * Draws a sprite or a plain fill as textured quads. Draw cuts the rectangle down to the filled
 * window, then picks one way of drawing: slice borders come before any `fit`. All but the
 * nine-slice end in DrawPart, which cuts a quad to the window and its texture coordinates to
 * match.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/screen_math.h"

namespace engine {

Image::Image(std::string_view sprite, Color color) {
  SetSprite(sprite);
  SetColor(color);
}

void Image::SetSprite(std::string_view name) {
  if (name == name_) return;
  name_ = name;
  sprite_ = name_.empty() || !Ports().art ? SpriteInfo() : Ports().art->Sprite(name_);
}

// Written so that NaN ends up as 0 too.
void Image::SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.f) : 0; }

// The direction is the one in which the image grows: Right at 0.25 keeps the left 50 of a width of
// 200.
Rect Image::Filled(Rect rect) const {
  const Vec2 hidden = rect.Size() * (1 - fillAmount_);
  if (fillDirection == FillDirection::Right) rect.max.x -= hidden.x;
  if (fillDirection == FillDirection::Left) rect.min.x += hidden.x;
  if (fillDirection == FillDirection::Up) rect.max.y -= hidden.y;
  if (fillDirection == FillDirection::Down) rect.min.y += hidden.y;
  return rect;
}

void Image::Draw(DrawList& list, const DrawContext& context) {
  const Rect window = Filled(context.rect);
  if (Alpha() <= 0 || fillAmount_ <= 0 || IsEmpty(window)) return;
  if (IsEmpty(Intersection(ScreenBounds(context.localToScreen, window), context.clip))) return;
  if (sprite_.slice != Vec4(0)) return DrawSliced(list, context, window);
  if (fit == ImageFit::Tile) return DrawTiled(list, context, window);
  if (fit == ImageFit::Stretch || name_.empty()) return DrawPart(list, context, context.rect, window);

  const Vec2 ratio = context.rect.Size() / sprite_.size;
  // For a 100x100 sprite in a 200x100 rectangle the ratios are 2 and 1. Contain takes 1 and leaves
  // the sides free; Cover takes 2, and the window cuts the 200x200 result.
  const float scale = fit == ImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  const Vec2 half = sprite_.size * scale / 2.f;
  DrawPart(list, context, {context.rect.Center() - half, context.rect.Center() + half}, window);
}

// Draws what the window shows of the sprite when that is spread over `whole`.
void Image::DrawPart(DrawList& list, const DrawContext& context, const Rect& whole, const Rect& window) const {
  const Rect part = Intersection(whole, window);
  // Also keeps an empty `whole` from reaching the divisions below.
  if (IsEmpty(part)) return;
  const Vec2 from = (part.min - whole.min) / whole.Size();
  const Vec2 to = (part.max - whole.min) / whole.Size();
  const Vec2 enlarged = whole.Size() / sprite_.size;
  Quad& quad = list.quads.emplace_back(context.MakeQuad(part, GetColor()));
  quad.sprite = sprite_.id;
  // Rectangles count y upward and textures v downward, hence the flip: the bottom quarter, y 0 to
  // 0.25, shows v 0.75 to 1.
  quad.uv = {{from.x, 1 - to.y}, {to.x, 1 - from.y}};
  quad.detail *= std::max(enlarged.x, enlarged.y);
}

void Image::DrawSliced(DrawList& list, const DrawContext& context, const Rect& rect) const {
  const Vec4 slice = sprite_.slice;
  // Borders that do not fit shrink on both axes alike, so that round corners stay round.
  const Vec2 room = rect.Size() / glm::max(Vec2(slice[0] + slice[2], slice[1] + slice[3]), Vec2(1e-3f));
  // Borders are ordered left, top, right, bottom. In a 40x100 rectangle, borders of 30 all round
  // have room for a factor of 2/3 and become 20, which leaves the middle column empty.
  const Vec4 border = slice * std::min({spriteScale, room.x, room.y});
  const float x[] = {rect.min.x, rect.min.x + border[0], rect.max.x - border[2], rect.max.x};
  const float y[] = {rect.max.y, rect.max.y - border[1], rect.min.y + border[3], rect.min.y};
  // Texture shares use the full borders, even where the drawn ones shrink.
  const float u[] = {0, slice[0] / sprite_.size.x, 1 - slice[2] / sprite_.size.x, 1};
  const float v[] = {0, slice[1] / sprite_.size.y, 1 - slice[3] / sprite_.size.y, 1};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{x[column], y[row + 1]}, {x[column + 1], y[row]}};
      if (IsEmpty(cell)) continue;
      Quad& quad = list.quads.emplace_back(context.MakeQuad(cell, GetColor()));
      quad.sprite = sprite_.id;
      quad.uv = {{u[column], v[row]}, {u[column + 1], v[row + 1]}};
      quad.detail *= spriteScale;
    }
  }
}

void Image::DrawTiled(DrawList& list, const DrawContext& context, const Rect& window) const {
  // The lower limit bounds the number of quads and rules out a division by 0.
  const Vec2 tile = glm::max(sprite_.size * spriteScale, Vec2(4));
  // Tiles start from the whole rectangle, not the window, so a changing fill amount uncovers them
  // without moving them. With tiles of 50, a width of 120 and an offset of 0.5, the first starts
  // at -25 and three columns are needed.
  const Vec2 first = context.rect.min - glm::fract(tileOffset) * tile;
  const Vec2 count = glm::ceil((window.max - first) / tile);
  for (float row = 0; row < count.y; ++row) {
    for (float column = 0; column < count.x; ++column) {
      DrawPart(list, context, {first + Vec2(column, row) * tile, first + Vec2(column + 1, row + 1) * tile}, window);
    }
  }
}

}  // namespace engine
