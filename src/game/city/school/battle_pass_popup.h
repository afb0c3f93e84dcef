// The battle pass: a row for each order of the school, with its free and VIP rewards, and the VIP pass's button.
#pragma once

#include <functional>

#include "framework/events/message_bus.h"
#include "framework/screens/gui_handler.h"
#include "game/constants/reward.h"
#include "game/rewards/reward_track_cell.h"

namespace engine {
class Image;
class Label;
class LookSwitcher;
class ScrollView;
class Slider;
}  // namespace engine
namespace ui {
class RewardTile;
}
struct BattlePassConfig;
struct BattlePassRewardData;

class BattlePassItemUIBase : public RewardTrackCell {
 public:
  BattlePassItemUIBase() : RewardTrackCell(MessageBusType::UPDATE_BATLLE_PASS) {}

 protected:
  // Only a completed order's reward that has not been taken can be had.
  void Claim(bool claimable, bool vip);
};

class BattlePassItemNormalUI : public BattlePassItemUIBase {
 public:
  enum class ItemState { Locked, Inprocess, Claimable, Claimed };

  void Init(const Reward& rewardData, int myOrder, int currentItemOrder) override;
  void OnClaimClicked() override;
  ItemState State() const;
};

class BattlePassItemVipUI : public BattlePassItemUIBase {
 public:
  enum class ItemState { Locked, LockedByVip, Inprocess, Claimable, Claimed };

  void Init(const Reward& rewardData, int myOrder, int currentItemOrder) override;
  void OnClaimClicked() override;
  ItemState State() const;
};

class BattlePassItemUIController : public engine::Component {
 public:
  enum class ItemState { Locked, Slected, Passed };

  void Init(const BattlePassRewardData& rewardData, int currentItemOrder, int currentFragment);
  void Refresh();

  engine::Ref<engine::Label> orderTxt;
  engine::Ref<BattlePassItemNormalUI> normalItem;
  engine::Ref<BattlePassItemVipUI> vipItem;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::LookSwitcher> visualState;

 private:
  int currentItemOrder = 0;
  int order = 0;
  Reward normalReward;
  Reward vipReward;
};

class BattlePassPopup : public GUIBase {
 public:
  struct Data {
    std::function<int()> GetCurrentOrder;
    std::function<int()> GetCurrentFragment;
    std::function<int()> GetTargetFragment;
    std::function<int()> GetMaxContentOrder;
    // The orders that the fragments of the last visit completed, in order; empty when they completed none.
    std::function<std::vector<int>()> GetOrdersCompletedByVisit;
  };

  bool Show(const GUIParameter& parameter) override;
  void OnBackKeyAndroid() override { HideGUIQueue(); }

  void HideGUIQueue();
  void Refresh();
  void UpdateSlider();
  void CheckBattlePassVip();
  void ScrollToTargetGroup();
  void OnBuyBattlePassVipClicked();

  engine::Ref<engine::Slider> ProgressSlider;
  engine::Ref<engine::Label> ProgressTxt;
  engine::Ref<engine::Label> ProgressTargetTxt;
  // Says which orders the last win completed, so that a bar several orders on is explained.
  engine::Ref<engine::Label> CompletedTxt;
  engine::Ref<engine::Label> BattlePassVipPrice;
  engine::Ref<engine::Object> BuyBattlePassVipButton;
  engine::Ref<engine::ScrollView> scrollRect;
  std::vector<engine::Ref<BattlePassItemUIController>> battlePassItemUIControllers;

 private:
  void OnPurchasedSuccess(const std::string& productId);
  void OnPurchasedFail(const std::string& productId, const std::string& reason);
  void ShowOrdersCompleted(const std::vector<int>& orders);

  Data data;
  int currentFragment = 0;
  int targetFragment = 1;
  int currentOrder = 1;
  int maxOrder = 1;
  bool isComplete = false;
  std::shared_ptr<const BattlePassConfig> battlePassConfig;
};

using BattlePassPopupHandler = GUIHandler<BattlePassPopup>;

inline constexpr const char* kVipBattlePassPack = "tobrelapp.vipbattlepass";

void BuildBattlePassPopup(BattlePassPopup& screen);
