/*
 * Builds the node trees of the card screens and hands their parts to the fields that the screens
 * read and write. Each Build function lays out one screen, binds taps to its methods and leaves
 * most texts and pictures as placeholders until the screen shows real data. CardLook draws the
 * framed card for album cells, the detail view and the unpack slots alike. Animation tracks find
 * their targets by a path of node names below the animator, so a name given with Named must match
 * the path in its clip. Clip and parameter names are likewise shared with the screens that trigger
 * them.
 */
#include "game/cards/card_templates.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/screens/effects/button_effects.h"
#include "game/art/kit.h"
#include "game/cards/card_pack_by_level.h"
#include "game/cards/card_screens.h"
#include "game/cards/card_views.h"

using namespace engine;

namespace {

// The unscaled size of a card. Positions inside CardLook are given for it, and callers scale the
// whole: 0.92 makes a card of 276 by 368.
constexpr Vec2 kCard{300, 400};
// The text box inside the name plate of a card's frame and of the stand-in, clear of the plate's border.
constexpr Vec2 kNameBox{224, 44};
// Measured from the card's centre: a name box 44 high then spans -185 to -141, above the card's
// lower edge at -200.
constexpr float kNameY = -163;
constexpr int kStars = 5;
// Sets both the number of slots and the largest unpack clip, so the two can't drift apart.
constexpr int kUnpackSlots = 6;

const std::vector<std::string> kFrames = {"cards/frame_wood",   "cards/frame_stone", "cards/frame_bronze",
                                          "cards/frame_silver", "cards/frame_gold",  "cards/frame_platinum"};

ClipPtr MakeCardClip(std::string name, float length, std::vector<Track> tracks, std::vector<ClipEvent> events = {}) {
  return MakeClip(
      {.name = std::move(name), .length = length, .tracks = std::move(tracks), .events = std::move(events)});
}

// The stars of a card: empty ones, and gold ones that "{n}StarAppear" lights up to n, one after another.
void StarRow(CardBase& card, ui::Node parent, float size) {
  // Five stars of size 40 with a gap of 2 ask for 5 * 42 = 210, which fits the box of 250 that
  // CardLook provides.
  const ui::Node row = ui::Row(parent, 2).Size(kStars * (size + 2), size).Named("Stars");
  for (int i = 0; i < kStars; ++i) {
    const ui::Node slot = ui::Box(row, size, size).Named(fmt::format("{}", i));
    ui::Icon(slot, "icons/star_empty", size);
    // The gold star lies over the empty one and starts hidden, so a card without stars needs no
    // clip.
    ui::Icon(slot, "icons/star", size).Named("On").Hidden();
  }
  // The animator sits on the row itself, so its track paths begin at the slot number, as in
  // "0/On".
  auto& stars = row.Add<Animator>();
  for (int lit = 1; lit <= kStars; ++lit) {
    std::vector<Track> tracks;
    for (int i = 0; i < lit; ++i) {
      const std::string star = fmt::format("{}/On", i);
      // Each star starts 0.08 seconds after the one before. With three lit they start at 0, 0.08
      // and 0.16; the last is full size at 0.36 and the clip ends at 0.44.
      const float at = 0.08f * float(i);
      tracks.push_back(UniformTrack(star, Channel::Active, {{0, 0}, {at, 1, Ease::Linear}}));
      // Held at 0 until the star's turn, then grown with a slight overshoot.
      tracks.push_back(UniformTrack(star, Channel::Scale, {{0, 0}, {at, 0}, {at + 0.2f, 1, Ease::OutBack}}));
    }
    stars.AddState(MakeCardClip(fmt::format("{}StarAppear", lit), 0.08f * float(lit) + 0.2f, std::move(tracks)));
  }
  card.starAnim = stars;
}

// The look of a card in its frame, built on `parent` and wired to `card`.
void CardLook(CardBase& card, ui::Node parent, float scale, bool stars) {
  // The scale applies to this node as a whole, so everything below is placed in the unscaled 300
  // by 400 space.
  const ui::Node art = ui::Box(parent, kCard.x, kCard.y).Scale(scale);
  // Added before the frame, so that the frame is drawn over the picture's edges.
  card.cardAvatar_img = ui::Image(art, "cards/spring_1", 256, 300).At(0, 32);
  card.cardFrame_img = ui::Image(art, kFrames[0], kCard.x, kCard.y);
  card.cardFrames = kFrames;
  card.cardName_txt = ui::Text(art, "", 34).Size(kNameBox.x, kNameBox.y).At(0, kNameY);
  // The card is told whether it has a star row; without one no animator is created and starAnim
  // stays unset.
  card.showCardStars = stars;
  if (stars) StarRow(card, ui::Box(art, 250, 44).At(0, -116), 40);
}

}  // namespace

