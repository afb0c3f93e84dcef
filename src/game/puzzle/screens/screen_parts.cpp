#include "game/puzzle/screens/screen_parts.h"

#include "engine/ui/image.h"

namespace {

// The height at which the button sprites are drawn.
constexpr float kButtonArtHeight = 160;

ui::Node Face(ui::Node button, const theme::Tone& tone, std::string name) {
  const ui::Node face = ui::Image(button, tone.Sprite("button")).Stretch().Behind().Named(std::move(name));
  face.Get<Image>().spriteScale = button.GetRect().Size().y / kButtonArtHeight;
  return face;
}

}  // namespace

ui::Node CoinPriceButton(ui::Node parent, ui::Click click, Vec2 size) {
  const ui::Node button = ui::PriceButton(parent, "", theme::Green, std::move(click), size);
  // Behind the caption, the grey face last so that it lies over the green one.
  Face(button, theme::Grey, "InactiveBG").Hidden();
  Face(button, theme::Green, "ActiveBG");
  return button;
}

Ref<Object> CoinButtonFace(ui::Node button, bool enough) {
  return button.GetObject().Find(enough ? "ActiveBG" : "InactiveBG");
}
