/*
 * Builds the widget trees of the chest screen, the fly-in overlay, the login calendar and the
 * chest tooltip, and hands the parts to the components that drive them. A builder fills a
 * component's public fields with references to what it has just made, so the component never has
 * to search for its widgets. Some fields receive functions instead: the opening animation, the
 * maker of a chest row and the maker of a flying icon, which are called later, when the screen
 * needs them. The opening animation calls back into the screen at its end, and that starts the
 * granting.
 */
#include "game/rewards/reward_templates.h"

#include "game/art/kit.h"
#include "game/rewards/animation_call_back.h"
#include "game/rewards/chest_infor_ui.h"
#include "game/rewards/daily/daily_reward_popup.h"
#include "game/rewards/item_collect_ui_anim.h"
#include "game/rewards/open_chest_screen.h"
#include "game/rewards/reward_track_template.h"

using namespace engine;

namespace {

constexpr float kChestSize = 560;

// The chest drops in, shakes, and throws its lid off; the opening sound and the grant follow the lid.
void PlayChestOpening(OpenChestScreen& screen) {
  // Both halves are children of one box, so scaling and turning the box carries the lid along
  // until the lid gets tweens of its own.
  Object& chest = *screen.ChestBodyMesh->GetObject().Parent();
  Object& lid = screen.ChestCapMesh->GetObject();
  // Puts back the pose that an earlier run leaves behind: the lid ends at (130, 170) turned by -24
  // degrees, and without this a second chest would appear already open.
  chest.SetLocalScale(0.2f);
  chest.SetLocalEulerAngles({0, 0, 0});
  lid.SetLocalPosition({0, 0, 0});
  lid.SetLocalEulerAngles({0, 0, 0});
  // The steps run one after another, apart from the lid's turn, which is joined to its move. The
  // drop, pause and shake take 0.45 + 0.25 + 0.08 + 0.16 + 0.14 + 0.08 = 1.16 s, when the opening
  // callback fires; the lid flies until 1.56 s, and ChestFinishOpenCallBack runs at 1.91 s. The
  // middle swings last longer because they cover more: 6 degrees in 0.08 s, then 12 degrees from 6
  // to -6 in 0.16 s.
  screen.Tween(chest)
      .Sequence()
      .Append(screen.Tween(chest).Scale(1, 0.45f).Ease(Ease::OutBack))
      .AppendInterval(0.25f)
      .Append(screen.Tween(chest).LocalRotate({0, 0, 6}, 0.08f).Ease(Ease::InOutSine))
      .Append(screen.Tween(chest).LocalRotate({0, 0, -6}, 0.16f).Ease(Ease::InOutSine))
      .Append(screen.Tween(chest).LocalRotate({0, 0, 5}, 0.14f).Ease(Ease::InOutSine))
      .Append(screen.Tween(chest).LocalRotate({0, 0, 0}, 0.08f).Ease(Ease::InOutSine))
      .AppendCallback([&screen] { screen.chestAnimCallBack->CallBack(0); })
      .Append(screen.Tween(lid).LocalMove({130, 170, 0}, 0.4f).Ease(Ease::OutQuad))
      .Join(screen.Tween(lid).LocalRotate({0, 0, -24}, 0.4f).Ease(Ease::OutQuad))
      .AppendInterval(0.35f)
      .AppendCallback([&screen] { screen.ChestFinishOpenCallBack(); });
}

// Makes one row of the contents. The row draws nothing itself: its icon and amount references
// point at the parts of the RewardTile that RewardCell has already built.
ChestRewardItemUI& ChestRow(Object& parent) {
  const ui::Node cell = ui::RewardCell(parent, {180, 180});
  auto& row = cell.Add<ChestRewardItemUI>();
  ui::RewardTile& tile = cell.Get<ui::RewardTile>();
  row.rewardIcon = tile.icon;
  row.rewardValueTxt = tile.amount;
  cell.PopIn(0.2f);
  return row;
}

template <class Icon>
Object& FlyingIcon(Object& parent, std::string_view sprite) {
  const ui::Node icon = ui::Icon(parent, sprite, 110);
  icon.Add<Icon>();
  return icon.GetObject();
}

// Puts a factory on a child object named after its type, while the icons it makes go into the
// layer itself. The sprite name is captured by value, because the lambda is called after this
// function's argument is gone.
template <class Factory, class Icon>
Factory& AddFactory(ui::Node layer, std::string sprite) {
  auto& factory = layer.GetObject().AddChild(std::string(TypeName<Factory>())).template Add<Factory>();
  factory.container = layer.GetObject();
  factory.itemTemplate = [sprite](Object& parent) -> Object& { return FlyingIcon<Icon>(parent, sprite); };
  return factory;
}

// A still point of the overlay, from the centre of the clear area.
Ref<Object> Spot(ui::Node area, Vec2 anchor, float x, float y) { return ui::Box(area, 10, 10).At(anchor, x, y); }

}  // namespace

