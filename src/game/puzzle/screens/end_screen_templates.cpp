// The screens that end a level: the win over a sunburst, the loss in red.
#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/art/kit.h"
#include "game/puzzle/hud/chest_anim_controller.h"
#include "game/puzzle/hud/coint_ui.h"
#include "game/puzzle/hud/multy_bar_controller.h"
#include "game/puzzle/screens/lose_screen.h"
#include "game/puzzle/screens/out_of_space_screen.h"
#include "game/puzzle/screens/result_screen.h"
#include "game/puzzle/screens/revive_screen.h"
#include "game/puzzle/screens/screen_parts.h"
#include "game/puzzle/screens/screen_templates.h"

using namespace engine;

namespace {

// How many coins can be in flight at once, since the images are made here in advance and handed
// over in ListCoinAnim.
constexpr int kCoinImages = 10;
// Must stay above the order of the canvases on the multiplier slots, or the coins would pass
// behind them.
constexpr int kCoinsSortingOrder = 20;

// One slot of the multiplier bar, as fixed data from which BuildMultiplierBar makes the cell.
struct Multiplier {
  int times;
  // The arrow hurries over the big ones.
  float speed;
  // Points at a constant of the theme and owns nothing. The cell's tint and its text both come
  // from it.
  const theme::Tone* tone;
};
// The slots stand in this order in the row and in multybarSlots. Five slots of 150 take 750 of the
// track's width of 784, so a sixth would not fit without making them narrower.
constexpr Multiplier kMultipliers[] = {{2, 1, &theme::Blue},
                                       {3, 1.25f, &theme::Orange},
                                       {5, 1.7f, &theme::Red},
                                       {3, 1.25f, &theme::Orange},
                                       {2, 1, &theme::Blue}};

// The clip is as long as the time of its last key, so the curve must have at least one key and its
// keys must be in order of time. The empty target is the object that carries the animator.
ClipPtr ScaleClip(std::string name, const Curve& scale, bool loop = false) {
  return MakeClip({.name = std::move(name),
                   .length = scale.back().time,
                   .loop = loop,
                   .tracks = {UniformTrack("", Channel::Scale, scale)}});
}

// Builds the bar from the outside in: frame, track, row, then a cell for each entry of
// kMultipliers. The controller and the animator sit on the frame, so the show and hide clips scale
// the bar as a whole, arrow included.
void BuildMultiplierBar(ResultScreen& screen, ui::Node parent) {
  constexpr Vec2 kSlot{150, 88};
  // At the middle of the screen, where the bar puts its arrow when it wakes.
  const ui::Node frame = ui::Image(parent, "kit/bar_gold", 820, 130);
  const ui::Node track = ui::Image(frame, "kit/bar_track", 784, 98);
  const ui::Node row = ui::Row(track, 4);
  auto& bar = frame.Add<MultyBarController>();
  bar.showAnimSO = ScaleClip("show", {{0, 0.3f}, {0.35f, 1.06f, Ease::OutBack}, {0.45f, 1}});
  bar.hideAnimSO = ScaleClip("hide", {{0, 1}, {0.3f, 0, Ease::InBack}});
  bar.anim = frame.Add<Animator>().AddState(bar.showAnimSO).AddState(bar.hideAnimSO);
  for (const Multiplier& multiplier : kMultipliers) {
    const ui::Node cell = ui::Image(row, "kit/rounded", kSlot.x, kSlot.y).Tint(multiplier.tone->base);
    auto& slot = cell.Add<MultybarSlot>();
    slot.Multyble = multiplier.times;
    slot.MultybleSpeed = multiplier.speed;
    slot.thisRec = cell;
    slot.MultybleTxt = ui::Text(cell, fmt::format("x{}", multiplier.times), 62, *multiplier.tone).At(0, 4);
    // A single key at 0 makes a clip of length 0: a pose rather than a movement, which sets the
    // slot to its plain size.
    slot.idleAnimSO = ScaleClip("idle", {{0, 1}});
    // Swells past its goal to 1.18, then settles at 1.1 by 0.6 s, so the chosen slot stays larger
    // than its neighbours after the clip has ended.
    slot.slectedAnimSO = ScaleClip("selected", {{0, 1}, {0.25f, 1.18f, Ease::OutBack}, {0.6f, 1.1f}});
    slot.anim = cell.Add<Animator>().AddState(slot.idleAnimSO).AddState(slot.slectedAnimSO);
    // Its own canvas, so that the chosen slot, grown, stands over its neighbours.
    slot.canvas = cell.Add<Canvas>();
    bar.multybarSlots.push_back(slot);
  }
  // Taken out of the row's arrangement, or the row would give it a place among the slots and the
  // bar could not slide it freely. The box has no size; the pointer hangs from it at -88 / 2 - 62
  // = -106, below the slots.
  const ui::Node arrow = ui::Box(row, 0, 0).Unarranged();
  ui::Icon(arrow, "icons/pointer", 96).At(0, -kSlot.y / 2 - 62);
  bar.ArowTrans = arrow;
  screen.multyBarController = bar;
}

// Lays out the closed and the open chest on the same spot and makes the two clips that switch
// between them. The clips find their targets by the names Closed and Open, so a renamed node needs
// its tracks renamed too.
void BuildChest(ResultScreen& screen, ui::Node parent) {
  const ui::Node chest = ui::Box(parent, 600, 520).At(0, 380).Named("Chest");
  ui::Sparkles(chest, 660);
  // The first two numbers are the place and the third is the size: the first coin is 70 large at
  // (-300, 80).
  constexpr Vec3 kLooseCoins[] = {{-300, 80, 70}, {305, 20, 80}, {-250, -170, 60}, {260, -190, 66}};
  for (int i = 0; i < int(std::size(kLooseCoins)); ++i) {
    const Vec3 coin = kLooseCoins[i];
    // Odd and even coins lean opposite ways, and the phases 0, 0.25, 0.5 and 0.75 keep them from
    // bobbing in step. The divisor must stay a float, as whole-number division would give 0 for
    // all of them.
    ui::Icon(chest, "icons/coin", coin.z).At(coin.x, coin.y).Rotate(i % 2 ? 14 : -12).Bob(10, 2.2f, i / 4.f);
  }
  ui::Icon(chest, "icons/chest_gold", 400).At(0, -10).Named("Closed");
  // Hidden until ChestOpen makes it active. The reward text is its child, so the amount cannot
  // show before the chest is open.
  const ui::Node open = ui::Box(chest, 600, 520).Named("Open").Hidden();
  ui::Icon(open, "kit/cat_in_chest", 540);
  screen.FinalRewardTxt = ui::Text(open, "", 110, theme::Gold).Size(560, 130).At(0, -125).Pulse(0.05f, 0.8f);
  screen.StarAnimTrans = ui::Box(chest, 0, 0).At(0, 0).Named("CoinBurst");

  auto& controller = chest.Add<ChestAnimController>();
  controller.ChestAnimCallBack = chest.Add<ChestAnimCallBack>();
  // Besides growing the chest, this clip sets Closed active and Open inactive, which puts the
  // chest back to its closed state if ChestOpen has run before. Its event comes at 0.7 s, the very
  // end, when the chest has its full size.
  controller.ChestApear = MakeClip(
      {.name = "ChestApear",
       .length = 0.7f,
       .tracks = {UniformTrack("", Channel::Scale, {{0, 0.2f}, {0.45f, 1.08f, Ease::OutBack}, {0.7f, 1}}),
                  UniformTrack("Closed", Channel::Active, {{0, 1}}), UniformTrack("Open", Channel::Active, {{0, 0}})},
       .events = {{0.7f, ChestAnimController::kApearEvent}}});
  // It shakes, bursts open, and the coins spring out as the cat pops up.
  controller.ChestOpen = MakeClip(
      {.name = "ChestOpen",
       .length = 0.9f,
       .tracks =
           {{"Closed",
             Channel::Rotation,
             {{0, Vec3(0)}, {0.1f, Vec3(0, 0, -7)}, {0.2f, Vec3(0, 0, 7)}, {0.3f, Vec3(0, 0, -7)}, {0.4f, Vec3(0)}}},
            UniformTrack("Closed", Channel::Active, {{0, 1}, {0.42f, 1, Ease::Linear}, {0.43f, 0, Ease::Linear}}),
            UniformTrack("Open", Channel::Active, {{0, 0}, {0.42f, 0, Ease::Linear}, {0.43f, 1, Ease::Linear}}),
            UniformTrack("Open", Channel::Scale, {{0, 0.7f}, {0.43f, 0.7f}, {0.75f, 1.08f, Ease::OutBack}, {0.9f, 1}})},
       .events = {{0.5f, ChestAnimController::kOpenEvent}}});
  // In ChestOpen the keys at 0.42 and 0.43 s form a hard switch from one picture to the other,
  // after the shaking has stopped at 0.4 s. Open waits at a scale of 0.7 until that moment and
  // then springs up. The event at 0.5 s therefore comes when the open chest is in view but still
  // growing.
  controller.ChestAnim = chest.Add<Animator>().AddState(controller.ChestApear).AddState(controller.ChestOpen);
  screen.chestAnimController = controller;
}

// Stacks the claim with an advert over the plain one. Captions that carry an amount start empty,
// and their Refs are kept so that the screen can fill them in.
void BuildClaimButtons(ResultScreen& screen, ui::Node parent) {
  const ui::Node group = ui::Column(parent, 40).At(0, -390);
  const ui::Node doubled =
      ui::AdvertButton(group, "", theme::Green, ON_CLICK(screen, OnClaimX2Clicked), {640, 210}).Pulse(0.03f);
  screen.RewardAdsTxt = doubled;
  ui::Icon(ui::CaptionRow(doubled), "icons/coin", 100);
  const ui::Node plain = ui::Button(group, "Claim", theme::Blue, ON_CLICK(screen, OnClaimClicked), {440, 140});
  // Parts of a caption row follow the order in which they are added: the word, the amount, then
  // the coin.
  screen.RewardNormalTxt = ui::Text(ui::CaptionRow(plain), "", 58, theme::Blue);
  ui::Icon(ui::CaptionRow(plain), "icons/coin", 66);
  // Both buttons hang under this one node, so they can be shown, hidden or moved together.
  screen.GoupButtonClaim = group;
}

void BuildPackProgress(ResultScreen& screen, ui::Node parent) {
  const ui::Node row = ui::Row(parent, 30).At(0, -690);
  // Builds one card and writes its parts through the references, so the normal and the special
  // pack look the same. The arguments are matched by position: panel, fill, icon, level text,
  // count text.
  const auto track = [&row](Ref<Object>& panel, Ref<Image>& slider, Ref<Image>& icon, Ref<Label>& reachLevel,
                            Ref<Label>& reachCount) {
    const ui::Node card = ui::Image(row, "kit/inset_dark", 460, 150);
    icon = ui::Icon(card, "icons/pack_1", 120).At(anchor::kLeft, 70, 0);
    reachLevel = ui::Text(card, "", 40).Size(300, 50).At(50, 34);
    const ui::Node bar = ui::ProgressBar(card, theme::Purple, 300, 52).At(50, -30);
    slider = ui::FillOf(bar);
    // The bar's node serves as the count's label, while the part that grows is a separate image,
    // fetched with FillOf.
    reachCount = bar;
    panel = card;
  };
  track(screen.CardPackNormalProgression, screen.SliderNormal, screen.IconPackNormal, screen.ReachLevelNormal,
        screen.ReachCountNormal);
  track(screen.CardPackSpecialProgression, screen.SliderSpecial, screen.IconPackSpecial, screen.ReachLevelSpecial,
        screen.ReachCountSpecial);
  // The stars share the spot of the two cards, and both rows start out shown. Which of them the
  // player sees is decided through the Refs kept here.
  const ui::Node stars = ui::Row(parent, 24).At(0, -690);
  // The middle star is larger, and phases a third apart make the three twinkle in turn.
  for (int i = 0; i < 3; ++i) ui::Icon(stars, "icons/star", i == 1 ? 130 : 100).Twinkle(i / 3.f);
  screen.UIEndGame = stars;
}

void BuildPurse(ResultScreen& screen, ui::Node area) {
  const ui::Node purse = ui::CoinPill(area, 340).At(anchor::kTopLeft, 236, -96).Size(340, 88);
  ui::Node(purse.Get<Label>()).Stretch({84, 0, 34, 0});
  auto& coins = purse.Add<CointUI>();
  coins.ItemCount = purse;
  // Depends on CoinPill naming its coin "Icon"; that name has to change in both places.
  coins.CoinIcon = purse.GetObject().Find("Icon");
  // A box without size, placed 44 from the pill's left edge, so the sparkles burst from a single
  // point.
  coins.EffectUpdate = ui::Box(purse, 0, 0)
                           .At(anchor::kLeft, 44, 0)
                           .Add<ParticleEffect>(ParticleStyle{.sprites = {"kit/sparkle"},
                                                              .colors = {theme::Gold.light, theme::kWhite},
                                                              .burst = 10,
                                                              .lifetime = {0.3f, 0.6f},
                                                              .speed = {140, 280},
                                                              .size = {24, 40},
                                                              .growth = 0.3f});
  // The purse's own coin rather than a fixed position, so this target moves along when the purse
  // is moved.
  screen.EndAnimTrans = coins.CoinIcon;
}

}  // namespace

