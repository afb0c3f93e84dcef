// The merchant's stall: one pack of the series with what it holds, its price and the time it has left.
#include "game/art/kit.h"
#include "game/config/game_config_manager.h"
#include "game/offers/merchant_cat_offer.h"

using namespace engine;

namespace {

// The packs are made beneath the popup's middle, so the buttons are placed from there.
constexpr float kFootY = -440;
// The order is the series itself: place 1 is the first entry, for both the popup's list and the
// home icons. The player's stored place counts along it, so reordering changes which pack comes
// next.
constexpr IAP_Package_Name kSeries[] = {IAP_Package_Name::Merchant_Cat_Offer_1, IAP_Package_Name::Merchant_Cat_Offer_2};

// Returns a copy of the pack, or nothing if the shop's config doesn't have it.
std::optional<IAP_Package_Data_SO> Pack(IAP_Package_Name name) {
  const auto* pack = GameConfigManager::Instance()->IAPPackageConfig->GetPackageDataByName(name);
  return pack ? std::optional(*pack) : std::nullopt;
}

void Holding(ui::Node row, std::string_view icon, int count) {
  // Skips what the pack doesn't hold, so the row has no "x0" cells.
  if (count <= 0) return;
  const ui::Node cell = ui::Image(row, "kit/inset", 150, 170);
  ui::Icon(cell, icon, 100).At(0, 26);
  ui::Text(cell, fmt::format("x{}", count), 40).Size(140, 48).At(0, -54);
}

void BuildContent(Object& root, IAP_Package_Name name) {
  const ui::Node layer = ui::Layer(root).Named("Pack");
  auto& content = layer.Add<MerchantCatContent>();
  content.iAP_Package_Data_SO = Pack(name);
  // An empty pack stands in for the layout when the config has none. The content's own field stays
  // empty, and by that TryInit refuses to show it.
  const IAP_Package_Data_SO pack = content.iAP_Package_Data_SO.value_or(IAP_Package_Data_SO{});
  ui::CreamText(layer, "A special deal, only for a short while!", 46).Size(760, 70).At(0, 370);
  ui::Shine(layer, 560).At(0, 170);
  ui::Icon(layer, pack.PackageIcon().empty() ? "icons/gift" : pack.PackageIcon(), 280).At(0, 170).Bob(8, 2.4f);
  const ui::Node coins = ui::Image(layer, "kit/pill_dark", 360, 90).At(0, 20);
  ui::Icon(coins, "icons/coin", 80).At(anchor::kLeft, 50, 0);
  // The coin, time and price labels start blank; TryInit writes them once the content is made.
  content.CoinValue = ui::Text(coins, "", 52).Size(240, 70).At(30, 0);
  const ui::Node row = ui::Row(layer, 16).At(0, -140);
  Holding(row, "icons/sort", pack.SortValue());
  Holding(row, "icons/shuffle", pack.ShuffleValue());
  Holding(row, "icons/jetpack", pack.JetPackValue());
  const ui::Node timer = ui::Pill(layer, "icons/clock", "", 340).At(0, -290);
  content.TimeLeftTxt = timer;
  content.Price = ui::Button(layer, "", theme::Green, ON_CLICK(content, OnBytClicked)).At(0, kFootY).Pulse();
}

}  // namespace

void BuildMerchantCatOffer_Popup(MerchantCatOffer_Popup& screen) {
  const ui::Popup popup(screen, {.title = "Merchant Cat", .ribbon = theme::Orange, .size = {940, 1240}, .cat = true});
  popup.CloseButton(ON_CLICK(screen, OnCloseClicked));
  screen.InitRoot = ui::Layer(popup).Named("InitRoot");
  for (IAP_Package_Name name : kSeries) {
    // Captures the name by value because the template runs at each showing, long after this loop
    // has ended.
    screen.listContent.push_back([name](Object& root) { BuildContent(root, name); });
  }
  const ui::Node later = ui::Layer(popup).Named("ComeBackLater").Hidden();
  ui::Icon(later, "mascot/waving", 420).At(0, 140).Bob();
  ui::CreamText(later, "My stall is empty for now. Come back later!", 52).Size(740, 140).Wrap().At(0, -190);
  // Sits at the same height as the buy button and closes through the same handler as the corner
  // button.
  ui::Button(later, "OK", theme::Green, ON_CLICK(screen, OnCloseClicked)).At(0, kFootY);
  screen.CommeBackLater = later;
}

MerchantCatPackageIcon& BuildMerchantCatPackageIcon(Object& column, int contentShow) {
  constexpr float kSize = 170;
  const ui::Node button = ui::Icon(column, "kit/medallion", kSize).Named("MerchantPack");
  auto& icon = button.Add<MerchantCatPackageIcon>();
  ui::Tappable(button, ON_CLICK(icon, OnIconClicked));
  icon.ContentShow = contentShow;
  // Places count from 1, so contentShow must be 1 or 2; nothing here checks it. Place 2 reads
  // kSeries[1].
  icon.iAP_Package_Data_SO = Pack(kSeries[contentShow - 1]);
  const std::string sprite = icon.iAP_Package_Data_SO ? icon.iAP_Package_Data_SO->PackageIcon() : std::string();
  ui::Icon(button, sprite.empty() ? "icons/gift" : sprite, kSize * 0.66f).At(0, kSize * 0.06f).Bob(4, 2.2f);
  // The plate is 170 * 1.15 = 195.5 wide, a little more than the medallion, and lies across its
  // lower edge.
  const ui::Node timer = ui::Image(button, "kit/pill_dark", kSize * 1.15f, 52).At(0, -kSize * 0.44f);
  icon.TimeLeftTxt = ui::Text(timer, "", 34).Size(kSize * 1.05f, 44);
  icon.ButtonTrans = button;
  return icon;
}