CardBase& CardView(ui::Node parent, float scale, bool stars) {
  // The outer box takes the scaled size, which is what a layout around it measures, while CardLook
  // scales the drawing inside. Both need the same factor: 1.6 gives a box of 480 by 640.
  const ui::Node root = ui::Box(parent, kCard.x * scale, kCard.y * scale);
  auto& card = root.Add<CardBase>();
  CardLook(card, root, scale, stars);
  return card;
}

namespace {

// A cell of an album page: the grey stand-in of a card not owned, and the card itself once it is.
CardBase& AlbumCell(ui::Node parent) {
  const ui::Node cell = ui::Box(parent, kCard.x * 0.92f, kCard.y * 0.92f);
  const ui::Node none = ui::Image(cell, "cards/locked", kCard.x * 0.92f, kCard.y * 0.92f);
  const ui::Node name =
      ui::CreamText(cell, "", 30).Size(kNameBox.x * 0.92f, kNameBox.y * 0.92f).At(0, kNameY * 0.92f).Hidden();
  CardBase& card = CardView(cell, 0.92f, /*stars=*/true);
  card.cardBaseNone_img = none;
  card.cardBaseName_txt = name;
  ui::Tappable(ui::Node(card.GetObject()), ON_CLICK(card, OnClicked));
  return card;
}

// The opening: the cover shakes and tears in two, then the cards pop out one by one.
ClipPtr UnpackClip(int count) {
  // The cover grows until 0.3 and shakes until 0.5, its halves fly apart from 0.55 to 1.0, and it
  // is switched off just after that, when the first card begins to pop. All paths start at the
  // stage node, which carries the animator.
  std::vector<Track> tracks = {
      {"Cover",
       Channel::Rotation,
       {{0, Vec3(0)}, {0.12f, Vec3(0, 0, 6)}, {0.24f, Vec3(0, 0, -6)}, {0.36f, Vec3(0, 0, 5)}, {0.5f, Vec3(0)}}},
      UniformTrack("Cover", Channel::Scale, {{0, 0.3f}, {0.3f, 1.05f, Ease::OutBack}, {0.5f, 1}}),
      {"Cover/Left", Channel::Position, {{0, Vec3(0)}, {0.55f, Vec3(0)}, {1.0f, Vec3(-520, -160, 0), Ease::InQuad}}},
      {"Cover/Left", Channel::Rotation, {{0, Vec3(0)}, {0.55f, Vec3(0)}, {1.0f, Vec3(0, 0, 28), Ease::InQuad}}},
      {"Cover/Right", Channel::Position, {{0, Vec3(0)}, {0.55f, Vec3(0)}, {1.0f, Vec3(520, -160, 0), Ease::InQuad}}},
      {"Cover/Right", Channel::Rotation, {{0, Vec3(0)}, {0.55f, Vec3(0)}, {1.0f, Vec3(0, 0, -28), Ease::InQuad}}},
      UniformTrack("Cover", Channel::Active, {{0, 1}, {1.0f, 1, Ease::Linear}, {1.01f, 0, Ease::Linear}}),
      UniformTrack("Burst", Channel::Scale, {{0, 0}, {0.6f, 0}, {1.1f, 1, Ease::OutBack}}),
  };
  // Timed with the moment the two halves begin to part.
  std::vector<ClipEvent> events = {{0.55f, "PlayPaperDrag"}};
  for (int i = 0; i < count; ++i) {
    // Must match the names given in BuildCardCollectionUnpackScreen: the box "Slots", the slot's
    // number and its "Pop".
    const std::string pop = fmt::format("Slots/{}/Pop", i);
    const float at = 1.0f + 0.22f * float(i);
    tracks.push_back(UniformTrack(pop, Channel::Scale, {{0, 0}, {at, 0}, {at + 0.3f, 1, Ease::OutBack}}));
    events.push_back({at, "PlayTwinkleTwang"});
  }
  // Leaves a short rest after the last pop. For three cards the pops start at 1.0, 1.22 and 1.44,
  // the last ends at 1.74 and the clip at 1.96; for none the clip lasts 1.3, long enough for the
  // burst, which ends at 1.1.
  const float end = 1.0f + 0.22f * float(count) + 0.3f;
  events.push_back({end, "PlayGameBonus"});
  return MakeCardClip(fmt::format("Unpack{}", count), end, std::move(tracks), std::move(events));
}

// Where slot `index` of `count` stands: two rows at most, each centred.
Vec3 SlotPlace(int index, int count) {
  // Also keeps perRow from being 0, which the divisions below couldn't take.
  if (count <= 0) return Vec3(0);
  // Up to three cards share one row; more are split with the larger half on top. Five give rows of
  // three and two: the upper at x -330, 0 and 330, the lower at -165 and 165. The index must be
  // below count.
  const int perRow = count <= 3 ? count : (count + 1) / 2;
  const int row = index / perRow;
  const int inRow = row == 0 ? std::min(count, perRow) : count - perRow;
  const int column = index % perRow;
  const float x = (float(column) - float(inRow - 1) / 2) * 330;
  // A single row stands at 80, near the middle of the stage; two rows stand above and below it.
  const float y = count <= perRow ? 80 : (row == 0 ? 320 : -140);
  return {x, y, 0};
}

}  // namespace