// Builds the screen from back to front, and the layer of coins comes last. The helpers fill in the
// Refs of the parts they make, while texts that depend on the level are left empty here.
void BuildResultScreen(ResultScreen& screen) {
  ui::Backdrop(screen, 0.9f).Tint(theme::kNight);
  ui::Sunburst(screen, 1500).At(0, 380);
  ui::Confetti(screen);
  BuildPurse(screen, ui::ClearArea(screen));
  // In the safe area, which keeps the full height on screens between 9:16 and 2:3, clear of the purse.
  const ui::Node content = ui::SafeArea(screen);
  screen.LevelPassTxt = ui::Ribbon(content, "", theme::Red, 900).At(0, 690);
  BuildChest(screen, content);
  screen.RewardBaseTxt = ui::Text(content, "", 52).Size(800, 70).At(0, 112);
  BuildMultiplierBar(screen, content);
  BuildClaimButtons(screen, content);
  BuildPackProgress(screen, content);
  // Over the multiplier slots, which have canvases of their own.
  const ui::Node coins = ui::Layer(screen).Named("Coins");
  coins.Add<Canvas>(kCoinsSortingOrder);
  for (int i = 0; i < kCoinImages; ++i) {
    // Hidden until used, so a coin costs nothing to look at while the chest and the bar are
    // playing.
    screen.ListCoinAnim.push_back(ui::Icon(coins, "icons/coin", 72).Hidden());
  }
}

