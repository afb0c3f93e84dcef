// The screens that end a level: the win over a sunburst, the loss in red.
#include "engine/ui/image.h"
#include "game/art/kit.h"
#include "game/puzzle/screens/lose_screen.h"
#include "game/puzzle/screens/out_of_space_screen.h"
#include "game/puzzle/screens/result_screen.h"
#include "game/puzzle/screens/revive_screen.h"
#include "game/puzzle/screens/screen_parts.h"
#include "game/puzzle/screens/screen_templates.h"

namespace {

constexpr int kCoinImages = 10;

struct Multiplier {
  int times;
  const theme::Tone* tone;
};
constexpr Multiplier kMultipliers[] = {
    {2, &theme::Blue}, {3, &theme::Orange}, {5, &theme::Red}, {3, &theme::Orange}, {2, &theme::Blue}};

void BuildMultiplierBar(ResultScreen& screen, ui::Node parent) {
  constexpr Vec2 kSlot{150, 96};
  const ui::Node frame = ui::Image(parent, "kit/bar_gold", 820, 140).At(0, -150);
  const ui::Node track = ui::Image(frame, "kit/bar_track", 780, 104);
  const ui::Node row = ui::Row(track, 4);
  for (const Multiplier& slot : kMultipliers) {
    const ui::Node cell = ui::Image(row, "kit/rounded", kSlot.x, kSlot.y).Tint(slot.tone->base);
    ui::Text(cell, fmt::format("x{}", slot.times), 62, *slot.tone).At(0, 4);
  }
  ui::Icon(frame, "icons/pointer", 96).At(0, -112).Named("Arrow").Bob(6, 0.8f);
  // PENDING(MultyBarController): frame.Add<MultyBarController>() with the cells as its MultybarSlot
  (void)screen;
}

void BuildChest(ResultScreen& screen, ui::Node parent) {
  const ui::Node chest = ui::Box(parent, 620, 600).At(0, 250).Named("Chest");
  ui::Sparkles(chest, 640);
  ui::Icon(chest, "kit/cat_in_chest", 600).PopIn(0.1f);
  screen.StarAnimTrans = ui::Box(chest, 10, 10).At(0, 40).Named("CoinBurst");
  screen.FinalRewardTxt = ui::Text(chest, "", 110, theme::Gold).Size(600, 140).At(0, -330);
  // PENDING(ChestAnimController): chest.Add<ChestAnimController>() with its appear and open clips
}

void BuildClaimButtons(ResultScreen& screen, ui::Node parent) {
  const ui::Node group = ui::Column(parent, 40).At(0, -470);
  const ui::Node doubled =
      ui::AdvertButton(group, "", theme::Green, ON_CLICK(screen, OnClaimX2Clicked), {640, 210}).Pulse(0.03f);
  screen.RewardAdsTxt = doubled;
  ui::Icon(ui::CaptionRow(doubled), "icons/coin", 100);
  const ui::Node plain = ui::Button(group, "Claim", theme::Blue, ON_CLICK(screen, OnClaimClicked), {440, 140});
  screen.RewardNormalTxt = ui::Text(ui::CaptionRow(plain), "", 58, theme::Blue);
  ui::Icon(ui::CaptionRow(plain), "icons/coin", 66);
  screen.GoupButtonClaim = group;
}

void BuildPackProgress(ResultScreen& screen, ui::Node parent) {
  const ui::Node row = ui::Row(parent, 30).At(anchor::kBottom, 0, 110);
  const auto track = [&row](Ref<Object>& panel, Ref<Image>& slider, Ref<Image>& icon, Ref<Label>& reachLevel,
                            Ref<Label>& reachCount) {
    const ui::Node card = ui::Image(row, "kit/inset_dark", 460, 150);
    icon = ui::Icon(card, "icons/pack_1", 120).At(anchor::kLeft, 70, 0);
    reachLevel = ui::Text(card, "", 40).Size(300, 50).At(50, 34);
    const ui::Node bar = ui::ProgressBar(card, theme::Purple, 300, 52).At(50, -30);
    slider = bar.GetObject().Find("Fill")->Get<Image>();
    reachCount = bar;
    panel = card;
  };
  track(screen.CardPackNormalProgression, screen.SliderNormal, screen.IconPackNormal, screen.ReachLevelNormal,
        screen.ReachCountNormal);
  track(screen.CardPackSpecialProgression, screen.SliderSpecial, screen.IconPackSpecial, screen.ReachLevelSpecial,
        screen.ReachCountSpecial);
  const ui::Node stars = ui::Row(parent, 24).At(anchor::kBottom, 0, 110);
  for (int i = 0; i < 3; ++i) ui::Icon(stars, "icons/star", i == 1 ? 130 : 100).Twinkle(i / 3.f);
  screen.UIEndGame = stars;
}

}  // namespace

