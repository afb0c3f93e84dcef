/*
 * Keeps the records of waiting cats in queue order, either as one flat list or as one group for
 * each row. Both pools are filled with the regular rows first and the special cats second, because
 * a special cat's place is an index among records already there. A lookup hands out a copy and
 * leaves the pool unchanged; a separate removal then finds the same record by its identity. The
 * group pool sorts just its front group, once at the start and again whenever an emptied group
 * makes way for the next.
 */
#include "game/puzzle/lines/passenger_pool.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"

using engine::Log;

namespace {

// Equality of records compares identity, so a copy finds its own record, while another cat of the
// same colour and type does not match. Erasing keeps the order of the rest.
bool RemoveRecord(PassengerList& records, const PassengerData& data) {
  const auto found = std::ranges::find(records, data);
  if (found == records.end()) return false;
  records.erase(found);
  return true;
}

// Searches from the front. A miss gives the end of the list passed in, so callers compare with
// that same list's end.
PassengerList::const_iterator FindByColorAndType(const PassengerList& records, ItemColor color, CatType type) {
  return std::ranges::find_if(records, [color, type](const PassengerData& record) {
    return record.ItemColor == color && record.CatType == type;
  });
}

// Appends without clearing, so a caller that reuses its list empties it first.
void CollectColors(const PassengerList& records, std::vector<ItemColor>& colors) {
  for (const auto& record : records) colors.push_back(record.ItemColor);
}

}  // namespace

std::optional<PassengerData> PassengerPool::TryTakePassengerData(ItemColor color) {
  auto record = TryGetPassengerDataFromPool(color, CatType::Normal);
  // The record is a copy, so it stays valid after the pool has erased its own.
  if (record) RemovePassengerDataInPool(*record);
  return record;
}

PassengerList PassengerPool::GetPassengerDataInPoolForVIP(ItemColor color, int amount) {
  PassengerList taken;
  // The signed size makes a zero or negative amount end the loop at once. When 3 are wanted and 2
  // are there, the third try finds none and the 2 are returned.
  while (std::ssize(taken) < amount) {
    auto record = TryTakePassengerData(color);
    if (!record) {
      Log("{}", ERROR_NO_MORE_COLOR);
      break;
    }
    taken.push_back(std::move(*record));
  }
  return taken;
}

void PassengerPool::ProcessVIPPassengers(const PassengerLineData& line) {
  for (const auto& vip : line.ListVipCatData) {
    // There is no black cat that is not special.
    if (vip.vipCatType == CatType::Normal) {
      Log("A special cat of line {} has no kind, at {}", line.LineID, vip.order);
      continue;
    }
    // Orders count from 1. Each insertion shifts the records behind it, so the list's sequence
    // matters: orders 1 then 3 into A B C give V A W B C, but 3 before 1 pushes the earlier one on
    // to fourth place. An order of 0 becomes -1, which appends.
    AddOrInsertPassengerDataToPool({ItemColor::Black, vip.vipCatType}, vip.order - 1);
  }
}

PoolPassengerManager::PoolPassengerManager(const PassengerLineData& line, engine::Random& random)
    : passengerLineData(line) {
  CreatePoolColor(random);
}

void PoolPassengerManager::CreatePoolColor(engine::Random& random) {
  poolPassengerDatas.clear();
  // Rows go in before the special cats: in a list that is still empty, any index would append, and
  // the rows would then line up behind them.
  ProcessRegularPassengers(random);
  ProcessVIPPassengers(passengerLineData);
}

void PoolPassengerManager::ProcessRegularPassengers(engine::Random& random) {
  for (const auto& row : passengerLineData.ListGroupPassenger) {
    // Replaced for each row, since the sorter needs the rates of the row being cut.
    groupSpawnRateDics = groupSpawnRateCreator.CreateGroupSpawnRate(row);
    auto clumps =
        LineColorSorter::SortColors(passengerColorListCreator.CreateColorList(row, random), groupSpawnRateDics, random);
    std::ranges::move(clumps, std::back_inserter(poolPassengerDatas));
  }
}