// There is no button: the tap area is laid on the whole screen rather than on the clear area, so a
// tap at the very edge closes it too.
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

// Holds alternatives side by side: two reasons in the same place, and a pair of paid buttons
// besides a free one. The Refs let the screen pick among them.
void BuildReviveScreen(ReviveScreen& screen) {
  const ui::Popup popup(screen, {.title = "Keep playing?", .ribbon = theme::Red, .size = {940, 1240}});
  screen.CloseButton = popup.CloseButton(ON_CLICK(screen, OnCloseClicked));

  // Both panels are placed at (0, 250) and would overlap if shown together. The panel is returned
  // so that its caller can keep it as a whole, with icon and text inside.
  const auto reason = [&popup](std::string_view icon, std::string_view text) {
    const ui::Node panel = ui::Box(popup, 800, 520).At(0, 250);
    ui::Shine(panel, 520).Alpha(0.8f);
    ui::Icon(panel, icon, 300).At(0, 60).Bob(8, 2);
    ui::CreamText(panel, text, 54).Size(780, 130).Wrap().At(0, -200);
    return panel;
  };
  // What a revive gives: the slot when one was still locked, and always the sort of the lines.
  screen.LoseOutOfSpace =
      reason("icons/extra_slot", "One more pickup slot, and the cats for your cars step to the front!");
  screen.LoseNoMoreSpace = reason("icons/sort", "The cats for your waiting cars step to the front!");

  // Dark, so that the amount in gold stands out.
  const ui::Node note = ui::Image(popup, "kit/inset_dark", 780, 170).At(0, -130);
  screen.warningNote = note;
  screen.warningMess = ui::Text(note, "", 46).Stretch(Insets::All(20)).Wrap();

  const ui::Node group = ui::Row(popup.Footer(), 30);
  // One handle for the coin and the advert button together, separate from ReviveFreeButton.
  screen.GroupButton = group;
  // The one node is stored twice, as the price text and as the button.
  const ui::Node coins = CoinPriceButton(group, ON_CLICK(screen, OnReviveByCoinClicked), {380, 170});
  screen.reviveCoinPriceTxt = coins;
  screen.buttonCoinInPopup = coins;
  ui::AdvertButton(group, "Free", theme::Blue, ON_CLICK(screen, OnReviveByAdsClicked), {380, 170});

  const ui::Node free = popup.Button("Revive", theme::Green, ON_CLICK(screen, OnReviveFreeClicked)).Pulse();
  screen.ReviveFreeButton = free;
  // A small anchor inside the free button. The hand thus pulses and disappears with the button and
  // can still be switched off alone through Tutorial.
  const ui::Node hint = ui::Box(free, 10, 10).At(170, -40);
  ui::PointingHand(hint);
  screen.Tutorial = hint;
}

