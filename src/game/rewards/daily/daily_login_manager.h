// The seven-day login calendar: one step for each calendar day on which the game is started, and a normal and a VIP
// reward for every day.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ports/clock.h"
#include "framework/singleton.h"
#include "game/constants/reward.h"

struct DailyRewardData {
  std::string name;
  int _order = 0;
  Reward _normalReward;
  Reward _vipReward;

  int Order() const { return _order; }
  const Reward& NormalReward() const { return _normalReward; }
  const Reward& VipReward() const { return _vipReward; }

  class Builder;

  void Read(const GFramework::ConfigReader& in);
};

class DailyRewardData::Builder {
 public:
  Builder& WithOrder(int order);
  Builder& WithNormalReward(RewardType type, int amount);
  Builder& WithVipReward(RewardType type, int amount);
  DailyRewardData Build() const { return data; }

 private:
  DailyRewardData data;
};

// A row of the designers' sheet.
struct DailyrewardDataParse {
  int Order = 0;
  int NormalRewardValue = 0;
  int VipRewardValue = 0;
  RewardType NormalRewardType = RewardType::None;
  RewardType VipRewardType = RewardType::None;
};

struct DailyRewardDataConfig {
  std::string DailyrewardConfig_GoogleSheetLink;
  std::vector<DailyRewardData> listRewardData;

  // A day without a row is given the last row.
  const DailyRewardData& GetDailyRewardDataByOrder(int order) const;
  const DailyRewardData& GetFinalReward() const { return listRewardData.back(); }
  void TryParseConfig(const std::vector<DailyrewardDataParse>& rows);

  void Read(const GFramework::ConfigReader& in);
};

class DailyLoginManager : public SingletonMono<DailyLoginManager> {
 public:
  static constexpr int DefaultDayLogin = 1;
  static constexpr int kDaysInCycle = 7;

  // Counts the day, once, after the record has been loaded.
  void Init() { CheckDailyReward(); }
  bool IsHaveReward() const { return isHaveReward; }
  // Whether a day reached in this cycle still holds a reward that the player can take now.
  static bool HasRewardToClaim();
  void ResetCurrentDayStatus() { isHaveReward = false; }

 private:
  void CheckDailyReward();
  void SaveProgress(engine::DateTime today);
  void StoreLastDay(engine::DateTime today);

  std::optional<engine::DateTime> lastRewardedDate;
  int currentDay = DefaultDayLogin;
  bool isHaveReward = false;
};
