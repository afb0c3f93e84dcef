// The small offers that open during play, and the hard-level banner.
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/art/kit.h"
#include "game/puzzle/hud/chest_anim_controller.h"
#include "game/puzzle/screens/hard_level_screen.h"
#include "game/puzzle/screens/offer_booster.h"
#include "game/puzzle/screens/offer_more_slot_popup.h"
#include "game/puzzle/screens/screen_parts.h"
#include "game/puzzle/screens/screen_templates.h"

using namespace engine;

namespace {

// Shared by the coin and the advert button, so that the pair fills the footer evenly.
constexpr Vec2 kHalfButton{380, 170};

// One booster's picture and what it does; only the offered booster's is shown.
ui::Node BoosterContent(ui::Node popup, std::string_view icon, std::string_view text) {
  const ui::Node content = ui::Box(popup, 800, 620).At(0, 120);
  ui::Shine(content, 600).At(0, 90);
  ui::Icon(content, icon, 360).At(0, 90).Bob(10, 2.4f);
  ui::CreamText(content, text, 52).Size(760, 130).Wrap().At(0, -230);
  return content;
}

}  // namespace

// The title is left empty and all three pictures are built on the same spot. OfferBooster::Refresh
// writes the title and leaves active the picture that matches the offered booster, so a new
// booster needs a panel here and a line there.
void BuildOfferBooster(OfferBooster& screen) {
  const ui::Popup popup(screen, {.ribbon = theme::Blue, .size = {940, 1160}, .cat = true});
  screen.Tile = popup.Title();
  popup.CloseButton(ON_CLICK(screen, OnCloseClicked));
  screen.JetPackConten = BoosterContent(popup, "icons/jetpack", "Fly any car straight to the VIP slot.");
  screen.SortConten = BoosterContent(popup, "icons/sort", "Line the cats up by the colours of the waiting cars.");
  screen.ShufferConten = BoosterContent(popup, "icons/shuffle", "Mix up the cars in the lot.");
  const ui::Node coins = CoinPriceButton(popup.Footer(), ON_CLICK(screen, OnUseByCoinClicked), kHalfButton);
  // One node fills both Refs: its label takes the price, and its ButtonCoinInPopup is told whether
  // the player can pay.
  screen.BoosterPriceTxt = coins;
  screen.buttonCoinInPopup = coins;
  ui::AdvertButton(popup.Footer(), "Free", theme::Blue, ON_CLICK(screen, OnUseByAdsClicked), kHalfButton);
}

// Has a single subject, so the title and the picture are fixed here, and Show has just the price
// and the state of the coin button to set.
void BuildOfferMoreSlot_Popup(OfferMoreSlot_Popup& screen) {
  const ui::Popup popup(screen, {.title = "Extra Slot", .ribbon = theme::Purple, .size = {940, 1160}, .cat = true});
  popup.CloseButton(ON_CLICK(screen, OnCLoseClicked));
  const ui::Node content = ui::Box(popup, 800, 620).At(0, 120);
  ui::Shine(content, 600, theme::Purple.light).At(0, 90);
  ui::Icon(content, "icons/extra_slot", 380).At(0, 90).Bob(10, 2.4f);
  ui::CreamText(content, "Open one more pickup slot for this level.", 52).Size(760, 130).Wrap().At(0, -230);
  const ui::Node coins = CoinPriceButton(popup.Footer(), ON_CLICK(screen, OnByCoinClicked), kHalfButton);
  screen.reviveCoinPriceTxt = coins;
  screen.buttonCoinInPopup = coins;
  ui::AdvertButton(popup.Footer(), "Free", theme::Blue, ON_CLICK(screen, OnByADsClicked), kHalfButton);
}

void BuildHardLevelScreen(HardLevelScreen& screen) {
  // Fetched rather than added: the canvas must already be on the screen's object.
  screen.MyCanvas = screen.GetObject().Get<Canvas>();
  const ui::Node banner = ui::Layer(screen);
  // The group sits on the banner layer and not on the screen, so the fade takes the backdrop, the
  // shine and the text with it.
  screen.canvasGroup = banner.Add<CanvasGroup>();
  ui::Backdrop(banner, 0.7f);
  const ui::Node area = ui::ClearArea(banner);
  ui::Shine(area, 1200, theme::Red.light).At(0, 140).Alpha(0.8f);
  ui::Sparkles(area, 900).At(0, 140);
  ui::Text(area, "A tricky one. Think before you tap!", 54).Size(900, 80).At(0, -150);
  // At its landing scale it is the size of the HUD's own tag, on which it lands.
  constexpr Vec2 kTag{1000, 413};
  // Placed under the screen instead of the banner, or it would fade out before its flight. At the
  // landing scale of 0.13 it measures 130 by about 54.
  const ui::Node tag = ui::Image(ui::ClearArea(screen), "kit/button_purple", kTag.x, kTag.y).At(0, 140);
  tag.Get<Image>().spriteScale = kTag.y / 62;
  ui::Text(tag, "HARD", 240, theme::Purple).At(0, 26);
  screen.Icon = tag;
  // Read after the tag has been placed. Show puts the icon back here before a flight, and
  // TargetPosition falls back on it when there is no mark to fly to.
  screen.origionPos = tag.GetObject().LocalPosition();
}
