#include "game/puzzle/screens/screen_parts.h"

#include "engine/ui/image.h"
#include "game/puzzle/hud/chest_anim_controller.h"

using namespace engine;

namespace {

// The height at which the button sprites are drawn.
constexpr float kButtonArtHeight = 160;

ui::Node Face(ui::Node button, const theme::Tone& tone) {
  const ui::Node face = ui::Image(button, tone.Sprite("button")).Stretch().Behind();
  face.Get<Image>().spriteScale = button.GetRect().Size().y / kButtonArtHeight;
  return face;
}

}  // namespace

ui::Node CoinPriceButton(ui::Node parent, ui::Click click, Vec2 size) {
  const ui::Node button = ui::PriceButton(parent, "", theme::Green, std::move(click), size);
  auto& look = button.Add<ButtonCoinInPopup>();
  // Both lie behind the caption, the grey one over the green.
  look.InactiveBG = Face(button, theme::Grey);
  look.ActiveBG = Face(button, theme::Green);
  return button;
}
