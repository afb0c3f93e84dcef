// A building whose content is one target at a time: the market's wheel and the church's track. A visit's fragments fill
// the target, and what goes past it is dropped; a full target waits for the building's popup.
#pragma once

#include "game/city/building_ui.h"

class TargetBuilding : public BuildingBase {
 public:
  void CheckUpdateContentFragment() override;

  bool IsMaxProcess() const { return currentFragment >= maxContentFragment; }
  int GetMaxFragment() const { return maxContentFragment; }
  int GetCurrentFragment() const { return currentFragment; }
  int GetCurrentOrder() const { return currentOrder; }
  // The full target has been used: the next one starts empty.
  void NextTargetProgress();

 protected:
  // Reads the record and the table into the fields below.
  virtual void CheckData() = 0;
  // The table's last order.
  virtual int MaxOrder() const = 0;
  // Runs after the view has been set up, before fragments are taken.
  virtual void BeforeCollecting() {}
  virtual void ShowContent(bool force) = 0;
  // The log lines of a fill: what was missing, what there was and what came; and where it ended.
  virtual void LogFill(int diff, int current, int added) const = 0;
  virtual void LogFinal(int current) const = 0;

  // Shows the current target on the bar, as the record stands.
  void ShowTarget();
  void UpdateUI();
  void UpdateSlider(engine::Callback done);
  void OpenContent();

  int maxContentFragment = 20;
  int currentFragment = 0;
  int currentOrder = 1;

 private:
  void CheckReward();
  engine::Routine IStartTransfer();
};