void BuildOpenChestScreen(OpenChestScreen& screen) {
  ui::Backdrop(screen, 0.88f);
  ui::Sunburst(screen, 1500).At(0, 300);
  ui::Sparkles(screen, 900).At(0, 300);
  ui::Ribbon(ui::SafeArea(screen), "Open your chest!", theme::Gold, 900).At(anchor::kTop, 0, -190);

  const ui::Node chest = ui::Box(screen, kChestSize, kChestSize).At(0, 280);
  ui::Image(chest, "kit/glow", kChestSize * 1.5f, kChestSize * 1.5f).Tint(theme::Gold.light).Alpha(0.7f).Pulse(0.06f);
  // The halves start as the wooden chest, with the same sprites as the WoodChest row below.
  screen.ChestBodyMesh = ui::Icon(chest, "icons/chest_wooden_body", kChestSize);
  screen.ChestCapMesh = ui::Icon(chest, "icons/chest_wooden_lid", kChestSize);
  auto& events = chest.Add<AnimationCallBack>();
  events.CallBackSOs = {std::make_shared<RewardChestOpenAnimCallBack>(),
                        std::make_shared<RewardChestApearAnimCallBack>()};
  screen.chestAnimCallBack = events;
  screen.playOpening = PlayChestOpening;
  // Rank names and art names differ in places: Copper uses the bronze sprites and Ruby the diamond
  // ones. A new rank needs a row here, or it has no halves to show.
  screen.chestMeshDefines = {
      {ChestRank::WoodChest, "icons/chest_wooden_body", "icons/chest_wooden_lid"},
      {ChestRank::CopperChest, "icons/chest_bronze_body", "icons/chest_bronze_lid"},
      {ChestRank::SilverChest, "icons/chest_silver_body", "icons/chest_silver_lid"},
      {ChestRank::GoldChest, "icons/chest_gold_body", "icons/chest_gold_lid"},
      {ChestRank::RubyChest, "icons/chest_diamond_body", "icons/chest_diamond_lid"},
  };

  screen.rewardParent = ui::Row(screen, 24).At(0, -280);
  screen.rewardTemplate = ChestRow;
  ui::Text(screen, "Everything inside is yours!", 56).At(0, -470);
}

void BuildItemUICollectingAnimPopup(ItemUICollectingAnimPopup& screen) {
  const ui::Node area = ui::ClearArea(screen);
  const ui::Node icons = ui::Layer(screen);
  const Ref<Object> middle = Spot(area, anchor::kCenter, 0, 0);
  // Where the purse's coin and the play button stand on the home screen, and the booster bar in a level.
  const Ref<Object> purse = Spot(area, anchor::kTopLeft, 110, -96);
  const Ref<Object> play = Spot(area, anchor::kBottom, 0, 270);

  auto& anchors = screen.GetObject().Add<RewardAnimPositionConfig>();
  auto& coin = screen.GetObject().AddChild("RewardAnimCoinPosition").Add<RewardAnimCoinPosition>();
  coin.startAnimTrans = middle;
  coin.endAnimTrans = purse;
  anchors.rewardAnimPositions.push_back(coin);
  // Takes auto& because each booster's anchor has a type of its own. The three share their start
  // and main end, and differ only in the secondary end: x = -300, 0 or 300 along the booster bar.
  const auto booster = [&](auto& anchor, float barX) {
    anchor.startAnimTrans = middle;
    anchor.endAnimTrans = play;
    anchor.SecondaryEndTrans = Spot(area, anchor::kBottom, barX, 170);
    anchors.rewardAnimPositions.push_back(anchor);
  };
  booster(screen.GetObject().AddChild("RewardAnimJetpackPosition").Add<RewardAnimJetpackPosition>(), -300);
  booster(screen.GetObject().AddChild("RewardAnimSortPosition").Add<RewardAnimSortPosition>(), 0);
  booster(screen.GetObject().AddChild("RewardAnimShufflePosition").Add<RewardAnimShufflePosition>(), 300);
  screen.rewardAnimPositionConfig = anchors;

  screen.factories = {AddFactory<CoinUIFactory, ItemUICoin>(icons, "icons/coin"),
                      AddFactory<JetpackBoosterUIFactory, ItemUIBoosterJetpack>(icons, "icons/jetpack"),
                      AddFactory<SortBoosterUIFactory, ItemUIBoosterSort>(icons, "icons/sort"),
                      AddFactory<ShuffleBoosterUIFactory, ItemUIBoosterShuffle>(icons, "icons/shuffle")};
}

