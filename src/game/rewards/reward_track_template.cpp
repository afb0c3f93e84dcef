/*
 * Builds the static look of a reward track, the column heads and one row for a step, and returns
 * the parts that change later.
 */
#include "game/rewards/reward_track_template.h"

using namespace engine;

namespace ui {

Node TrackHeads(Node heads, Click buyVip) {
  const Node free = Image(heads, "kit/button_green", 300, 76).At(kTrackFreeX, 0);
  Text(free, "Free", 44, theme::Green).At(0, 4);
  // Once the pass is bought, the button hides and the plain head shows.
  const Node vip = Image(heads, "kit/button_purple", 300, 76).At(kTrackVipX, 0);
  Icon(vip, "icons/crown", 56).At(-70, 6);
  Text(vip, "VIP", 44, theme::Purple).At(30, 4);
  // At 330 x 124 the button is larger than the 300 x 76 head at the same spot, so it covers the
  // head until it is hidden.
  return IconButton(heads, "icons/crown", "", theme::Purple, std::move(buyVip), {330, 124}).At(kTrackVipX, 0);
}

TrackRowParts TrackRowLook(Node list, std::string_view word) {
  const Node row = Box(list, 860, 176);
  const Node current = Image(row, "kit/highlight", 880, 184).Hidden();
  const Node track = Image(row, {}, 16, 190).At(anchor::kLeft, 70, 0).Tint(theme::Green.base);
  const auto medallion = [&](const theme::Tone& tone) {
    const Node round = Image(row, tone.Sprite("round"), 124, 124).At(anchor::kLeft, 70, 0);
    Text(round, word, 30, tone).At(0, 24);
    return round;
  };
  const Node passed = medallion(theme::Green);
  const Node selected = medallion(theme::Orange);
  const Node locked = medallion(theme::Grey);
  // Looks are numbered by the order in which they are added, so this order must match the state
  // numbers: locked, current, passed. The highlight belongs to the current step alone, and the
  // progress bar to passed ones.
  auto& looks = row.Add<LookSwitcher>();
  looks.AddLook({locked});
  looks.AddLook({selected, current});
  looks.AddLook({passed, track});
  return {row, Text(row, "", 52).Size(90, 60).At(anchor::kLeft, 70, -14), track, looks};
}

}  // namespace ui