// The popup gets no title and the hint no text, because LoseScreen::Show writes both from the
// level's result.
void BuildLoseScreen(LoseScreen& screen) {
  const ui::Popup popup(screen, {.ribbon = theme::Red, .size = {920, 1160}});
  screen.LevelLose = popup.Title();
  popup.CloseButton(ON_CLICK(screen, OnCloseClicked));
  ui::Icon(popup, "mascot/sad", 440).At(0, 215).Sway(2, 3);
  screen.Hint = ui::CreamText(popup, "", 50).Size(760, 130).Wrap().At(0, -75);

  const ui::Node buttons = ui::Column(popup, 30).At(0, -330);
  // The caption promises one more slot, which OnTryAgainByAdsClicked grants with
  // UpdateBonusSlot(1); the two numbers must agree. Show hides this button when the level was lost
  // for a reason other than OutOfSpace.
  const ui::Node retry =
      ui::AdvertButton(buttons, "Retry", theme::Blue, ON_CLICK(screen, OnTryAgainByAdsClicked), {560, 160});
  ui::Text(ui::CaptionRow(retry), "+1", 60, theme::Blue);
  ui::Icon(ui::CaptionRow(retry), "icons/extra_slot", 80);
  screen.RetryByAdsTrans = retry;
  ui::IconButton(buttons, "icons/replay", "Try again", theme::Green, ON_CLICK(screen, OnTryAgainClicked), {560, 170})
      .Pulse();
}