void BuildCardCollectionUnpackScreen(CardCollectionUnpackScreen& screen) {
  ui::Backdrop(screen, 0.9f);
  const ui::Node stage = ui::Box(screen, 1080, 1600);
  // Built before the cover and the slots, so the rays lie behind both.
  const ui::Node burst = ui::Box(stage, 10, 10).Named("Burst");
  ui::Sunburst(burst, 1500).At(0, 100);
  ui::Sparkles(burst, 1000).At(0, 100);

  const ui::Node cover = ui::Box(stage, 520, 680).Named("Cover").At(0, 80);
  // Tier 1 is a placeholder here; the list filled below holds the pictures for each of the five
  // tiers.
  screen.CardCover_L = ui::Image(cover, "cards/pack_1_left", 520, 680).Named("Left");
  screen.CardCover_R = ui::Image(cover, "cards/pack_1_right", 520, 680).Named("Right");
  for (int tier = 1; tier <= 5; ++tier) {
    screen.cardCoverDefines.push_back(
        {CardPackTier(tier), fmt::format("cards/pack_{}_left", tier), fmt::format("cards/pack_{}_right", tier)});
  }

  const ui::Node slots = ui::Box(stage, 10, 10).Named("Slots");
  for (int i = 0; i < kUnpackSlots; ++i) {
    const ui::Node slot = ui::Box(slots, kCard.x, kCard.y).Named(fmt::format("{}", i));
    // UnpackClip scales this inner node, not the slot. The badge, the tag and the shine hang on
    // the slot beside it, so the fade of "Pop" in the "Duplicated" clip leaves them at full
    // strength.
    const ui::Node pop = ui::Box(slot, kCard.x, kCard.y).Named("Pop");
    ui::Image(pop, "kit/glow", 460, 560).Tint(theme::Gold.light).Alpha(0.55f);
    // The component sits on the slot while its look is built inside "Pop", so the card's object
    // stays still as its picture pops.
    auto& card = slot.Add<CardBase>();
    CardLook(card, pop, 1, /*stars=*/false);
    const ui::Node badge = ui::Box(slot, 10, 10).Named("Badge").Hidden();
    ui::Icon(badge, "cards/proxy", 130).At(0, 40);
    auto& widget = slot.Add<CardDuplicatedUnpacked>();
    widget.proxyCard_txt = ui::Text(badge, "x1", 56).Size(160, 70).At(0, -40);
    ui::Text(slot, "Duplicate!", 44, theme::Orange).Named("Tag").Size(280, 60).At(0, 230).Hidden();
    const ui::Node shine = ui::Box(slot, 10, 10).Named("Shine").Hidden();
    ui::Shine(shine, 520);
    ui::Text(shine, "New!", 56, theme::Green).Size(200, 70).At(0, 230);
    auto& anim = slot.Add<Animator>();
    // For a card the player already had: the badge and the tag appear and the card dims to 0.55.
    // This animator is on the slot, so the paths carry no slot number.
    anim.AddState(
        MakeCardClip("Duplicated", 0.6f,
                     {UniformTrack("Badge", Channel::Active, {{0, 1}}),
                      UniformTrack("Badge", Channel::Scale, {{0, 0}, {0.35f, 1.15f, Ease::OutBack}, {0.6f, 1}}),
                      UniformTrack("Tag", Channel::Active, {{0, 1}}),
                      UniformTrack("Pop", Channel::Alpha, {{0, 1}, {0.4f, 0.55f}})}));
    // For a new card: the shine and its "New!" text, hidden until then, grow in behind no fade.
    anim.AddState(
        MakeCardClip("Claimed", 0.5f,
                     {UniformTrack("Shine", Channel::Active, {{0, 1}}),
                      UniformTrack("Shine", Channel::Scale, {{0, 0.4f}, {0.3f, 1.1f, Ease::OutBack}, {0.5f, 1}})}));
    widget.anim = anim;
    screen.cards.push_back(card);
  }
  // Given as a function because the places depend on how many cards the opened pack holds, which
  // isn't known while building.
  screen.slotPlace = SlotPlace;

  auto& animator = stage.Add<Animator>();
  // Packs hold two cards or more; an empty opening still plays, so that the screen never stands still.
  for (int count = 0; count <= kUnpackSlots; ++count) animator.AddState(UnpackClip(count));
  // Placed on the node of the animator whose clips carry the sound events.
  stage.Add<CardUnpackAnimationSound>();
  screen.unpackAnimator = animator;

  const ui::Node area = ui::SafeArea(screen);
  const ui::Node title = ui::Ribbon(area, "New cards!", theme::Purple, 820).At(anchor::kTop, 0, -140);
  ui::Node(title.Get<Label>()).Add<WooblyText>().jumpHeight = 8;
  // Between the ribbon and the cards, so that a spare card flies to it over nothing.
  const ui::Node counter = ui::Pill(area, "cards/proxy", "X0", 300).At(anchor::kTop, 0, -330);
  screen.proxyCard_txt = counter;
  // A small target 40 in from the pill's left edge, used as the end of a spare card's flight.
  screen.flyEndPosition = ui::Box(counter, 10, 10).At(anchor::kLeft, 40, 0);
  const ui::Node hint = ui::Text(area, "Tap to claim", 64).At(anchor::kBottom, 0, 260).Hidden();
  hint.Add<WooblyText>();
  screen.tapToClaim_txt = hint;
  // Added last, so it lies over the whole screen and a tap anywhere counts.
  screen.fadeButton = ui::TapArea(screen, ON_CLICK(screen, OnTap));
}

