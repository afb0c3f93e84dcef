/*
 * Holds the steps shared by the cells of a reward track: keeping the cell's data, turning state
 * flags into a look, and paying out a claim. Grant ends by calling Init with what Keep stored, so
 * Keep must have run before a claim.
 */
#include "game/rewards/reward_track_cell.h"

#include "engine/ui/look_switcher.h"
#include "game/art/kit/reward_cell.h"
#include "game/player/user_data_service.h"
#include "game/rewards/chest_infor_ui.h"
#include "game/rewards/collect_reward_manager.h"
#include "game/rewards/reward_icon_config.h"

namespace {

ui::RewardTile::State TileState(bool claimable, bool locked, bool claimed) {
  // The order decides when several flags are set: a locked cell looks locked even if claimable,
  // and a claimed one never looks ready.
  if (locked) return ui::RewardTile::State::Locked;
  if (claimed) return ui::RewardTile::State::Claimed;
  return claimable ? ui::RewardTile::State::Ready : ui::RewardTile::State::Plain;
}

}  // namespace

void RewardTrackCell::OnInforClicked() { ShowChestInforEvent::RaiseEvent(rewardData, GetObject()); }

void RewardTrackCell::Keep(const Reward& reward, int order, int current) {
  rewardData = reward;
  myOrder = order;
  currentOrder = current;
}

void RewardTrackCell::Show(int state, bool claimable, bool locked, bool claimed) {
  // An amount of 5 reads "x5"; zero or less leaves the text empty.
  rewardIcon->SetReward(RewardSprite(rewardData.RewardType()),
                        rewardData.RewardValue() > 0 ? fmt::format("x{0}", rewardData.RewardValue()) : "");
  rewardIcon->SetState(TileState(claimable, locked, claimed));
  showInforButton->SetActive(IsChest(rewardData.RewardType()));
  claimButton->SetActive(claimable);
  visualState->SetState(state);
}

void RewardTrackCell::Grant(const std::function<void()>& afterSave) {
  CollectRewardManager::Instance()->CollectReward(rewardData.RewardType(), rewardData.RewardValue());
  UserDataService::Instance()->Save(/*force=*/true);
  if (afterSave) afterSave();
  MessageBus::Annouce(messageUpdate);
  // Comes last, so that the cell is drawn from the state after the claim.
  Init(rewardData, myOrder, currentOrder);
}
