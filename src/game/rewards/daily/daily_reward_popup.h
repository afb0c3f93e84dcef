// The login calendar: a row for each of the seven days, with a free and a VIP reward, and the VIP pack's button.
#pragma once

#include <array>

#include "framework/events/message_bus.h"
#include "framework/screens/gui_handler.h"
#include "game/constants/reward.h"
#include "game/rewards/reward_track_cell.h"

namespace engine {
class Image;
class Label;
class LookSwitcher;
class ScrollView;
}  // namespace engine
namespace ui {
class RewardTile;
}
struct DailyRewardData;
struct DailyRewardDataConfig;

// One reward of one day.
class DailyRewardItemUIBase : public RewardTrackCell {
 public:
  DailyRewardItemUIBase() : RewardTrackCell(MessageBusType::UPDATE_DAILY_REWARD) {}
  void UpdateBattlePassMess() { MessageBus::Annouce(messageUpdate); }

 protected:
  // Only a reward that has been reached, and not yet taken, can be had.
  void Claim(bool claimable, void (*record)(int order));
};

class DailyRewardItemNormalUI : public DailyRewardItemUIBase {
 public:
  enum class ItemState { Locked, Inprocess, Claimable, Claimed };

  void Init(const Reward& rewardData, int myOrder, int dayLogin) override;
  void OnClaimClicked() override;
  ItemState State() const;
};

class DailyRewardItemVipUI : public DailyRewardItemUIBase {
 public:
  enum class ItemState { Locked, LockedByVip, Inprocess, Claimable, Claimed };

  void Init(const Reward& rewardData, int myOrder, int dayLogin) override;
  void OnClaimClicked() override;
  ItemState State() const;
};

// One day of the calendar.
class DailyRewardItemUIController : public engine::Component {
 public:
  enum class ItemState { Locked, Slected, Passed };

  void Init(const DailyRewardData& rewardData, int dayLogin);
  int CurrentOrder() const { return dayLogin; }

  engine::Ref<engine::Label> orderTxt;
  engine::Ref<DailyRewardItemNormalUI> normalItem;
  engine::Ref<DailyRewardItemVipUI> vipItem;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::LookSwitcher> visualState;
  bool IsHiding = false;

 private:
  int order = 0;
  int dayLogin = 0;
};

class DailyRewardPopup : public GUIBase {
 public:
  struct Data {};

  bool Show(const GUIParameter& parameter) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBackKeyAndroid() override { OnCloseClicked(); }

  void OnCloseClicked();
  void OnBuyVipClicked();
  // Every row and the VIP button again, as the record stands.
  void Refresh();

  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::Object> BuyVipButton;
  engine::Ref<engine::Object> CloseButton;
  engine::Ref<engine::Label> VipPrice;
  std::vector<engine::Ref<DailyRewardItemUIController>> itemUIControllers;

 private:
  void OnPurchasedSuccess(const std::string& productId);
  void OnPurchasedFail(const std::string& productId, const std::string& reason);
  void ScrollToToday();

  std::shared_ptr<const DailyRewardDataConfig> dailyRewardDataConfig;
  int dayLogin = 1;
  Data data;
};

using DailyRewardPopupHandler = GUIHandler<DailyRewardPopup>;

// The product of the VIP calendar.
inline constexpr const char* kVipDailyRewardPack = "tobrelapp.vipdailyreward";