void BuildOpenPackEndGameByLevel(OpenPackEndGameByLevel& screen) {
  const ui::Popup popup(screen, {.title = "Level reward", .ribbon = theme::Purple, .size = {920, 980}, .cat = true});
  ui::Sunburst(popup, 700).At(0, 150).Alpha(0.5f);
  const ui::Node column = ui::Column(popup, 40).At(0, -60);
  // Builds one progress panel and fills the five references it is given, so the normal and the
  // special pack share a layout and differ in title and fields. The level and count texts stay for
  // the screen to set.
  const auto track = [&column](Ref<Object>& panel, Ref<Image>& slider, Ref<Image>& icon, Ref<Label>& reachLevel,
                               Ref<Label>& reachCount, std::string_view title) {
    const ui::Node card = ui::Image(column, "kit/inset", 760, 260);
    ui::Text(card, title, 36, theme::Purple).Size(320, 44).At(110, 84);
    icon = ui::Icon(card, "icons/pack_1", 190).At(anchor::kLeft, 120, 0).Bob(6);
    reachLevel = ui::CreamText(card, "", 46).Size(460, 60).At(110, 22);
    const ui::Node bar = ui::ProgressBar(card, theme::Green, 460, 64).At(110, -58);
    // The bar yields two parts: its fill goes to the slider here, and its label to reachCount by
    // the plain assignment below.
    slider = ui::FillOf(bar);
    reachCount = bar;
    panel = card;
  };
  track(screen.CardPackNormal, screen.SliderNormal, screen.IconPackNormal, screen.ReachLevelNormal,
        screen.ReachCountNormal, "Card pack");
  track(screen.CardPackSpecial, screen.SliderSpecial, screen.IconPackSpecial, screen.ReachLevelSpecial,
        screen.ReachCountSpecial, "Special pack");
}

