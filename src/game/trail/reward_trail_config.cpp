/*
 * Loads the trail's timed events from the config asset, checks them, and answers which event
 * covers a moment, what its steps need and how many pieces of a level count for it.
 * `RewardTrailEventDatas::Read` gathers the ladders by name first, then gives an event its own
 * copy of the ladder it names; an event built from sheet rows gets its steps through `SetData`
 * instead. The lookups return pointers into the stored vectors, so a result holds only while those
 * vectors stay unchanged.
 */
#include "game/trail/reward_trail_config.h"

#include <map>

#include "framework/prelude.h"
#include "framework/storage/config_reader.h"
#include "framework/utils/dates.h"
#include "game/puzzle/level/fragment_collections.h"

using namespace engine;

namespace {

std::string StepName(const RewardTrailUnlockInOrder& step) {
  return fmt::format("{0} - {1} - RewardValue: {2} - FragmentRequire: {3}", step.Order, EnumName(step.RewardType),
                     step.RewardValue, step.FragmentRequire);
}

std::string EventName(const RewardTrailEventBase& event) {
  return fmt::format("{0} - {1} - {2} - [{3} - {4}]", event.Order, EnumName(event.EventType),
                     EnumName(event.EventColor), event.DayStart, event.DayEnd);
}

}  // namespace

void RewardTrailUnlockInOrder::Read(const ConfigReader& in) {
  READ_FIELDS(in, Order, FragmentRequire, RewardType, RewardValue);
  in.Check(FragmentRequire > 0, "step {} must need at least one fragment", Order);
  // Inside this struct the member `RewardType` hides the enum of the same name, so the enum has to
  // be written with `::`. The four kinds listed are the ones that `RewardItemAnimUI::PayNow` knows
  // how to pay.
  const bool paid = RewardType == ::RewardType::Coin || RewardType == ::RewardType::Jetpack ||
                    RewardType == ::RewardType::Sort || RewardType == ::RewardType::Shuffle;
  in.Check(paid && RewardValue > 0, "step {} must pay coins or a booster", Order);
  name = StepName(*this);
}

RewardTrailEventBase::RewardTrailEventBase(const RewarTrailEventDatasParse& row,
                                           const std::vector<RewardTrailUnlockInOrderParse>& steps)
    : Order(row.Order),
      EventType(row.RewardTrailEventType),
      EventColor(row.RewardTrailEventColor),
      DayStart(row.DayStart),
      DayEnd(row.DayEnd) {
  name = EventName(*this);
  SetData(steps);
}

// Rebuilds the ladder from sheet rows, dropping the steps held before. Pointers handed out by
// `GetRewardTrailUnlockInOrder` are invalid afterwards.
void RewardTrailEventBase::SetData(const std::vector<RewardTrailUnlockInOrderParse>& steps) {
  listRewardUnlockInOrder.clear();
  for (const RewardTrailUnlockInOrderParse& row : steps) {
    RewardTrailUnlockInOrder step{.Order = row.Order, .FragmentRequire = row.FragmentRequire};
    const std::pair<RewardType, int> amounts[] = {{RewardType::Coin, row.RewardCoin},
                                                  {RewardType::Jetpack, row.RewardJetpack},
                                                  {RewardType::Sort, row.RewardSort},
                                                  {RewardType::Shuffle, row.RewardShuffle}};
    // A row with no positive amount keeps this default of 5 coins.
    step.RewardType = RewardType::Coin;
    step.RewardValue = 5;
    // A step pays one kind, so the first positive amount in the order of the table wins. A row
    // with 0 coins, 2 jetpacks and 1 sort becomes Jetpack x2, and the sort is dropped.
    for (const auto& [type, amount] : amounts) {
      if (amount <= 0) continue;
      step.RewardType = type;
      step.RewardValue = amount;
      break;
    }
    step.name = StepName(step);
    listRewardUnlockInOrder.push_back(step);
  }
}

const RewardTrailUnlockInOrder* RewardTrailEventBase::GetRewardTrailUnlockInOrder(int order) const {
  if (listRewardUnlockInOrder.empty()) {
    Log("---> no more reward in list");
    return nullptr;
  }
  // Matches the step's own `Order`, not its place in the vector, because steps from `SetData` are
  // neither sorted nor checked for gaps.
  for (const RewardTrailUnlockInOrder& step : listRewardUnlockInOrder) {
    if (step.Order == order) return &step;
  }
  Log("---> rewardUnlock is null");
  return nullptr;
}

