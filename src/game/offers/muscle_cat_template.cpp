// The muscle cat flexes over its offer: a pick of three boosters, one booster to double, or one booster to buy more of.
#include "framework/storage/config_reader.h"
#include "game/art/kit.h"
#include "game/offers/muscle_cat_offer.h"

using namespace engine;

namespace {

// Two of these fit side by side in a footer: 380 + 30 + 380 is 790, within the popup's width of
// 940.
constexpr Vec2 kHalfButton{380, 170};

// JETPACK has no case of its own: it shares the default with every other id, so a new booster
// shows the jetpack until it gets a case. The views point at literals and stay valid.
std::string_view BoosterSprite(ItemID booster) {
  switch (booster) {
    case ItemID::SORT:
      return "icons/sort";
    case ItemID::SHUFFLE:
      return "icons/shuffle";
    default:
      return "icons/jetpack";
  }
}

// Contents are made beneath the popup's middle, so their buttons are placed from there.
ui::Node Footer(ui::Node layer) { return ui::Row(layer, 30).At(0, -420); }

// Makes one card and hands its count label back through the reference, so that the content can
// write the number later. Three cards take 3 x 250 + 2 x 24 = 798 of the popup's 940.
ui::Node Choice(ui::Node row, ItemID booster, ui::Click click, Ref<Label>& count) {
  const ui::Node card = ui::Image(row, theme::Blue.Sprite("card"), 250, 480);
  ui::Shine(card, 240, theme::Blue.light).At(0, 100).Alpha(0.6f);
  ui::Icon(card, BoosterSprite(booster), 180).At(0, 100).Bob(6, 2.2f);
  count = ui::Text(card, "", 56, theme::Blue).Size(200, 70).At(0, -45);
  ui::Button(card, "Take", theme::Green, std::move(click), {210, 120}).At(0, -160);
  return card;
}

void FreeContent(Object& root, std::shared_ptr<const MuscleCatOfferContentSO> asset) {
  const ui::Node layer = ui::Layer(root).Named("Free");
  // The component comes before the cards because their click handlers and labels refer to it.
  auto& content = layer.Add<MuscleCatOfferContentFree>();
  content.muscleCatOfferContentSO = std::move(asset);
  ui::CreamText(layer, "Pick one booster. It's on me!", 52).Size(760, 80).At(0, 300);
  const ui::Node row = ui::Row(layer, 24).At(0, -60);
  // Item, handler and label must belong to the same booster in each call; a mixed-up row would
  // show one booster and give another.
  Choice(row, ItemID::SORT, ON_CLICK(content, OnClaimSortClicked), content.BoosterSortCountTxt);
  Choice(row, ItemID::SHUFFLE, ON_CLICK(content, OnClaimShuffleClicked), content.BoosterShuffleTxt);
  Choice(row, ItemID::JETPACK, ON_CLICK(content, OnClaimJetpackClicked), content.BoosterJetpackTxt);
}

// Shared by the advert and store contents. It is a template, not a function on the base, because
// itemID, boosterIcon and boosterCountTxt are declared separately in each of the two classes.
template <class Content>
// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved into a member that the check cannot see.
Content& OneBooster(Object& root, std::shared_ptr<const MuscleCatOfferContentSO> asset, ItemID booster,
                    std::string_view line) {
  const ui::Node layer = ui::Layer(root).Named("Booster");
  auto& content = layer.Add<Content>();
  content.muscleCatOfferContentSO = std::move(asset);
  content.itemID = booster;
  ui::CreamText(layer, line, 52).Size(760, 80).At(0, 330);
  ui::Shine(layer, 560, theme::Red.light).At(0, 90);
  content.boosterIcon = ui::Icon(layer, BoosterSprite(booster), 320).At(0, 90).Bob(10, 2.4f);
  // Sits on the lower right corner of the icon, which spans -160 to 160 across and -70 to 250
  // upward. The text is left empty for the content to fill.
  content.boosterCountTxt = ui::Text(layer, "", 84).Size(300, 110).At(150, -40);
  return content;
}

void AdsContent(Object& root, std::shared_ptr<const MuscleCatOfferContentSO> asset, ItemID booster) {
  auto& content = OneBooster<MuscleCatOfferContentAds>(root, std::move(asset), booster, "Feeling strong today!");
  // The footer hangs from the content's own object, so the buttons belong to the same layer as the
  // component they call.
  const ui::Node footer = Footer(content.GetObject());
  ui::Button(footer, "Claim", theme::Green, ON_CLICK(content, OnClaimFreeClicked), kHalfButton);
  ui::AdvertButton(footer, "x2", theme::Blue, ON_CLICK(content, OnClaimX2ByAdsClicked), kHalfButton).Pulse();
}

void IAPContent(Object& root, std::shared_ptr<const MuscleCatOfferContentSO> asset, ItemID booster) {
  auto& content = OneBooster<MuscleCatOfferContentIAP>(root, std::move(asset), booster, "A whole stack, just for you!");
  const ui::Node footer = Footer(content.GetObject());
  // Both captions start empty and their labels are kept, since the free count and the price are
  // not known while building.
  content.claimFreeTxt = ui::Button(footer, "", theme::Blue, ON_CLICK(content, OnClaimFreeClicked), kHalfButton);
  content.boosterPriceTxt =
      ui::Button(footer, "", theme::Green, ON_CLICK(content, OnBuyIAPClicked), kHalfButton).Pulse();
}

}  // namespace

void BuildMuscleCatOffer_Popup(MuscleCatOffer_Popup& screen) {
  const ui::Popup popup(screen, {.title = "Muscle Cat", .ribbon = theme::Red, .size = {940, 1200}, .cat = true});
  popup.CloseButton(ON_CLICK(screen, OnCloseClicked));
  screen.InitRoot = ui::Layer(popup).Named("InitRoot");
  // The config is needed only during this function: each template below captures its own shared
  // pointer to an entry.
  const auto config = LoadConfig<MuscleCatOfferConfig>("muscle_cat");
  // With at(), a list of fewer than three entries throws here, while the popup is built, and not
  // later when an offer is chosen.
  const auto asset = [&config](std::size_t i) { return config->listContent.at(i); };
  // The order is part of the contract with whoever picks an index. The store offers run JETPACK,
  // SORT, SHUFFLE, unlike the advert offers before them. Each call passes a copy of the captured
  // pointer, so a template can be used more than once.
  screen.listContent = {
      [a = asset(0)](Object& root) { FreeContent(root, a); },
      [a = asset(1)](Object& root) { AdsContent(root, a, ItemID::SORT); },
      [a = asset(1)](Object& root) { AdsContent(root, a, ItemID::SHUFFLE); },
      [a = asset(1)](Object& root) { AdsContent(root, a, ItemID::JETPACK); },
      [a = asset(1)](Object& root) { IAPContent(root, a, ItemID::JETPACK); },
      [a = asset(2)](Object& root) { IAPContent(root, a, ItemID::SORT); },
      [a = asset(1)](Object& root) { IAPContent(root, a, ItemID::SHUFFLE); },
  };
}
