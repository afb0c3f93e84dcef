// One reward cell of a track with a free and a VIP side: the login calendar and the battle pass. A cell shows its
// reward in the look of its state, tells what a chest holds, and grants the reward when it is there to be taken.
#pragma once

#include "framework/events/message_bus.h"
#include "game/constants/reward.h"

namespace engine {
class LookSwitcher;
}
namespace ui {
class RewardTile;
}

class RewardTrackCell : public engine::Component {
 public:
  void OnEnable() override { messageUpdate = Message(updateType); }

  // `current` is the track's present step: the day of the calendar, the order of the battle pass.
  virtual void Init(const Reward& reward, int order, int current) = 0;
  virtual void OnClaimClicked() = 0;
  void OnInforClicked();

  engine::Ref<ui::RewardTile> rewardIcon;
  engine::Ref<engine::Object> claimButton;
  engine::Ref<engine::Object> showInforButton;
  // Looks by the state's number.
  engine::Ref<engine::LookSwitcher> visualState;

 protected:
  explicit RewardTrackCell(MessageBusType updateType) : updateType(updateType) {}

  void Keep(const Reward& reward, int order, int current);
  void Show(int state, bool claimable, bool locked, bool claimed);
  // After the claim is recorded: grants the reward, saves, tells the track and shows the cell again.
  void Grant(const std::function<void()>& afterSave = {});

  Message messageUpdate;
  Reward rewardData;
  int myOrder = 0;
  int currentOrder = 0;

 private:
  MessageBusType updateType;
};