void PoolPassengerManager::AddOrInsertPassengerDataToPool(PassengerData data, int index) {
  // With 5 records, indices 0 to 4 insert before the record there; 5 and -1 both append.
  const bool inside = index >= 0 && index < GetTotalPassengerInPool();
  poolPassengerDatas.insert(inside ? poolPassengerDatas.begin() + index : poolPassengerDatas.end(), std::move(data));
}

int PoolPassengerManager::IndexOfDataInPool(ItemColor color, CatType type) const {
  const auto found = FindByColorAndType(poolPassengerDatas, color, type);
  return found == poolPassengerDatas.end() ? -1 : int(found - poolPassengerDatas.begin());
}

std::optional<PassengerData> PoolPassengerManager::TryGetPassengerDataFromPool(ItemColor color, CatType type) const {
  if (poolPassengerDatas.empty()) return std::nullopt;
  // The type is ignored here, which is how the refill, asking for Undefine and Normal, also
  // receives special cats when they reach the front.
  if (color == ItemColor::Undefine) return poolPassengerDatas.front();
  const int index = IndexOfDataInPool(color, type);
  if (index < 0) return std::nullopt;
  return poolPassengerDatas[index];
}

bool PoolPassengerManager::RemovePassengerDataInPool(const PassengerData& data) {
  return RemoveRecord(poolPassengerDatas, data);
}

const std::vector<ItemColor>& PoolPassengerManager::GetAllPassenger() const {
  listItemColor.clear();
  CollectColors(poolPassengerDatas, listItemColor);
  return listItemColor;
}

PoolPassengerManagerV2::PoolPassengerManagerV2(const PassengerLineData& line, BoardColors board, engine::Random& random)
    : lineDifficultyFactory(std::move(board), random), groupPassengers(line.ListGroupPassenger) {
  // Sorts the first group before any special cat is in it, so those placed there keep their index.
  // Those placed in later groups are part of the list when that group is sorted.
  InitializePool(random);
  ProcessVIPPassengers(line);
}

void PoolPassengerManagerV2::InitializePool(engine::Random& random) {
  for (const auto& row : groupPassengers) {
    GroupPassengerPool group(row, lineDifficultyFactory, random);
    // A row without cats would stop the refill for good.
    if (group.TotalPassenger() > 0) poolPassengerData.push_back(std::move(group));
  }
  SortDifficultyForNextGroup();
}

// The colour list creator must stay declared before the records in the class, because members are
// built in that order and the records are made by it.
PoolPassengerManagerV2::GroupPassengerPool::GroupPassengerPool(const GroupPassenger& row,
                                                               const LineDifficultyFactory& factory,
                                                               engine::Random& random)
    : groupPassengerData(row), passengersData(passengerColorListCreator.CreateColorList(row, random)) {
  if (!passengersData.empty()) lineDifficultyStrategy = factory.GetLineDifficultyStrategy(row.Difficulty);
}

void PoolPassengerManagerV2::GroupPassengerPool::SortPassengerByDifficulty() {
  // The flag is set even when there is no strategy. It makes repeated calls harmless, such as the
  // one after a group behind the front has been erased.
  if (std::exchange(isSorted, true) || !lineDifficultyStrategy) return;
  passengersData = lineDifficultyStrategy->SortWithDifficulty(std::move(passengersData), groupPassengerData);
}

const std::vector<ItemColor>& PoolPassengerManagerV2::GroupPassengerPool::GetAllColor() const {
  listColor.clear();
  CollectColors(passengersData, listColor);
  return listColor;
}

bool PoolPassengerManagerV2::GroupPassengerPool::TryRemovePassengerData(const PassengerData& data) {
  return RemoveRecord(passengersData, data);
}

std::optional<PassengerData> PoolPassengerManagerV2::GroupPassengerPool::TryGetFirstPassengerData() const {
  if (passengersData.empty()) return std::nullopt;
  return passengersData.front();
}

