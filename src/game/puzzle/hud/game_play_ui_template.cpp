/*
 * Builds the play overlay in code and wires its parts together: the HUD canvas, the jet pack's
 * flight points and the tutorial's hand. BuildPlayOverlay creates the root objects, and BuildHud
 * fills the canvas with a centred column that holds a top and a bottom panel, each with its own
 * show and hide clips. The smaller builders create nodes and store references to them in the
 * components that animate them later. Clips address child objects by name, so the names given to
 * nodes and the paths in tracks have to agree.
 */
#include "game/puzzle/hud/game_play_ui_template.h"

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "framework/device/screen_fit.h"
#include "game/art/kit.h"
#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/boosters/booster_controller.h"
#include "game/puzzle/boosters/booster_jet_pack.h"
#include "game/puzzle/boosters/booster_templates.h"
#include "game/puzzle/boosters/booster_ui.h"
#include "game/puzzle/hud/coint_ui.h"
#include "game/puzzle/hud/game_play_ui.h"
#include "game/puzzle/hud/gameplay_announcement.h"
#include "game/puzzle/hud/level_progress.h"
#include "game/puzzle/hud/random_cat_sound.h"
#include "game/puzzle/hud/reward_anims.h"
#include "game/puzzle/lines/line_passenger_ui.h"
#include "game/puzzle/tutorial/game_play_tutorial.h"

using namespace engine;