void BuildCardConceptGalleryScreen(CardConceptGalleryScreen& screen) {
  const ui::Page page(screen, {.title = "Cat Album", .ribbon = theme::Purple, .ground = theme::Blue});
  page.CloseButton(ON_CLICK(screen, OnCloseClicked));
  const ui::Node body = ui::Box(page, 900, 1380);
  screen.totalProxyCard_txt = ui::Pill(body, "cards/proxy", "X0", 240).At(anchor::kTopLeft, 130, -40);
  const ui::Node bar = ui::ProgressBar(body, theme::Green, 520, 70).At(anchor::kTop, 60, -40);
  screen.cardsBar = ui::FillOf(bar);
  screen.cardsProcess_txt = bar;
  const ui::Node chest = ui::Box(body, 150, 150).At(anchor::kTopRight, -70, -40);
  // Starts hidden and is switched by the chest's clips, which look for it as "Glow" below the
  // chest.
  ui::Image(chest, "kit/glow", 240, 240).Tint(theme::Gold.light).Alpha(0.8f).Named("Glow").Hidden();
  ui::Icon(chest, "icons/chest_gallery", 150).Named("Chest");
  ui::Tappable(chest, ON_CLICK(screen, OnChestClicked));
  screen.rewardChessEffect = chest.Add<EffectButtonCtrl>();
  auto& chestAnim = chest.Add<Animator>();
  chestAnim.AddState(MakeCardClip("Ready", 0.8f,
                                  {UniformTrack("Glow", Channel::Active, {{0, 1}}),
                                   {"Chest",
                                    Channel::Rotation,
                                    {{0, Vec3(0)}, {0.2f, Vec3(0, 0, 8)}, {0.4f, Vec3(0, 0, -8)}, {0.6f, Vec3(0)}}}}),
                     "Ready");
  // Switches the glow off again, since "Ready" leaves it on.
  chestAnim.AddState(MakeCardClip("Idle", 0.1f, {UniformTrack("Glow", Channel::Active, {{0, 0}})}));
  // CardConceptGalleryScreen::Init sets this parameter as a bool; the rules compare it as 1 and 0.
  chestAnim.When("CanClaim", 1, "Ready").When("CanClaim", 0, "Idle");
  screen.rewardChess_anim = chestAnim;

  // Added after the chest became tappable, so this small button in its corner takes its own taps
  // and opens the explanation instead of the claim.
  ui::RoundButton(chest, "icons/question", theme::Blue, ON_CLICK(screen, Reward), 70).At(anchor::kBottomLeft, 0, 0);
  // Two columns of 430 with a gap of 24 take 884 of the body's 900.
  const ui::Node grid = ui::Grid(body, 2, {430, 300}, {24, 24}).At(0, -80);
  screen.contentPanel = grid;
  for (int i = 0; i < CardCollectionSO::kConcepts; ++i) {
    const ui::Node tile = ui::Image(grid, "kit/card", 430, 300);
    auto& base = tile.Add<CardConceptBase>();
    // The title keeps a margin of 26 inside the frame, above the picture.
    base.conceptImg = ui::Image(tile, "cards/album_spring", 340, 160).At(0, -2);
    base.conceptName = ui::Text(tile, "", 38).Size(350, 40).At(0, 104);
    const ui::Node progress = ui::Box(tile, 380, 60).At(0, -104);
    const ui::Node tileBar = ui::ProgressBar(progress, theme::Blue, 360, 52);
    base.conceptBar = ui::FillOf(tileBar);
    base.conceptPoint = tileBar;
    base.conceptProcess = progress;
    // Stands in the same place as the progress box; CheckForCompleted shows one of the two.
    const ui::Node done = ui::Box(tile, 380, 60).At(0, -104);
    ui::Image(done, "kit/pill", 300, 60).Tint(theme::Green.base);
    ui::Text(done, "Complete!", 40, theme::Green).Size(280, 50);
    ui::Icon(done, "icons/tick", 70).At(anchor::kRight, -10, 0);
    base.conceptCompleted = done;
    // Bound to the tile, not to the screen, because the tile knows which album it stands for.
    ui::Tappable(tile, ON_CLICK(base, ShowConceptContent));
    // The order matters: the gallery's Init pairs tile i with album i.
    screen.cardConceptBases.push_back(base);
  }
}

