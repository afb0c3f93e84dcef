// The schedule of the reward trail: timed events in UTC days, each collecting one kind of piece up a ladder of steps.
#pragma once

#include <string>
#include <vector>

#include "engine/ports/clock.h"
#include "game/constants/reward.h"
#include "game/trail/event_icon_config.h"

class FragmentCollections;

NAMED_ENUM(RewardTrailEventColor, Red = 1, Blue, Green, Purple, Pink, Bronze, Orange, White, Yellow, All)

struct RewardTrailUnlockInOrder {
  std::string name;
  int Order = 0;
  int FragmentRequire = 0;
  ::RewardType RewardType = ::RewardType::Coin;
  int RewardValue = 0;

  void Read(const GFramework::ConfigReader& in);
};

// Rows of the designers' sheet.
struct RewarTrailEventDatasParse {
  int Order = 0;
  ::RewardTrailEventType RewardTrailEventType = ::RewardTrailEventType::CatEvent;
  ItemColor RewardTrailEventColor = ItemColor::Red;
  std::string DayStart;
  std::string DayEnd;
};
struct RewardTrailUnlockInOrderParse {
  int Order = 0;
  int FragmentRequire = 0;
  int RewardCoin = 0;
  int RewardJetpack = 0;
  int RewardSort = 0;
  int RewardShuffle = 0;
};

struct RewardTrailEventBase {
  RewardTrailEventBase() = default;
  RewardTrailEventBase(const RewarTrailEventDatasParse& row, const std::vector<RewardTrailUnlockInOrderParse>& steps);

  std::string name;
  int Order = 0;
  RewardTrailEventType EventType = RewardTrailEventType::CatEvent;
  ItemColor EventColor = ItemColor::Red;
  // "2027_01_04": the first and the last day, both whole.
  std::string DayStart;
  std::string DayEnd;
  std::vector<RewardTrailUnlockInOrder> listRewardUnlockInOrder;

  const std::vector<RewardTrailUnlockInOrder>& ListRewardUnlockInOrder() const { return listRewardUnlockInOrder; }
  // Logged, and nothing, for an order that has no step.
  const RewardTrailUnlockInOrder* GetRewardTrailUnlockInOrder(int order) const;
  // What each step from the first needs, for `FillOrders`: the ladder ends before the first order without a step.
  std::vector<int> FragmentRequires() const;
  void SetData(const std::vector<RewardTrailUnlockInOrderParse>& steps);
  // The first and the last instant of the event.
  engine::DateTime Start() const;
  engine::DateTime End() const;

  void Read(const GFramework::ConfigReader& in);
};

// The pieces of a level that count for the event: the cats of its colour, or the cars of its size and colour.
int PiecesFor(const RewardTrailEventBase& event, const FragmentCollections& level);

struct RewardTrailEventDatas {
  std::vector<RewardTrailEventBase> ListRewardEventDatas;

  const RewardTrailEventBase* GetEventByOrder(int order) const;
  int MaxEventOrder() const { return ListRewardEventDatas.back().Order; }
  // The first event that covers the moment, or null.
  const RewardTrailEventBase* EventAt(engine::DateTime now) const;

  void Read(const GFramework::ConfigReader& in);
};
