// The home screen keeps to the edges: the middle belongs to the city.
#include "game/art/kit.h"
#include "game/flow/screens/flow_templates.h"
#include "game/flow/screens/main_screen.h"
#include "game/offers/first_time_offer.h"
#include "game/offers/merchant_cat_offer.h"
#include "game/puzzle/hud/coint_ui.h"
#include "game/shop/shop_screen.h"
#include "game/trail/reward_trail_event_ui.h"

using namespace engine;

namespace {

// Icons hang down the sides from here, below the purse and the trail.
constexpr float kSideColumnTop = -340;

// The pivot moves to the top so that the column hangs from kSideColumnTop and grows downwards as
// icons join it. Around a centred pivot each new icon would also push the first ones up.
ui::Node SideColumn(ui::Node area, Vec2 corner, float x) {
  const ui::Node column = ui::Column(area, 36);
  column.GetRect().SetPivot(anchor::kTop);
  return column.At(corner, x, kSideColumnTop);
}

void BuildTopBar(Main_Screen& screen, ui::Node area) {
  const ui::Node purse = ui::Tappable(ui::CoinPill(area, 340), ON_CLICK(screen, OnShopClicked));
  purse.At(anchor::kTopLeft, 236, -96).Size(340, 88);
  ui::Node(purse.Get<Label>()).Stretch({84, 0, 64, 0});
  // The play HUD's counter, which counts up to each new balance.
  auto& coins = purse.Add<CointUI>();
  coins.ItemCount = purse;
  // Found by name among the pill's children, so renaming that child would leave the counter
  // without its icon, and with it CoinTrans, the position that GetCoinUIPosition gives out.
  coins.CoinIcon = purse.GetObject().Find("Icon");
  coins.PlusIcon = ui::Icon(purse, "icons/plus", 124).At(anchor::kRight, -14, -2);
  screen.CoinTrans = coins.CoinIcon;
  ui::RoundButton(area, "icons/gear", theme::Blue, ON_CLICK(screen, OnSettingsClicked))
      .At(anchor::kTopRight, -100, -100);
}

// The tap and the pulse belong to an empty box, and the two coloured faces are only pictures
// inside it. Main_Screen::Show can therefore swap the faces by the level's difficulty without
// touching the click.
void BuildPlayButton(Main_Screen& screen, ui::Node area) {
  constexpr Vec2 kSize{540, 220};
  const ui::Node play = ui::Tappable(ui::Box(area, kSize.x, kSize.y), ON_CLICK(screen, OnPlayClicked));
  play.At(anchor::kBottom, 0, 160).Pulse(0.025f, 1.6f);
  const auto face = [&](const theme::Tone& tone) {
    const ui::Node image = ui::Image(play, tone.Sprite("button")).Stretch();
    image.Get<Image>().spriteScale = 1.37f;
    ui::Text(image, "PLAY", 104, tone).At(0, 8);
    return image;
  };
  screen.LeveNormal = face(theme::Green);
  const ui::Node hard = face(theme::Red);
  const ui::Node tag = ui::Image(hard, "kit/button_purple", 190, 84).At(anchor::kBottom, 0, 16);
  ui::Text(tag, "HARD", 42, theme::Purple).At(0, 6);
  screen.LeveHard = hard;

  // Hung on the box and not on a face, so the level's number stays visible whichever face is on.
  const ui::Node plate = ui::Image(play, "kit/pill", 340, 84).At(anchor::kTop, 0, 14);
  screen.Level = ui::CreamText(plate, "", 50).Stretch({28, 0, 28, 0});
}

void BuildDailyButton(Main_Screen& screen, ui::Node column) {
  // Kept on the screen because ShowDailyTutorial calls it again to put a second button above the
  // dimmed backdrop while the first is hidden. Both open the reward through the same method. The
  // lambda holds the screen by reference, so it must not outlive it.
  screen.buildDailyButton = [&screen](Object& parent) -> Object& {
    return ui::FeatureButton(parent, "icons/calendar", "Daily", ON_CLICK(screen, ShowDailyReward), 170).GetObject();
  };
  screen.Dailybutton = screen.buildDailyButton(column.Content());

  // The layer and the hand are children of this backdrop, so ShowDailyTutorial and
  // HideDailyTutorial switch the whole tutorial through this one node.
  const ui::Node tutorial = ui::Backdrop(screen, 0.7f).Hidden();
  screen.DailyTutorial = tutorial;
  screen.DailyTutorialHandParent = ui::Layer(tutorial);
  screen.DailyTutorialHand = ui::PointingHand(tutorial);
}

// It buys the pack at once, and goes for good once adverts have.
void BuildNoAdsButton(Main_Screen& screen, ui::Node column) {
  const ui::Node button = ui::FeatureButton(column, "icons/no_ads", "No Ads", ON_CLICK(screen, OnNoAdsClicked), 170);
  screen.noAdsButton = &button.Add<ButtonNoAds>();
}

// The first-time offer and the merchant's packs that still run, each while it can be bought.
void BuildOfferButtons(ui::Node column) {
  const ui::Node first = ui::Icon(column, "kit/medallion", 170).Named("FirstOffer");
  // Added before the tap is bound, because the click goes to this component and not to the screen.
  auto& button = first.Add<ButtonFirstOffer>();
  ui::Tappable(first, ON_CLICK(button, OnClicked));
  ui::Icon(first, "icons/gift", 116).At(0, 8).Sway(6, 1.6f);
  ui::Text(first, "Offer", 38).Size(190, 50).At(0, -72);
  for (int pack = 1; pack <= 2; ++pack) BuildMerchantCatPackageIcon(column.Content(), pack);
}

}  // namespace

// Lays out the home screen from the fade at the bottom to the reward trail. The order matters at
// the end: the trail's builder dereferences LeveNormal and CoinTrans, which BuildPlayButton and
// BuildTopBar set, so both must run before it.
void BuildMainScreen(Main_Screen& screen) {
  // 620 tall and centred 310 above the bottom edge, so the fade starts exactly at that edge.
  ui::Image(screen, "kit/fade", 0, 620).At(anchor::kBottom, 0, 310).StretchX().Tint(theme::kNight).Alpha(0.5f);
  const ui::Node area = ui::ClearArea(screen);
  BuildTopBar(screen, area);
  const ui::Node trail = ui::Box(area, 760, 140).Named("Trail").At(anchor::kTop, 0, -240);

  const ui::Node events = SideColumn(area, anchor::kTopLeft, 110).Named("Events");
  const ui::Node offers = SideColumn(area, anchor::kTopRight, -110).Named("Offers");
  BuildNoAdsButton(screen, offers);
  BuildOfferButtons(offers);

  ui::FeatureButton(area, "icons/shop", "Shop", ON_CLICK(screen, OnShopClicked), 210).At(anchor::kBottom, -400, 170);
  ui::FeatureButton(area, "icons/album", "Album", ON_CLICK(screen, OnCardGalleryClicked), 210)
      .At(anchor::kBottom, 400, 170);
  BuildPlayButton(screen, area);
  BuildDailyButton(screen, events);
  // The trail's claim covers everything else; what it won waits above the play button, where no site stands.
  const ui::Node waiting = ui::Box(area, 760, 140).Named("TrailRewards").At(anchor::kBottom, 0, 420);
  BuildRewardTrailEventUI(trail.GetObject(), ui::Layer(screen).GetObject(), waiting.GetObject(), *screen.LeveNormal,
                          *screen.CoinTrans);
  screen.rewardTrailEventUI = trail;
}