void BuildCardConceptScreen(CardConceptScreen& screen) {
  const ui::Page page(screen, {.title = "Cat Album", .ribbon = theme::Purple, .ground = theme::Blue});
  page.CloseButton(ON_CLICK(screen, OnCloseClicked));
  const ui::Node body = ui::Box(page, 900, 1380);
  screen.conceptName_txt = ui::Text(body, "", 56, theme::Purple).Size(640, 70).At(anchor::kTop, -40, -30);
  screen.currentPage_txt = ui::CreamText(body, "1/8", 40).Size(120, 50).At(anchor::kTopRight, -60, -30);

  // The pages stand side by side a screen apart; the strip slides to show one, which a wide screen shows alone.
  const ui::Node window = ui::Layer(body).Named("Pages");
  // Cuts off the neighbouring pages, which lie side by side on the same strip.
  window.Add<RectMask>();
  // A small carrier for the pages. LoadPage and the page turn move this one node and all pages go
  // with it, so it is kept out of automatic arrangement.
  const ui::Node strip = ui::Box(window, 10, 10).At(0, 40).Unarranged();
  screen.contentPanel = strip;
  // Must equal the page spacing in the loop below. With another value a turn would stop beside the
  // page, and the error would grow with each album.
  screen.pageWidth = 1080;
  for (int p = 0; p < CardCollectionSO::kConcepts; ++p) {
    const ui::Node holder = ui::Box(strip, 900, 1180).At(1080 * float(p), 0);
    // Three columns take 3 * 276 + 2 * 24 = 876 of the holder's 900, and three rows 3 * 368 + 2 *
    // 22 = 1148 of its 1180.
    const ui::Node grid = ui::Grid(holder, 3, {kCard.x * 0.92f, kCard.y * 0.92f}, {24, 22});
    auto& cardPage = holder.Add<CardPage>();
    // Cells are added in the order of the album's card list, since ShowCards fills slot i from
    // card i.
    for (int c = 0; c < CardCollectionSO::kCardsPerConcept; ++c) cardPage.cards.push_back(AlbumCell(grid));
    screen.cardPages.push_back(cardPage);
  }
  screen.scrollRect = body;

  ui::RoundButton(body, "icons/back", theme::Orange, ON_CLICK(screen, OnPreviousClicked), 120)
      .At(anchor::kLeft, -20, 40);
  const ui::Node next = ui::RoundButton(body, "icons/back", theme::Orange, ON_CLICK(screen, OnNextClicked), 120)
                            .At(anchor::kRight, 20, 40);
  // The same back arrow serves both sides; a scale of -1 turns this one round to point right.
  next.Scale(-1);

  const ui::Node footer = ui::Box(body, 900, 130).At(anchor::kBottom, 0, 60);
  const ui::Node progress = ui::Box(footer, 640, 80).At(-110, 0);
  const ui::Node bar = ui::ProgressBar(progress, theme::Green, 620, 70);
  screen.cardsBar = ui::FillOf(bar);
  screen.cardsProcess_txt = bar;
  screen.conceptProcess = progress;
  // Shares its place with the progress box; CheckReward shows this one once the album is claimed.
  const ui::Node done = ui::Box(footer, 640, 80).At(-110, 0);
  ui::Image(done, "kit/pill", 560, 74).Tint(theme::Green.base);
  ui::Text(done, "Album complete!", 44, theme::Green).Size(520, 60);
  screen.conceptCompleted = done;
  const ui::Node chest = ui::Box(footer, 200, 150).At(anchor::kRight, -100, 10);
  ui::Icon(chest, "icons/chest_album_spring", 140).At(0, 10);
  screen.rewardChess_anim = chest.Add<Animator>();
  // This order is what the preview numbers in kAlbumRewards refer to: 0 is the coin and 2 is the
  // sort icon, which page 1 shows. All start hidden until UpdateUIDisplay picks one.
  for (std::string_view icon : {"icons/coin", "icons/jetpack", "icons/sort", "icons/shuffle"}) {
    const ui::Node preview = ui::Box(chest, 200, 150).Hidden();
    ui::Icon(preview, icon, 70).At(-40, -50);
    auto& reward = preview.Add<ConceptReward>();
    reward.rewardValue_txt = ui::Text(preview, "", 40).Size(120, 50).At(40, -50);
    screen.conceptRewards.push_back(reward);
  }
}

