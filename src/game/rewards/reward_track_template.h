// The look that the login calendar and the battle pass share: a row for each step, with a medallion for its number
// and a free and a VIP reward cell, each with its claim and info buttons.
#pragma once

#include "game/art/kit.h"

namespace ui {

inline constexpr engine::Vec2 kTrackCellSize{330, 150};
inline constexpr float kTrackFreeX = -110;
inline constexpr float kTrackVipX = 260;

// The "Free" and "VIP" heads over the two columns. The VIP pass is bought on its head, at the top of the popup, where
// no button of the home screen beneath lies; it returns that button, whose caption is the price.
Node TrackHeads(Node heads, Click buyVip);

template <class Cell>
Cell& TrackCell(Node row, float x, bool vip) {
  const Node cell = RewardCell(Box(row, kTrackCellSize.x, kTrackCellSize.y).At(x, 0), kTrackCellSize, vip);
  auto& reward = cell.Add<Cell>();
  reward.rewardIcon = cell;
  // The claim stands in the cell under the amount, which rises while it shows.
  cell.Get<RewardTile>().readyLift = 34;
  reward.claimButton = Button(cell, "Claim", theme::Green, ON_CLICK(reward, OnClaimClicked), {180, 74})
                           .At(engine::anchor::kBottom, 70, 44);
  reward.showInforButton = RoundButton(cell, "icons/info", theme::Blue, ON_CLICK(reward, OnInforClicked), 64)
                               .At(engine::anchor::kTopLeft, 30, -30);
  reward.visualState = cell.Add<engine::LookSwitcher>();
  return reward;
}

// The row's looks are those of its states: locked, the current step, and passed.
struct TrackRowParts {
  Node row;
  engine::Ref<engine::Label> number;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::LookSwitcher> looks;
};
TrackRowParts TrackRowLook(Node list, std::string_view word);

template <class Row, class NormalCell, class VipCell>
Row& TrackRow(Node list, std::string_view word) {
  const TrackRowParts parts = TrackRowLook(list, word);
  auto& controller = parts.row.Add<Row>();
  controller.orderTxt = parts.number;
  controller.progress = parts.progress;
  controller.visualState = parts.looks;
  controller.normalItem = TrackCell<NormalCell>(parts.row, kTrackFreeX, false);
  controller.vipItem = TrackCell<VipCell>(parts.row, kTrackVipX, true);
  return controller;
}

}  // namespace ui
