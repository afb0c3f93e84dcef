// What the player has claimed of the battle pass and of the daily calendar. Each has a normal and a VIP track.
#pragma once

#include <algorithm>
#include <vector>

#include "framework/storage/storage_data_base.h"

struct RewardTrackData {
  bool isBuyVIP = false;
  std::vector<int> listNormalRewardOrderClaimed;
  std::vector<int> listVipRewardOrderClaimed;

  bool IsBuyVIP() const { return isBuyVIP; }
  void BuyVip() { isBuyVIP = true; }

  const std::vector<int>& ListNormalRewardOrderClaimed() const { return listNormalRewardOrderClaimed; }
  const std::vector<int>& ListVipRewardOrderClaimed() const { return listVipRewardOrderClaimed; }
  bool IsNormalRewardClaimed(int order) const { return Holds(listNormalRewardOrderClaimed, order); }
  bool IsVipRewardClaimed(int order) const { return Holds(listVipRewardOrderClaimed, order); }
  void ClaimNormalReward(int order) { AddOnce(listNormalRewardOrderClaimed, order); }
  void ClaimVipReward(int order) { AddOnce(listVipRewardOrderClaimed, order); }

 protected:
  static bool Holds(const std::vector<int>& orders, int order) { return std::ranges::count(orders, order) > 0; }
  static void AddOnce(std::vector<int>& orders, int order) {
    if (!Holds(orders, order)) orders.push_back(order);
  }
};

struct BattlePassData : RewardTrackData {
  std::vector<int> listOrderCompleted;
  SAVED_FIELDS(isBuyVIP, listNormalRewardOrderClaimed, listVipRewardOrderClaimed, listOrderCompleted)

  bool IsOrderCompleted(int order) const { return Holds(listOrderCompleted, order); }
  void CompleteOrder(int order) { AddOnce(listOrderCompleted, order); }
};

struct DailyLoginData : RewardTrackData {
  // The day of the seven-day cycle.
  int totalDayLogin = 1;
  SAVED_FIELDS(isBuyVIP, totalDayLogin, listNormalRewardOrderClaimed, listVipRewardOrderClaimed)

  int TotalDayLogin() const { return totalDayLogin; }
  void UpdateTotalDayLogin(int day) { totalDayLogin = day; }
  // Begins a new cycle. The VIP pack is kept for good.
  void ResetAll() {
    listNormalRewardOrderClaimed.clear();
    listVipRewardOrderClaimed.clear();
    totalDayLogin = 1;
  }
};