void BuildCardDetailScreen(CardDetailScreen& screen) {
  const ui::Popup popup(screen, {.title = "Cat Card", .ribbon = theme::Purple, .size = {920, 1380}});
  popup.CloseButton(ON_CLICK(screen, OnCloseClicked));
  const ui::Node content = ui::Box(popup, 900, 1240);
  auto& shake = content.Add<Animator>();
  // FlyOneCard triggers this by name at each landing. It lasts 0.16 seconds, about as long as one
  // flight, so ten landings keep the card shaking almost without a pause.
  shake.AddState(MakeCardClip(
      "Shacking", 0.16f,
      {{"Card", Channel::Rotation, {{0, Vec3(0)}, {0.05f, Vec3(0, 0, 3)}, {0.1f, Vec3(0, 0, -3)}, {0.16f, Vec3(0)}}},
       UniformTrack("Card", Channel::Scale, {{0, 1}, {0.08f, 1.04f}, {0.16f, 1}})}));
  screen.contentAnimator = shake;
  // The name is the target of the "Shacking" clip, and the glow sits inside so that it moves with
  // the card.
  const ui::Node holder = ui::Box(content, kCard.x * 1.6f, kCard.y * 1.6f).Named("Card").At(0, 210);
  ui::Image(holder, "kit/glow", 760, 900).Tint(theme::Gold.light).Alpha(0.5f);
  CardBase& card = CardView(holder, 1.6f, /*stars=*/true);
  screen.card = card;
  // At the middle of the card, so the fake cards land around its centre.
  screen.fakeCardEndPosition = ui::Box(holder, 10, 10);
  screen.cardDescription_txt = ui::CreamText(content, "", 44).Size(760, 130).Wrap().At(0, -215);

  const ui::Node purse = ui::Pill(content, "cards/proxy", "0", 260).At(-250, -440);
  screen.totalProxyCard_txt = purse;
  // The flights set out from the proxy card counter, as if the cards were paid from it.
  screen.fakeCardStartPostion = ui::Box(purse, 10, 10).At(anchor::kLeft, 40, 0);
  const ui::Node upgrade = ui::Button(content, "Upgrade", theme::Green, ON_CLICK(screen, OnUpgradeClicked), {440, 170})
                               .At(150, -440)
                               .Pulse(0.03f);
  ui::Icon(ui::CaptionRow(upgrade), "cards/proxy", 64);
  // The price is a placeholder; UpdateUIDisplay writes the real one for the card's rank.
  screen.proxyCardCost_txt = ui::Text(ui::CaptionRow(upgrade), "X3", 50, theme::Green);
  screen.upgradeBtn = upgrade;
  // Makes a new icon under the given parent at each call. FlyCards asks for ten in an upgrade, and
  // the detail screen has to destroy them.
  screen.fakeCardTemplate = [](Object& parent) -> Object& { return ui::Icon(parent, "cards/proxy", 110).GetObject(); };
}

