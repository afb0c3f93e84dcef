// The first-time offer: the end of adverts, a pile of coins and a few boosters, for one price.
#include "game/art/kit.h"
#include "game/offers/first_time_offer.h"

using namespace engine;

namespace {

// One booster of the pack, as an icon over its count.
Ref<Label> BoosterCell(ui::Node row, std::string_view icon) {
  const ui::Node cell = ui::Image(row, "kit/inset", 150, 170);
  ui::Icon(cell, icon, 100).At(0, 26);
  return ui::Text(cell, "", 42).Size(130, 50).At(0, -52);
}

}  // namespace

void BuildFirstTimeOfferPopup(FirstTimeOfferPopup& screen) {
  const ui::Popup popup(screen, {.title = "Special Offer", .ribbon = theme::Red, .size = {940, 1160}, .cat = true});
  popup.CloseButton(ON_CLICK(screen, OnCloseClicked));
  const ui::Node content = ui::Box(popup, 800, 700).At(0, 90);
  ui::Shine(content, 560, theme::Gold.light).At(0, 190);
  ui::Sparkles(content, 620).At(0, 190);
  ui::Icon(content, "icons/coins_pot", 220).At(120, 170).Bob(8, 2.6f, 0.5f);
  ui::Icon(content, "icons/no_ads", 230).At(-120, 220).Sway(4, 3);
  screen.MessTxT = ui::Text(content, "", 52, theme::Red).Size(760, 150).Wrap().At(0, -20);
  const ui::Node boosters = ui::Row(content, 24).At(0, -220);
  screen.JetpackValue = BoosterCell(boosters, "icons/jetpack");
  screen.SortValue = BoosterCell(boosters, "icons/sort");
  screen.ShuffleValue = BoosterCell(boosters, "icons/shuffle");
  screen.PackagePrice = popup.Button("", theme::Green, ON_CLICK(screen, OnBuyClicked)).Pulse();
}