std::optional<PassengerData> PoolPassengerManagerV2::GroupPassengerPool::TryGetPassengerDataByColor(
    ItemColor color, CatType type) const {
  const auto found = FindByColorAndType(passengersData, color, type);
  if (found == passengersData.end()) return std::nullopt;
  return *found;
}

// The index must not be negative, as only the upper end is checked.
void PoolPassengerManagerV2::GroupPassengerPool::InsertPassengerData(int index, PassengerData data) {
  if (index < TotalPassenger()) passengersData.insert(passengersData.begin() + index, std::move(data));
}

int PoolPassengerManagerV2::GetTotalPassengerInPool() const {
  int total = 0;
  for (const auto& group : poolPassengerData) total += group.TotalPassenger();
  return total;
}

const std::vector<ItemColor>& PoolPassengerManagerV2::GetAllPassenger() const {
  listItemColor.clear();
  for (const auto& group : poolPassengerData) {
    const auto& colors = group.GetAllColor();
    listItemColor.insert(listItemColor.end(), colors.begin(), colors.end());
  }
  return listItemColor;
}

void PoolPassengerManagerV2::AddOrInsertPassengerDataToPool(PassengerData data, int index) {
  for (std::size_t group = 0, sum = 0; group < poolPassengerData.size() && index >= 0; ++group) {
    GroupPassengerPool& pool = poolPassengerData[group];
    // With groups of 3 and 4 records, index 5 skips the first group and becomes 2 in the second.
    // Index 3 becomes 0 there, so a boundary belongs to the later group. It cannot go negative, as
    // a group is skipped only when the index lies at or past its end.
    const int at = index - int(sum);
    if (at < pool.TotalPassenger()) {
      if (data.IsSpecial()) Log("InsertPassengerData, group [{}], at [{}]", group, at);
      pool.InsertPassengerData(at, std::move(data));
      return;
    }
    sum += pool.TotalPassenger();
  }
  Log("---> add data to end of pools");
  // What a sort hands back to a used-up pool is in the right order already.
  if (poolPassengerData.empty()) poolPassengerData.emplace_back().isSorted = true;
  poolPassengerData.back().AddPassengerData(std::move(data));
}

bool PoolPassengerManagerV2::RemovePassengerDataInPool(const PassengerData& data) {
  for (auto group = poolPassengerData.begin(); group != poolPassengerData.end(); ++group) {
    if (!group->TryRemovePassengerData(data)) continue;
    if (group->TotalPassenger() == 0) {
      // Erasing invalidates the iterator, so the loop must be left after this. The new front is
      // sorted before anyone can look up its first record.
      poolPassengerData.erase(group);
      SortDifficultyForNextGroup();
    }
    return true;
  }
  Log("Failed to remove passenger data: {}", data.name);
  return false;
}

std::optional<PassengerData> PoolPassengerManagerV2::GetPassengerDataByColorAndType(ItemColor color,
                                                                                    CatType type) const {
  // Groups behind the front have not been sorted yet, so which of their records comes first can
  // still change.
  for (const auto& group : poolPassengerData) {
    if (auto record = group.TryGetPassengerDataByColor(color, type)) return record;
  }
  return std::nullopt;
}

std::optional<PassengerData> PoolPassengerManagerV2::TryGetPassengerDataFromPool(ItemColor color, CatType type) const {
  if (poolPassengerData.empty()) return std::nullopt;
  // Groups are never left empty: rows without cats are dropped, used-up groups are erased, and a
  // group made for an added record receives it at once. So the front group has a record to give.
  if (color == ItemColor::Undefine) return poolPassengerData.front().TryGetFirstPassengerData();
  return GetPassengerDataByColorAndType(color, type);
}

void PoolPassengerManagerV2::SortDifficultyForNextGroup() {
  // The pool may be empty here, after its last group has been erased.
  if (!poolPassengerData.empty()) poolPassengerData.front().SortPassengerByDifficulty();
}
