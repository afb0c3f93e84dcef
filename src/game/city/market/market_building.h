// The market, whose content is the lucky wheel: a full target of fragments gives a free spin, and an advert gives one
// at any time. The first spin is free, and until it is taken the wheel opens by itself on every visit.
#pragma once

#include <memory>

#include "game/city/market/lucky_wheel_config.h"
#include "game/city/target_building.h"

class LuckyWheelPopup;

class MarketBuilding : public TargetBuilding {
 public:
  std::any GetContentDataShow() override;

 protected:
  void CheckData() override;
  int MaxOrder() const override { return luckyWheelTargetConfig->GetMaxOrder(); }
  void BeforeCollecting() override;
  void ShowContent(bool force) override;
  void LogFill(int diff, int current, int added) const override {
    engine::Log("MarketBuilding, diff: {0}, currentFragment: {1},fragment add: {2}", diff, current, added);
  }
  void LogFinal(int current) const override { engine::Log("MarketBuilding, finalFragment: {0}, ", current); }

 private:
  std::shared_ptr<const LuckyWheelTargetConfig> luckyWheelTargetConfig;
};

// The market's red dot: a full target.
class BuildingMarketNotification : public BuildContentNotification {
 public:
  void Start() override;
  void OnDisable() override;
  void CheckNotification() override;
};
