// The first-time offer: the end of adverts and a pile of coins, for one price.
#include "game/art/kit.h"
#include "game/offers/first_time_offer.h"

void BuildFirstTimeOfferPopup(FirstTimeOfferPopup& screen) {
  const ui::Popup popup(screen, {.title = "Special Offer", .ribbon = theme::Red, .size = {940, 1160}, .cat = true});
  popup.CloseButton(ON_CLICK(screen, OnCloseClicked));
  const ui::Node content = ui::Box(popup, 800, 640).At(0, 110);
  ui::Shine(content, 640, theme::Gold.light).At(0, 120);
  ui::Sparkles(content, 700).At(0, 120);
  ui::Icon(content, "icons/coins_pot", 260).At(130, 90).Bob(8, 2.6f, 0.5f);
  ui::Icon(content, "icons/no_ads", 270).At(-130, 150).Sway(4, 3);
  screen.MessTxT = ui::Text(content, "", 56, theme::Red).Size(760, 180).Wrap().At(0, -200);
  screen.PackagePrice = popup.Button("", theme::Green, ON_CLICK(screen, OnBuyClicked)).Pulse();
}