// Searches for orders 1, 2, 3 and so on until one is absent, so entry i belongs to order i + 1.
// Steps with orders 1, 2 and 4 give two entries; the fourth is out of reach.
std::vector<int> RewardTrailEventBase::FragmentRequires() const {
  std::vector<int> require;
  for (;;) {
    const int order = int(require.size()) + 1;
    const auto step = std::ranges::find(listRewardUnlockInOrder, order, &RewardTrailUnlockInOrder::Order);
    if (step == listRewardUnlockInOrder.end()) return require;
    require.push_back(step->FragmentRequire);
  }
}

// Dereferences the parsed day without a test, so `DayStart` must be readable; for events from the
// asset, `Read` checks that first.
engine::DateTime RewardTrailEventBase::Start() const { return *Utils::ConvertStringToStartOfDay(DayStart); }
engine::DateTime RewardTrailEventBase::End() const { return *Utils::ConvertStringToEndOfDay(DayEnd); }

void RewardTrailEventBase::Read(const ConfigReader& in) {
  READ_FIELDS(in, Order, EventType, EventColor, DayStart, DayEnd);
  in.Label(fmt::format("event {}", Order));
  const auto start = Utils::ConvertStringToStartOfDay(DayStart);
  const auto end = Utils::ConvertStringToEndOfDay(DayEnd);
  in.Check(start && end, "its days must read as yyyy_MM_dd");
  // Equal days pass as well: the start of a day lies before its end, so an event may last a single
  // day.
  in.Check(*start <= *end, "it ends before it starts");
  in.Check(EventColor != ItemColor::Undefine && EventColor != ItemColor::Black, "it collects no colour of cat");
  name = EventName(*this);
}

const RewardTrailEventBase* RewardTrailEventDatas::GetEventByOrder(int order) const {
  Log("---> GetEventByOrder: {}", order);
  for (const RewardTrailEventBase& event : ListRewardEventDatas) {
    if (event.Order == order) return &event;
  }
  return nullptr;
}

// Both bounds are inclusive, and where two events overlap the one listed earlier wins.
const RewardTrailEventBase* RewardTrailEventDatas::EventAt(engine::DateTime now) const {
  for (const RewardTrailEventBase& event : ListRewardEventDatas) {
    if (now >= event.Start() && now <= event.End()) return &event;
  }
  return nullptr;
}

// Events share their ladders: each names one of the asset's ladders, whose steps count from 1.
int PiecesFor(const RewardTrailEventBase& event, const FragmentCollections& level) {
  switch (event.EventType) {
    case RewardTrailEventType::CatEvent:
      return level.GetFragmentInCatCollection(event.EventColor);
    case RewardTrailEventType::Car4SeatEvent:
      return level.GetFragmentInCarCollection(CarType::Car_4_seat, event.EventColor);
    case RewardTrailEventType::Car6SeatEvent:
      return level.GetFragmentInCarCollection(CarType::Car_6_seat, event.EventColor);
    case RewardTrailEventType::Car10SeatEvent:
      return level.GetFragmentInCarCollection(CarType::Car_10_seat, event.EventColor);
  }
  return 0;
}

void RewardTrailEventDatas::Read(const ConfigReader& in) {
  std::map<std::string, std::vector<RewardTrailUnlockInOrder>> ladders;
  for (const ConfigReader& ladder : in["ladders"].Items()) {
    const auto name = ladder["name"].As<std::string>();
    auto steps = ladder["steps"].As<std::vector<RewardTrailUnlockInOrder>>();
    // Orders must run 1, 2, 3 without a gap, since `FragmentRequires` stops at the first one
    // missing and the later steps could never be reached.
    for (std::size_t i = 0; i < steps.size(); ++i) {
      ladder.Check(steps[i].Order == int(i) + 1, "ladder {}: step {} stands in place {}", name, steps[i].Order, i + 1);
    }
    ladder.Check(!steps.empty(), "ladder {} has no step", name);
    // `emplace` keeps the entry already there, so a second ladder with the same name is ignored.
    ladders.emplace(name, std::move(steps));
  }
  for (const ConfigReader& entry : in["ListRewardEventDatas"].Items()) {
    RewardTrailEventBase event;
    event.Read(entry);
    const auto ladder = ladders.find(entry["ladder"].As<std::string>());
    entry.Check(ladder != ladders.end(), "event {} names no ladder of the asset", event.Order);
    // Copied, not moved, because several events may name the same ladder.
    event.listRewardUnlockInOrder = ladder->second;
    ListRewardEventDatas.push_back(std::move(event));
  }
  // `MaxEventOrder` reads the last element without a test and depends on the list not being empty.
  in.Check(!ListRewardEventDatas.empty(), "the trail needs at least one event");
}
