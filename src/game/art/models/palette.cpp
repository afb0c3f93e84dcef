#include "game/art/models/palette.h"

namespace models {

engine::Color TintOf(ItemColor color) {
  using engine::Rgb;
  switch (color) {
    case ItemColor::Red:
      return Rgb(0xEE2435);
    case ItemColor::Blue:
      return Rgb(0x1E8CFF);
    case ItemColor::Green:
      return Rgb(0x2FC63F);
    case ItemColor::Purple:
      return Rgb(0x8A35E0);
    case ItemColor::Pink:
      return Rgb(0xFF80CB);
    case ItemColor::Bronze:
      return Rgb(0x92552A);
    case ItemColor::Orange:
      return Rgb(0xFF8A12);
    case ItemColor::White:
      return Rgb(0xF0F2F7);
    case ItemColor::Yellow:
      return Rgb(0xFFE226);
    default:
      return Rgb(0x2B2D38);
  }
}

}  // namespace models