void BuildChestTooltip(ui::Node parent) {
  // The component sits on the holder, and only the content inside it is switched off at the end.
  // ChestInforUI thus stays active while its bubble is hidden.
  const ui::Node holder = ui::Box(parent, 10, 10).Unarranged();
  auto& tooltip = holder.Add<ChestInforUI>();
  const ui::Node content = ui::Box(holder, 10, 10).At(0, 150);
  tooltip.Content = content;
  const ui::Node bubble = ui::Tooltip(content, 520, 170);
  tooltip.PopupSprite = bubble.GetObject().GetInChildren<Image>();
  const ui::Node lines = ui::Row(bubble, 6).At(0, 8);
  // Five cells are made once and kept in listReward. The widths listed below also stop at five, so
  // the two loops have to change together.
  for (int k = 0; k < 5; ++k) {
    const ui::Node line = ui::Box(lines, 150, 120);
    auto& item = line.Add<ChestItemInforUI>();
    item.Icon = ui::Icon(line, "icons/coin", 92).At(-14, 6);
    item.ItemCount = ui::Text(line, "", 36).Size(90, 44).At(-10, -42);
    item.IconPus = ui::Icon(line, "icons/plus", 44).At(anchor::kRight, -14, 0);
    tooltip.listReward.push_back(item);
  }
  for (int count = 1; count <= 5; ++count) {
    // The bubble's width for each number of cells: 150 for a cell, which is the width of the boxes
    // above, plus 120 over. One cell gives 270, and five give 870.
    tooltip.listPopupSprite.push_back({count, "kit/tooltip", 120.f + 150.f * count});
  }
  content.GetObject().SetActive(false);
}

void BuildDailyRewardPopup(DailyRewardPopup& screen) {
  const ui::Popup popup(
      screen, {.title = "Daily Login", .ribbon = theme::Blue, .size = {1040, 1380}, .cat = true, .tall = true});
  screen.CloseButton = popup.CloseButton(ON_CLICK(screen, OnCloseClicked));

  const ui::Node buy =
      TrackHeads(ui::Box(popup, 860, 124).At(anchor::kTop, 0, -212), ON_CLICK(screen, OnBuyVipClicked));
  // One node fills both fields, since the button to hide also carries the price as its caption.
  screen.BuyVipButton = buy;
  screen.VipPrice = buy;
  // 900 x 1020 on a screen of the usual height, and taller on a tall one.
  const ui::Node window = ui::Layer(popup, {70, 284, 70, 76});
  const ui::Node list = ui::ScrollList(window, 14, 10);
  // ScrollList returns the node that takes the rows, so the ScrollView is looked up from the
  // window around it.
  screen.scrollRect = window.GetObject().GetInChildren<ScrollView>();
  // The day number is not passed on; a row's place in the list is what tells its day, with index 0
  // for day 1.
  for (int day = 1; day <= 7; ++day) {
    screen.itemUIControllers.push_back(
        TrackRow<DailyRewardItemUIController, DailyRewardItemNormalUI, DailyRewardItemVipUI>(list, "Day"));
  }

  // Built on a layer of the screen and not inside the list, so the bubble does not scroll with the
  // rows.
  BuildChestTooltip(ui::Layer(screen));
}