namespace {

// Below every screen.
constexpr int kHudOrder = 5;

// Keeps its object the play column of the screen, centred on its parent and as tall.
class PlayColumn : public ui::FollowsParentRoom {
 protected:
  void Place(Vec2 room) override {
    const float width = board::PlayColumnWidth(room);
    RectTransform& rect = RectTransform::Of(GetObject());
    // Already the right size, so the rect is left untouched.
    if (rect.Size() == Vec2(width, room.y)) return;
    // Both horizontal anchors sit at 0.5, so the size delta is the width itself; the vertical ones
    // span 0 to 1, so a delta of 0 means the parent's full height.
    rect.SetAnchors({0.5f, 0}, {0.5f, 1}).SetSizeDelta({width, 0});
  }
};

// A panel slides in from beyond its edge, and back out.
ClipPtr SlideClip(std::string name, Vec3 away, bool in) {
  constexpr float kSeconds = 0.35f;
  // With `away` at (0, 420, 0), the clip for sliding in runs from 420 to 0 in 0.35 seconds and the
  // other from 0 to 420. Both use zero as the resting place, so one can follow the other without a
  // jump.
  return MakeClip({.name = std::move(name),
                   .length = kSeconds,
                   .tracks = {{"", Channel::Position,
                               in ? std::vector<Key<Vec3>>{{0, away}, {kSeconds, Vec3(0), Ease::OutBack}}
                                  : std::vector<Key<Vec3>>{{0, Vec3(0)}, {kSeconds, away, Ease::InBack}}}}});
}

void BuildPurse(GamePlay_UI& hud, ui::Node top) {
  const ui::Node purse = ui::CoinPill(top, 300).At(anchor::kTopLeft, 196, -96).Size(300, 88);
  auto& coins = purse.Add<CointUI>();
  ui::Tappable(purse, ON_CLICK(coins, OnCoinBarClicked));
  // The insets keep the number clear of the coin at one end and the plus at the other.
  ui::Node(purse.Get<Label>()).Stretch({84, 0, 64, 0});
  coins.ItemCount = purse;
  coins.CoinIcon = purse.GetObject().Find("Icon");
  coins.PlusIcon = ui::Icon(purse, "icons/plus", 124).At(anchor::kRight, -14, -2);
  // CointUI switches this object together with its tap, so the plus shows only while the purse can
  // open the shop.
  coins.effectButtonCtrl = coins.PlusIcon;
  coins.button = purse;
  coins.EffectUpdate = ui::Box(purse, 0, 0)
                           .At(anchor::kLeft, 44, 0)
                           .Add<ParticleEffect>(ParticleStyle{.sprites = {"kit/sparkle"},
                                                              .colors = {theme::Gold.light, theme::kWhite},
                                                              .burst = 14,
                                                              .lifetime = {0.4f, 0.7f},
                                                              .speed = {160, 320},
                                                              .size = {26, 44},
                                                              .growth = 0.3f});
  ui::RoundButton(top, "icons/gear", theme::Blue, ON_CLICK(hud, OnSettingsClick), 130).At(anchor::kTopRight, -96, -96);
}

void BuildLevelBadge(GamePlay_UI& hud, ui::Node top) {
  constexpr float kWidth = 360;
  const ui::Node badge = ui::Box(top, kWidth, 130).At(anchor::kTop, 20, -110);
  auto& level = badge.Add<GamePlayLevelUI>();
  ui::Ribbon(badge, "", theme::Blue, kWidth).Named("Normal");
  const ui::Node hard = ui::Ribbon(badge, "", theme::Red, kWidth).Named("Hard");
  // On the ribbon's top edge: hanging beneath, it covered the head of the lines.
  const ui::Node tag = ui::Image(hard, "kit/button_purple", 150, 62).At(anchor::kTop, 0, 16);
  ui::Text(tag, "HARD", 36, theme::Purple).At(0, 4);
  // Where the hard-level banner's icon lands: on the tag, which shows only once it has.
  level.hardLevelIconTrans = ui::Box(badge, 0, 0).At(anchor::kTop, 0, 16);
  // One title over both looks.
  const ui::Node title =
      ui::Text(badge, "", kWidth * 0.094f, theme::Blue).Size(kWidth * 0.68f, 52).At(0, kWidth * 0.043f);
  hud.NormalLevelTxt = title;
  hud.NormalLevelGO = badge;
  // Each look sets both ribbons, one to 1 and the other to 0, so playing it gives the right badge
  // whichever look came before. The scale track on the badge itself adds the pop from 0.8 to 1.
  const auto look = [](std::string name, bool isHard) {
    return MakeClip({.name = std::move(name),
                     .length = 0.4f,
                     .tracks = {UniformTrack("Normal", Channel::Active, {{0, float(!isHard)}}),
                                UniformTrack("Hard", Channel::Active, {{0, float(isHard)}}),
                                UniformTrack("", Channel::Scale, {{0, 0.8f}, {0.4f, 1, Ease::OutBack}})}});
  };
  level.normalLevelAnim = look("normal", false);
  level.hardLevelAnim = look("hard", true);
  // GamePlayLevelUI plays its clips by name, so both must be states of this animator.
  level.animator = badge.Add<Animator>().AddState(level.normalLevelAnim).AddState(level.hardLevelAnim);
  // The normal ribbon is what shows until a clip has played.
  hard.Hidden();
  hud.gamePlayLevelUI = level;
}

// A small chest beside the settings, whose bar fills as the cats leave.
void BuildChestBar(ui::Node top) {
  const ui::Node corner = ui::Box(top, 200, 150).At(anchor::kTopRight, -260, -100);
  const ui::Node bar = ui::ProgressBar(corner, theme::Green, 190, 52).At(0, -40);
  // The bar's node supplies both the slider and the percent text that the component updates.
  auto& chest = bar.Add<ChestProgressUI>();
  chest.ChestSlider = bar;
  chest.Percent = bar;
  ui::Icon(corner, "icons/chest_gold", 110).At(0, 26).Sway(4, 2.4f).Behind();
}

void BuildAnnouncement(ui::Node area) {
  const ui::Node line = ui::Box(area, 900, 140).At(anchor::kTop, 0, -470);
  auto& announcement = line.Add<GameplayAnnouncement>();
  announcement.Mess = ui::Text(line, "", 76, theme::Orange).Size(900, 120);
  // The line fades in by 0.15 seconds, holds until 1.4 and is gone at 1.8. It therefore ends
  // unseen, with no step needed to hide it.
  announcement.AnnounApear =
      MakeClip({.name = "appear",
                .length = 1.8f,
                .tracks = {UniformTrack("", Channel::Scale, {{0, 0.4f}, {0.25f, 1, Ease::OutBack}}),
                           UniformTrack("", Channel::Alpha, {{0, 0}, {0.15f, 1}, {1.4f, 1}, {1.8f, 0}}),
                           {"", Channel::Position, {{0, Vec3(0)}, {1.8f, {0, 60, 0}}}}}});
  announcement.Anim = line.Add<Animator>().AddState(announcement.AnnounApear);
  // Unseen until there is something to say.
  auto& fade = line.Add<CanvasGroup>();
  fade.alpha = 0;
  // The line stays active over the board while it is transparent, so it has to let touches
  // through.
  fade.blocksTouches = false;
}

void BuildRewardFlights(ui::Node screen, const BoosterController& bar) {
  auto& coins = ui::Layer(screen).Named("CoinFlight").Add<CoinUIAnim>();
  coins.coinTemplate = [](Object& coin) { ui::Icon(coin, "icons/coin", 96); };

  const ui::Node root = ui::Box(screen, 0, 0).Named("BoosterFlight");
  auto& boosters = root.Add<BoosterUIAnim>();
  boosters.Root = root;
  boosters.Icon = ui::Icon(root, {}, 180).Hidden();
  // Needs the booster bar to be built already, since the flights take their targets from its
  // buttons.
  for (const Ref<BoosterUI>& button : bar.boosters) {
    // A reference to the chosen field, so that the assignment below fills it in the component; a
    // booster that is neither SORT nor SHUFFLE fills the jet pack's.
    Ref<Object>& target = button->booster == ItemID::SORT      ? boosters.SortOriginPos
                          : button->booster == ItemID::SHUFFLE ? boosters.ShuffleOriginPos
                                                               : boosters.JetpackOriginPos;
    target = button->GetObject();
  }
  boosters.UpdateEffect = ui::Sparkles(root, 260).Hidden();
}

// The level's coins, in a piggy bank on the corner of the booster tray: each band of the count shows its own heap of
// coins on the piggy's back, and every change drops a coin into its slot.
void BuildPiggy(ui::Node dock) {
  struct Band {
    const char* name;
    int min, max;
    std::vector<Vec2> coins;
  };
  // The ranges join without overlapping: 40 ends the first and 41 starts the second. The names
  // serve three times, as heap objects, as track paths and as the first part of the clip names.
  const std::vector<Band> bands = {{"Few", 0, 40, {{0, 0}}},
                                   {"Some", 41, 120, {{-26, 0}, {26, 0}, {0, 30}}},
                                   {"Full", 121, 250, {{-44, 0}, {0, 0}, {44, 0}, {-22, 30}, {22, 30}, {0, 60}}}};
  const ui::Node corner = ui::Box(dock, 230, 220).At(-400, 405).Named("Piggy");
  auto& piggy = corner.Add<PiggyUIAnim>();
  for (const Band& band : bands) {
    // All heaps start hidden; the first clip to play reveals the one for its band.
    const ui::Node heap = ui::Box(corner, 0, 0).At(-8, 64).Named(band.name).Hidden();
    for (const Vec2& at : band.coins) ui::Icon(heap, "icons/coin", 62).At(at.x, at.y);
  }
  ui::Icon(corner, "icons/piggy", 210).At(0, -20).Named("Body");
  ui::Icon(corner, "icons/coin", 60).At(-8, 150).Named("Drop").Hidden();
  auto& animator = corner.Add<Animator>();
  // `entering` picks between the two clips of a band: the first for when the count moves into it,
  // the second for a change within it.
  const auto clip = [&](const Band& shown, bool entering) {
    std::vector<Track> tracks;
    // Bands are told apart by address, so `shown` must refer to an element of `bands` itself; a
    // copy would match none and every heap would be switched off.
    for (const Band& band : bands)
      tracks.push_back(UniformTrack(band.name, Channel::Active, {{0, float(&band == &shown)}}));
    // A new band's heap springs up; within a band the piggy only hops as the coin lands.
    if (entering) tracks.push_back(UniformTrack(shown.name, Channel::Scale, {{0, 0}, {0.45f, 1, Ease::OutBack}}));
    // The coin vanishes at 0.3 seconds, just as the track below brings it to the end of its fall.
    tracks.push_back(UniformTrack("Drop", Channel::Active, {{0, 1}, {0.3f, 0}}));
    tracks.push_back({"Drop", Channel::Position, {{0, Vec3(0)}, {0.3f, {0, -110, 0}, Ease::InQuad}}});
    const float hop = entering ? 1.22f : 1.1f;
    // The body holds still until the coin lands at 0.3 seconds, peaks at 0.42 and settles by 0.7,
    // the clip's end.
    tracks.push_back(UniformTrack("Body", Channel::Scale, {{0, 1}, {0.3f, 1}, {0.42f, hop}, {0.7f, 1, Ease::OutBack}}));
    // Gives names such as Few_1 and Few_2, which keeps the six states of the one animator
    // distinct.
    return MakeClip({.name = fmt::format("{}_{}", shown.name, entering ? 1 : 2), .length = 0.7f, .tracks = tracks});
  };
  for (const Band& band : bands) {
    PiggyUIAnim::CoinLevelDefine define{.name = band.name,
                                        .MinCoin = band.min,
                                        .MaxCoin = band.max,
                                        .coinLevelAnim_1 = clip(band, true),
                                        .coinLevelAnim_2 = clip(band, false)};
    // Must come before the move below, which empties `define` of its clips.
    animator.AddState(define.coinLevelAnim_1).AddState(define.coinLevelAnim_2);
    piggy.coinLevelDefines.push_back(std::move(define));
  }
  piggy.CoinApearAnimator = animator;
}

GamePlay_UI& BuildHud(Object& canvas) {
  auto& hud = canvas.Add<GamePlay_UI>();
  hud.myCanvas = canvas.Get<Canvas>();
  const ui::Node column = ui::Layer(canvas).Named("Column");
  column.Add<PlayColumn>().Fit();
  const ui::Node area = ui::ClearArea(column);

  const ui::Node top = ui::Layer(area).Named("Top");
  BuildPurse(hud, top);
  BuildLevelBadge(hud, top);
  BuildChestBar(top);
  const ui::Node bottom = ui::Layer(area).Named("Bottom");
  // The tray and its piggy grow together on wide screens, from the tray's bottom edge.
  const ui::Node dock = ui::Box(bottom, 0, 0).At(anchor::kBottom, 0, 25).Named("Dock");
  // The helper measures itself against the play column rather than the dock, which has no size of
  // its own.
  dock.Add<UIFitResolutionHelper>().rootRect = RectTransform::Of(column.GetObject());
  const ui::Node tray(BuildBoosterBar(dock));
  tray.At(0, 165);
  BuildPiggy(dock);
  // The top panel leaves upwards by 420 and the bottom one downwards by 560. Both join
  // listUIAnimControls, through which ShowUI and HideUI move them together.
  for (const auto& [panel, away] : {std::pair{top, Vec3(0, 420, 0)}, std::pair{bottom, Vec3(0, -560, 0)}}) {
    auto& group = panel.Add<UIAnimControl>();
    group.ShowAnim = SlideClip("show", away, /*in=*/true);
    group.HideAnim = SlideClip("hide", away, /*in=*/false);
    group.AddAnimator(panel.Add<Animator>());
    hud.listUIAnimControls.emplace_back(group);
  }

  // The announcement hangs on the area and the flights on the canvas, outside both sliding panels,
  // so hiding the HUD doesn't carry them away.
  BuildAnnouncement(area);
  BuildRewardFlights(canvas, tray.Get<BoosterController>());
  canvas.AddChild("Progress").Add<FireEventLevelPass85Percent>();
  canvas.AddChild("CatSounds").Add<RandomCatSound>();
  canvas.AddChild("CarCoins").Add<EffectCoinCar>();
  return hud;
}

GamePlayTutorial& BuildTutorial(World& world) {
  Object& tutorial = world.Create("GamePlayTutorial");
  auto& teacher = tutorial.Add<GamePlayTutorial>();
  Object& hand = tutorial.AddChild("Hand");
  // One canvas unit becomes 0.012 world units, so a drawing 100 units wide measures 1.2 in the
  // world.
  hand.SetLocalScale(0.012f);
  hand.Add<WorldCanvas>(1);
  ui::PointingHand(hand);
  teacher.Hand = hand;
  return teacher;
}

BoosterJetPack& BuildJetPackFlow(World& world) {
  Object& flow = world.Create("BoosterJetPack");
  // The flow stands at the board's origin, and the two flight points are its children.
  flow.SetPosition(board::kOrigin);
  auto& jetpack = flow.Add<BoosterJetPack>();
  // In from beyond the left of the lot, and away over the top right.
  jetpack.SpawnJetTrans = flow.AddChild("Spawn", {-22, 10, 4});
  jetpack.EndJetTrans = flow.AddChild("End", {26, 14, 30});
  return jetpack;
}

}  // namespace

PlayOverlay BuildPlayOverlay(World& world) {
  Object& canvas = world.Create("GamePlay_UI");
  // Added before BuildHud runs, which fetches this component to fill myCanvas.
  canvas.Add<Canvas>(kHudOrder);
  canvas.Add<CanvasHelper>();
  // The jet pack's flow and the tutorial are objects of the world in their own right, not children
  // of the HUD canvas.
  return {BuildHud(canvas), BuildJetPackFlow(world), BuildTutorial(world)};
}