void BuildResultScreen(ResultScreen& screen) {
  ui::Backdrop(screen, 0.9f).Tint(theme::kNight);
  ui::Sunburst(screen, 1500).At(0, 350);
  ui::Confetti(screen);
  const ui::Node area = ui::ClearArea(screen);
  const ui::Node purse = ui::CoinPill(area, 340).At(anchor::kTopLeft, 236, -96);
  screen.EndAnimTrans = purse.GetObject().Find("Icon");
  screen.LevelPassTxt = ui::Ribbon(area, "", theme::Red, 900).At(0, 640);
  BuildChest(screen, area);
  BuildMultiplierBar(screen, area);
  BuildClaimButtons(screen, area);
  screen.RewardBaseTxt = ui::Text(area, "", 52).Size(800, 70).At(0, -20);
  BuildPackProgress(screen, area);
  for (int i = 0; i < kCoinImages; ++i) {
    screen.ListCoinAnim.push_back(ui::Icon(screen, "icons/coin", 96).Hidden());
  }
}

void BuildOutOfSpaceScreen(OutOfSpaceScreen& screen) {
  ui::Backdrop(screen, 0.6f);
  const ui::Node area = ui::ClearArea(screen);
  const ui::Node banner = ui::Box(area, 1080, 700).At(0, 80).PopIn();
  ui::Shine(banner, 900, theme::Red.light).Alpha(0.6f);
  ui::Icon(banner, "mascot/sad", 420).At(0, 90).Sway(3, 2);
  ui::Ribbon(banner, "Out of space!", theme::Red, 860).At(0, -210);
  ui::Text(area, "Tap to go on", 44).At(0, -420).Alpha(0.8f);
  ui::TapArea(screen, ON_CLICK(screen, OnCloseClicked));
}

void BuildReviveScreen(ReviveScreen& screen) {
  const ui::Popup popup(screen, {.title = "Keep playing?", .ribbon = theme::Red, .size = {940, 1240}});
  screen.CloseButton = popup.CloseButton(ON_CLICK(screen, OnCloseClicked));

  const auto reason = [&popup](std::string_view icon, std::string_view text) {
    const ui::Node panel = ui::Box(popup, 800, 520).At(0, 250);
    ui::Shine(panel, 520).Alpha(0.8f);
    ui::Icon(panel, icon, 300).At(0, 60).Bob(8, 2);
    ui::CreamText(panel, text, 54).Size(780, 130).Wrap().At(0, -200);
    return panel;
  };
  screen.LoseOutOfSpace = reason("icons/extra_slot", "Revive with one more pickup slot!");
  screen.LoseNoMoreSpace = reason("icons/sort", "Revive and the cats line up by colour!");

  // Dark, so that the amount in gold stands out.
  const ui::Node note = ui::Image(popup, "kit/inset_dark", 780, 170).At(0, -130);
  screen.warningMess = ui::Text(note, "", 46).Stretch(Insets::All(20)).Wrap();

  const ui::Node group = ui::Row(popup.Footer(), 30);
  screen.GroupButton = group;
  const ui::Node coins = CoinPriceButton(group, ON_CLICK(screen, OnReviveByCoinClicked), {380, 170});
  screen.reviveCoinPriceTxt = coins;
  // PENDING(ButtonCoinInPopup): coins.Add<ButtonCoinInPopup>() with CoinButtonFace(coins, true) and (coins, false)
  ui::AdvertButton(group, "Free", theme::Blue, ON_CLICK(screen, OnReviveByAdsClicked), {380, 170});

  const ui::Node free = popup.Button("Revive", theme::Green, ON_CLICK(screen, OnReviveFreeClicked)).Pulse();
  screen.ReviveFreeButton = free;
  const ui::Node hint = ui::Box(free, 10, 10).At(170, -40);
  ui::PointingHand(hint);
  screen.Tutorial = hint;
}

void BuildLoseScreen(LoseScreen& screen) {
  const ui::Popup popup(screen, {.ribbon = theme::Red, .size = {920, 1160}});
  screen.LevelLose = popup.Title();
  popup.CloseButton(ON_CLICK(screen, OnCloseClicked));
  ui::Icon(popup, "mascot/sad", 440).At(0, 220).Sway(2, 3);
  ui::CreamText(popup, "So close! Give it another go.", 54).Size(760, 80).At(0, -60);

  const ui::Node buttons = ui::Column(popup, 30).At(0, -260);
  const ui::Node retry =
      ui::AdvertButton(buttons, "Retry", theme::Blue, ON_CLICK(screen, OnTryAgainByAdsClicked), {560, 160});
  ui::Text(ui::CaptionRow(retry), "+1", 60, theme::Blue);
  ui::Icon(ui::CaptionRow(retry), "icons/extra_slot", 80);
  screen.RetryByAdsTrans = retry;
  ui::IconButton(buttons, "icons/replay", "Try again", theme::Green, ON_CLICK(screen, OnTryAgainClicked), {560, 170})
      .Pulse();
}
