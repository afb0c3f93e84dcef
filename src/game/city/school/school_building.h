// The school, whose content is the battle pass: each visit's fragments fill its orders, and a filled order's rewards
// wait in the battle pass popup.
#pragma once

#include "game/city/building_ui.h"
#include "game/city/school/battle_pass_config.h"
#include "game/city/school/battle_pass_popup.h"

class SchoolBuilding : public BuildingBase {
 public:
  std::any GetContentDataShow() override;
  void CheckUpdateContentFragment() override;

  bool IsHaveContent() const { return maxOrder >= currentContentOrder; }
  int GetCurrentOrder() const { return currentBattlePassReward->Order(); }
  int GetCurrentFragment() const { return currentFragment; }
  int GetTargetFragment() const { return currentBattlePassReward->FragmentRequire(); }
  int GetMaxContentOrder() const { return maxOrder; }

 private:
  // Reads the record and the table; false when no order is left.
  bool CheckData();
  void UpdateUI();
  void CheckReward();
  engine::Routine AnimReward();
  void ShowContent();
  const BattlePassRewardData& GetBattlePassReward(int order) const;

  std::shared_ptr<const BattlePassConfig> battlePassConfig;
  int currentContentOrder = 1;
  int currentFragment = 0;
  int maxOrder = 0;
  const BattlePassRewardData* currentBattlePassReward = nullptr;
  std::vector<BattlePassRewardData> listReward;
  // Those of this visit, which the popup names.
  std::vector<int> ordersCompletedByVisit;
  BattlePassPopup::Data data;
};

// The school's red dot: a completed order with a reward not yet taken.
class BuildingSchoolNotification : public BuildContentNotification {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void CheckNotification() override;
};
