// The church, whose content is a track of orders: a visit's fragments fill the current one, and a full order waits to
// be claimed in the church's popup before the next one starts.
#pragma once

#include <functional>
#include <memory>

#include "framework/screens/gui_handler.h"
#include "game/city/church/church_reward_config.h"
#include "game/city/target_building.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

// CheckData has to run before GetChurchRewardData or MaxOrder, since both follow pointers that
// only it fills.
class ChurchBuilding : public TargetBuilding {
 public:
  std::any GetContentDataShow() override;
  const ChurchRewardData& GetChurchRewardData() const { return *churchRewardData; }

 protected:
  void CheckData() override;
  // The last order's own number is the limit, so the length of the track comes from the config.
  int MaxOrder() const override { return churchRewardConfig->GetFinalReward().Order(); }
  void ShowContent(bool force) override;
  void LogFill(int diff, int current, int added) const override {
    engine::Log("ChurchBuilding, diff: {0}, currentFragment: {1},fragment add: {2}", diff, current, added);
  }
  void LogFinal(int current) const override { engine::Log("ChurchBuilding, finalFragment: {0}, ", current); }

 private:
  // Held for as long as the building lives, so that the config behind churchRewardData is not
  // released.
  std::shared_ptr<const ChurchRewardConfig> churchRewardConfig;
  // Null until the first CheckData, and set anew by each one.
  const ChurchRewardData* churchRewardData = nullptr;
};

// The church's red dot: a full order.
class ChurchNotification : public BuildContentNotification {
 public:
  void Start() override;
  void OnDisable() override;
  void CheckNotification() override;

 private:
  // Fetched in Start.
  std::shared_ptr<const ChurchRewardConfig> churchRewardConfig;
};

// Knows the church only through the functions in Data, so it never touches the building or the
// record directly.
class ChurchRewardPopup : public GUIBase {
 public:
  struct Data {
    std::function<ChurchRewardData()> GetChurchRewardData;
    std::function<bool()> IsMaxProgress;
    // Called once for each showing of a full order, before the reward is collected.
    engine::Callback CallBack;
  };

  bool Show(const GUIParameter& parameter) override;
  // The back key closes without claiming, so a full order stays full and can be claimed later.
  void OnBackKeyAndroid() override { OnCloseClicked(); }

  void OnClaimClicked();
  void ClaimReward();
  void OnCloseClicked() { HideGUIQueue(); }
  void HideGUIQueue();

  engine::Ref<engine::Image> RewardIcon;
  engine::Ref<engine::Label> RewardCount;
  engine::Ref<engine::Object> MessClaim;
  engine::Ref<engine::Object> MessNextReward;
  engine::Ref<engine::Object> ClaimButton;
  engine::Ref<engine::Object> CloseButton;

 private:
  // A copy, not a pointer, so it stays as shown when the building changes order.
  ChurchRewardData churchRewardData;
  // True from showing a full order until the first tap on the claim button, which clears it to
  // stop a second grant.
  bool isMaxProgress = false;
  Data data;
};

using ChurchRewardPopupHandler = GUIHandler<ChurchRewardPopup>;

void BuildChurchRewardPopup(ChurchRewardPopup& screen);