void BuildRewardCardCollection_Popup(RewardCardCollection_Popup& screen) {
  const ui::Popup popup(screen, {.title = "Album rewards", .ribbon = theme::Gold, .size = {900, 900}});
  popup.CloseButton(ON_CLICK(screen, OnCloseClicked));
  ui::Sunburst(popup, 640).At(0, 180).Alpha(0.6f);
  ui::Icon(popup, "icons/chest_gallery", 280).At(0, 180).Bob();
  ui::CreamText(popup, "Finish an album or the whole gallery to open its chest.", 46).Size(720, 130).Wrap().At(0, -50);
  popup.Button("OK", theme::Green, ON_CLICK(screen, OnCloseClicked));
}

void BuildTutorialDuplicateCard_Popup(TutorialDuplicateCard_Popup& screen) {
  ui::TapArea(screen, ON_CLICK(screen, OnFadeClicked));
  const ui::Popup popup(screen, {.title = "Spare cards", .ribbon = theme::Purple, .size = {920, 1100}, .cat = true});
  const ui::Node steps = ui::Box(popup, 800, 800).At(0, 0);
  const char* texts[] = {"You found a card that you already have!",
                         "Every spare card turns into proxy cards: the rarer the card, the more you get.",
                         "Spend proxy cards on a card to give it stars. Five stars open a chest!"};
  const char* icons[] = {"cards/life_1", "cards/proxy", "icons/star"};
  auto& anim = steps.Add<Animator>();
  for (int i = 0; i < 3; ++i) {
    const ui::Node step = ui::Box(steps, 800, 800).Named(fmt::format("Step{}", i)).Hidden();
    const ui::Node icon = ui::Icon(step, icons[i], 320).At(0, 170).Bob();
    // The first step's picture is the one Show replaces with the card that was found; the other
    // two stay as built.
    if (i == 0) screen.foundCard = icon;
    ui::CreamText(step, texts[i], 50).Size(740, 220).Wrap().At(0, -160);
  }
  for (int i = 0; i < 3; ++i) {
    std::vector<Track> tracks;
    for (int j = 0; j < 3; ++j) {
      // Each clip sets all three steps, one on and two off, so it gives the right picture
      // whichever step came before. The clip for step 1 writes 0, 1, 0.
      tracks.push_back(UniformTrack(fmt::format("Step{}", j), Channel::Active, {{0, i == j ? 1.f : 0.f}}));
    }
    tracks.push_back(UniformTrack(fmt::format("Step{}", i), Channel::Scale, {{0, 0.8f}, {0.3f, 1, Ease::OutBack}}));
    anim.AddState(MakeCardClip(fmt::format("Step{}", i), 0.3f, std::move(tracks)));
    // popupStep drives this parameter. The value 3 has no rule, since OnFadeClicked closes the
    // popup at that point.
    anim.When("step", i, fmt::format("Step{}", i));
  }
  // The steps are built hidden, so the default state is what brings up the first one.
  anim.SetDefaultState("Step0");
  screen.fadeAnim = anim;
  ui::Text(popup, "Tap to continue", 44, theme::Purple).At(0, -420).Pulse(0.05f);
  // Around the popup and on it, as the words say, and under its close button.
  ui::TapArea(popup, ON_CLICK(screen, OnFadeClicked));
  popup.CloseButton(ON_CLICK(screen, OnCloseClicked));
}
