// A reward's icon and amount on a tile that shows whether it can be had.
#pragma once

#include "game/art/kit/node.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace ui {

class RewardTile : public engine::Component {
 public:
  enum class State { Plain, Locked, Ready, Claimed };

  void SetReward(std::string_view sprite, std::string_view amountText);
  void SetState(State state);

  // Its sprite while it is plain or locked.
  std::string restingSprite = "kit/cell";
  // How far the amount rises while the tile is ready, to make room for a claim button beneath it.
  float readyLift = 0;
  engine::Vec3 amountRest{0};
  engine::Ref<engine::Image> tile;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> amount;
  engine::Ref<engine::Object> lock;
  engine::Ref<engine::Object> tick;
};

// A tile that is clearly wider than tall has its amount beside the icon, any other beneath it. It converts to the Ref
// of its RewardTile.
Node RewardCell(Node parent, engine::Vec2 size = {200, 200}, bool vip = false);
// The same without a tile, for rewards that float on a sunburst or stand in a row.
Node RewardIcon(Node parent, float size);

}  // namespace ui
