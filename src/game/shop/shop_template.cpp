// The shop is a page of cards: bundles first, then the coin packs three to a row, then the end of adverts.
#include "game/art/kit.h"
#include "game/shop/shop_screen.h"

using namespace engine;

namespace {

constexpr float kCardWidth = 880;
// Three cells and the two gaps of 26 in BuildCoins fill the card width exactly: 3 * 276 + 2 * 26 =
// 880. Change one of these and the others have to follow.
constexpr Vec2 kCoinCell{276, 400};
// Tall enough for the contents to stand clear above the price.
constexpr float kBundleHeight = 470;
constexpr Vec2 kPriceButton{300, 130};

// What a builder needs while it fills one section. `location` refers to an element of
// screen.listGroupItem, and the next AddSection may move that vector's elements, so a section must
// be filled completely before another is added.
struct Section {
  ui::Node body;
  ShopGroupPack& group;
  GroupItemLoacation& location;
};

Section AddSection(ShopScreen& screen, ui::Node list, ShopItemGroup kind, std::string_view title,
                   const theme::Tone& tone, float height) {
  // The box is taller than its contents by the ribbon's room: 360 of cards make a section of 540.
  const ui::Node section = ui::Box(list, kCardWidth, height + ShopScreen::kSectionHead).Named(EnumName(kind));
  auto& group = section.Add<ShopGroupPack>();
  screen.listGroupPack.emplace_back(&group);
  // Half of the head's 180 puts the ribbon 90 below the top edge, in the middle of the room kept
  // for it.
  ui::Ribbon(section, title, tone, 620).At(anchor::kTop, 0, -ShopScreen::kSectionHead / 2);
  // Raised by half its own height from the bottom edge, the body fills the lower part and leaves
  // the head free.
  const ui::Node body = ui::Box(section, kCardWidth, height).At(anchor::kBottom, 0, height / 2);
  screen.listGroupItem.emplace_back(kind);
  return {body, group, screen.listGroupItem.back()};
}

// Enters the new entry in three places, each with its own use: the screen's list gets it prepared
// by Show, the section's group counts it for visibility, and the location makes it a target for
// scrolling. An entry missing from the first would never get its price or contents.
template <class Item>
Item& AddItem(ShopScreen& screen, Section& section, ui::Node card, IAP_Package_Name pack) {
  auto& item = card.Add<Item>();
  item.PackageName = pack;
  screen.ListIAP_Item.emplace_back(&item);
  section.group.Groups.emplace_back(&item);
  section.location.AddItemToList(card.GetObject());
  return item;
}

// The caption starts empty; the returned node is kept as PackagePrice, which GetPackPrice fills
// when the shop is shown.
template <class Item>
ui::Node PriceButton(ui::Node parent, Item& item, Vec2 size = kPriceButton) {
  return ui::Button(parent, "", theme::Green, ON_CLICK(item, OnBuyClicked), size);
}

// One booster or the coins of a bundle, as an icon over its count.
Ref<Label> Content(ui::Node row, std::string_view icon) {
  // The label returned is blank until GetPackValue writes a count such as "x3" into it.
  const ui::Node cell = ui::Image(row, "kit/inset", 130, 160);
  ui::Icon(cell, icon, 88).At(0, 26);
  return ui::Text(cell, "", 38).Size(120, 46).At(0, -50);
}

// `y` is the card's top edge, measured from the top of the section's body and negative going down.
// The card is placed by its centre, so half its height is taken off: 0 gives -235, and -500 gives
// -735.
void BundleCard(ShopScreen& screen, Section& section, IAP_Package_Name pack, std::string_view name,
                std::string_view icon, const theme::Tone& tone, float y) {
  const ui::Node card = ui::Image(section.body, tone.Sprite("card"), kCardWidth, kBundleHeight)
                            .At(anchor::kTop, 0, y - kBundleHeight / 2);
  auto& item = AddItem<IAP_Item_Pack>(screen, section, card, pack);
  ui::Shine(card, 340, tone.light).At(anchor::kLeft, 170, 10).Alpha(0.7f);
  ui::Icon(card, icon, 240).At(anchor::kLeft, 170, 10).Bob(6, 2.6f);
  ui::Text(card, name, 60, tone).Size(520, 80).At(110, 165);
  const ui::Node row = ui::Row(card, 10).At(110, 35);
  item.CoinValue = Content(row, "icons/coin");
  item.SortValue = Content(row, "icons/sort");
  item.ShuffleValue = Content(row, "icons/shuffle");
  item.JetpackValue = Content(row, "icons/jetpack");
  item.PackagePrice = PriceButton(card, item).At(110, -150);
}

void BuildBundles(ShopScreen& screen, ui::Node list) {
  // Room for two cards and the gap of 30 between them: 2 * 470 + 30 = 970. The second card starts
  // at -500 and ends at -970, just at the body's lower edge, so a third bundle needs more height
  // here.
  Section section = AddSection(screen, list, ShopItemGroup::Pack, "Bundles", theme::Purple, 2 * kBundleHeight + 30);
  BundleCard(screen, section, IAP_Package_Name::Starter_Pack, "Starter Pack", "icons/gift", theme::Blue, 0);
  BundleCard(screen, section, IAP_Package_Name::VIP_Pack, "VIP Pack", "icons/crown", theme::Purple,
             -(kBundleHeight + 30));
}

void BuildCoins(ShopScreen& screen, ui::Node list) {
  // The order here is the order in the grid, three to a row.
  constexpr IAP_Package_Name kPacks[] = {IAP_Package_Name::Coin_1, IAP_Package_Name::Coin_2, IAP_Package_Name::Coin_3,
                                         IAP_Package_Name::Coin_4, IAP_Package_Name::Coin_5, IAP_Package_Name::Coin_6};
  // Two rows of 400 and the row gap of 24 make 824. The height is fixed, so a seventh pack would
  // start a third row outside it.
  Section section = AddSection(screen, list, ShopItemGroup::Coin, "Coins", theme::Gold, 2 * kCoinCell.y + 24);
  const ui::Node grid = ui::Grid(section.body, 3, kCoinCell, {26, 24});
  for (IAP_Package_Name pack : kPacks) {
    const ui::Node card = ui::Image(grid, theme::Gold.Sprite("card"), kCoinCell.x, kCoinCell.y);
    auto& item = AddItem<IAP_Item_Coin>(screen, section, card, pack);
    ui::Shine(card, 220, theme::Gold.light).At(0, 100).Alpha(0.6f);
    item.PackageIcon = ui::Icon(card, "icons/coin", 160).At(0, 100);
    // The word under the count is dark, so the count stands on cream.
    const ui::Node plate = ui::Image(card, "kit/inset", 230, 96).At(0, -38);
    item.PackageVaulue = ui::CreamText(plate, "", 40).Size(210, 90);
    // Narrower than the usual 300, which would stick out of a cell 276 wide.
    item.PackagePrice = PriceButton(card, item, {230, 110}).At(0, -140);
  }
}

void BuildNoAds(ShopScreen& screen, ui::Node list) {
  Section section = AddSection(screen, list, ShopItemGroup::NoAds, "No Ads", theme::Red, 360);
  // The card has the very size of the section's body, so it needs no position of its own; the two
  // heights of 360 must change together.
  const ui::Node card = ui::Image(section.body, theme::Red.Sprite("card"), kCardWidth, 360);
  auto& item = AddItem<IAP_Item_NoAds>(screen, section, card, IAP_Package_Name::No_Ads);
  ui::Icon(card, "icons/no_ads", 220).At(anchor::kLeft, 160, 0).Sway(4, 3);
  ui::Text(card, "No more adverts between levels, and no banner. For good!", 44, theme::Red)
      .Size(540, 150)
      .Wrap()
      .At(110, 70);
  item.PackagePrice = PriceButton(card, item).At(110, -100);
}

}  // namespace

// Builds the whole page once, before the first Show. The scroll view is looked up among the page's
// children, so ScrollList has to come first; the next line already uses it, and ScrollToGroup
// depends on it later.
void BuildShopScreen(ShopScreen& screen) {
  const ui::Page page(screen, {.title = "Shop", .ribbon = theme::Orange, .ground = theme::Blue});
  page.CloseButton(ON_CLICK(screen, OnCloseClicked));
  const ui::Node list = ui::ScrollList(page, 40, 30);
  screen.scrollRect = page.GetObject().GetInChildren<ScrollView>();
  screen.contentPanel = screen.scrollRect->Content().GetObject();
  // The order of these calls is the order of the sections down the page.
  BuildBundles(screen, list);
  BuildCoins(screen, list);
  BuildNoAds(screen, list);
}
