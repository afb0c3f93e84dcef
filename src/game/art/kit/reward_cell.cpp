/*
 * Builds a reward's icon, amount, lock and tick, and switches them between states. The two
 * builders fill in the RewardTile's references, which SetReward and SetState then use, so those
 * need a tile that a builder has completed. The coin and the empty text are placeholders until
 * SetReward is called.
 */
#include "game/art/kit/reward_cell.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/art/kit/basics.h"

using namespace engine;

namespace ui {
namespace {

void AddMarks(Node cell, RewardTile& reward, Vec2 tickAt, float tickSize) {
  // The marks start hidden, as SetState shows the lock for Locked and the tick for Claimed.
  reward.lock = Icon(cell, "icons/lock", 76).At(anchor::kTopRight, -14, -14).Hidden();
  reward.tick = Icon(cell, "icons/tick", tickSize).At(tickAt.x, tickAt.y).Hidden().PopIn();
}

}  // namespace

void RewardTile::SetReward(std::string_view sprite, std::string_view amountText) {
  icon->SetSprite(sprite);
  amount->SetText(amountText);
}

void RewardTile::SetState(State state) {
  const bool claimed = state == State::Claimed;
  // A RewardIcon has no tile, so this reference may be empty.
  if (tile) tile->SetSprite(claimed ? "kit/cell_claimed" : state == State::Ready ? "kit/cell_ready" : restingSprite);
  icon->SetAlpha(claimed ? 0.55f : 1);
  amount->SetActive(!claimed);
  // Counted from the stored rest position, so that repeated calls do not add up the lift.
  amount->GetObject().SetLocalPosition(amountRest + Vec3(0, state == State::Ready ? readyLift : 0, 0));
  lock->SetActive(state == State::Locked);
  tick->SetActive(claimed);
}

Node RewardCell(Node parent, Vec2 size, bool vip) {
  const Node cell = Image(parent, vip ? "kit/cell_vip" : "kit/cell", size.x, size.y);
  auto& reward = cell.Add<RewardTile>();
  reward.tile = cell;
  reward.restingSprite = reward.tile->Sprite();
  // A cell of 300 x 200 is wide, as 300 exceeds 270; one of 200 x 200 is not.
  const bool wide = size.x > size.y * 1.35f;
  const float side = std::min(size.x, size.y);
  const Vec2 iconAt = wide ? Vec2(-size.x * 0.22f, 4) : Vec2(0, side * 0.1f);
  const Vec2 amountAt = wide ? Vec2(size.x * 0.22f, 4) : Vec2(0, -side * 0.27f);
  reward.icon = Icon(cell, "icons/coin", side * (wide ? 0.72f : 0.62f)).At(iconAt.x, iconAt.y);
  reward.amount = Text(cell, {}, side * (wide ? 0.33f : 0.25f))
                      .Size(size.x * (wide ? 0.44f : 0.86f), side * 0.4f)
                      .At(amountAt.x, amountAt.y);
  // Taken after the amount is placed, since SetState returns it to this point.
  reward.amountRest = reward.amount->GetObject().LocalPosition();
  // In a wide cell the tick takes the place of the amount, which is hidden once claimed.
  AddMarks(cell, reward, wide ? amountAt : Vec2(side * 0.12f, -side * 0.12f), side * 0.7f);
  return cell;
}

Node RewardIcon(Node parent, float size) {
  const Node box = Box(parent, size, size);
  auto& reward = box.Add<RewardTile>();
  reward.icon = Icon(box, "icons/coin", size * 0.9f).At(0, size * 0.05f);
  reward.amount = Text(box, {}, size * 0.3f).Size(size * 1.1f, size * 0.4f).At(0, -size * 0.38f);
  reward.amountRest = reward.amount->GetObject().LocalPosition();
  AddMarks(box, reward, Vec2(size * 0.12f, -size * 0.12f), size * 0.7f);
  return box;
}

}  // namespace ui
