#include "game/puzzle/lines/passenger_pool.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/log.h"

using engine::Log;

namespace {

constexpr std::string_view ERROR_NO_MORE_COLOR = "No more color to spawn";

bool RemoveFirst(PassengerList& records, PassengerData data) {
  const auto found = std::ranges::find(records, data);
  if (found == records.end()) return false;
  records.erase(found);
  return true;
}

}  // namespace

PassengerList PassengerPool::GetPassengerDataInPoolForVIP(ItemColor color, int amount) {
  PassengerList taken;
  while (std::ssize(taken) < amount) {
    if (!TryTakePassengerData({color})) {
      Log("{}", ERROR_NO_MORE_COLOR);
      break;
    }
    taken.push_back({color});
  }
  return taken;
}

bool PassengerPool::TryTakePassengerData(PassengerData data) {
  const PassengerList all = GetAllPassenger();
  return std::ranges::find(all, data) != all.end() && RemovePassengerDataInPool(data);
}

void PassengerPool::ProcessVIPPassengers(const PassengerLineData& line) {
  for (const auto& vip : line.ListVipCatData) {
    // There is no black cat that is not special.
    if (vip.vipCatType == CatType::Normal) {
      Log("A special cat of line {} has no kind, at {}", line.LineID, vip.order);
      continue;
    }
    AddOrInsertPassengerDataToPool({ItemColor::Black, vip.vipCatType}, vip.order - 1);
  }
}

PoolPassengerManager::PoolPassengerManager(const PassengerLineData& line, engine::Random& random)
    : passengerLineData(line) {
  CreatePoolColor(random);
}

void PoolPassengerManager::CreatePoolColor(engine::Random& random) {
  poolPassengerDatas.clear();
  ProcessRegularPassengers(random);
  ProcessVIPPassengers(passengerLineData);
}

void PoolPassengerManager::ProcessRegularPassengers(engine::Random& random) {
  for (const auto& row : passengerLineData.ListGroupPassenger) {
    const auto clumps = LineColorSorter::SortColors(PassengerColorListCreator::CreateColorList(row, random),
                                                    PassengerGroupSpawnRateCreator::CreateGroupSpawnRate(row), random);
    poolPassengerDatas.insert(poolPassengerDatas.end(), clumps.begin(), clumps.end());
  }
}

void PoolPassengerManager::AddOrInsertPassengerDataToPool(PassengerData data, int index) {
  const bool inside = index >= 0 && index < GetTotalPassengerInPool();
  poolPassengerDatas.insert(inside ? poolPassengerDatas.begin() + index : poolPassengerDatas.end(), data);
}

bool PoolPassengerManager::RemovePassengerDataInPool(PassengerData data) {
  return RemoveFirst(poolPassengerDatas, data);
}

std::optional<PassengerData> PoolPassengerManager::TryGetPassengerDataFromPool() {
  if (poolPassengerDatas.empty()) return {};
  const PassengerData front = poolPassengerDatas.front();
  RemovePassengerDataInPool(front);
  return front;
}

PoolPassengerManagerV2::PoolPassengerManagerV2(const PassengerLineData& line, BoardColors board, engine::Random& random)
    : lineDifficultyFactory(std::move(board), random) {
  for (const auto& row : line.ListGroupPassenger) {
    // A row without cats would stop the refill for good.
    auto records = PassengerColorListCreator::CreateColorList(row, random);
    if (records.empty()) continue;
    poolPassengerData.push_back(
        {row, std::move(records), lineDifficultyFactory.GetLineDifficultyStrategy(row.Difficulty)});
  }
  SortDifficultyForNextGroup();
  ProcessVIPPassengers(line);
}

void PoolPassengerManagerV2::GroupPassengerPool::SortPassengerByDifficulty() {
  if (std::exchange(isSorted, true) || !lineDifficultyStrategy) return;
  passengersData = lineDifficultyStrategy->SortWithDifficulty(std::move(passengersData), groupPassengerData);
}

bool PoolPassengerManagerV2::GroupPassengerPool::TryRemovePassengerData(PassengerData data) {
  return RemoveFirst(passengersData, data);
}

int PoolPassengerManagerV2::GetTotalPassengerInPool() const {
  int total = 0;
  for (const auto& group : poolPassengerData) total += group.TotalPassenger();
  return total;
}

PassengerList PoolPassengerManagerV2::GetAllPassenger() const {
  PassengerList all;
  for (const auto& group : poolPassengerData) {
    all.insert(all.end(), group.passengersData.begin(), group.passengersData.end());
  }
  return all;
}

void PoolPassengerManagerV2::AddOrInsertPassengerDataToPool(PassengerData data, int index) {
  for (std::size_t group = 0; group < poolPassengerData.size() && index >= 0; ++group) {
    PassengerList& records = poolPassengerData[group].passengersData;
    if (index < std::ssize(records)) {
      if (data.IsSpecial()) Log("InsertPassengerData, group [{}], at [{}]", group, index);
      records.insert(records.begin() + index, data);
      return;
    }
    index -= int(records.size());
  }
  Log("---> add data to end of pools");
  // What a sort hands back to a used-up pool is in the right order already.
  if (poolPassengerData.empty()) poolPassengerData.emplace_back().isSorted = true;
  poolPassengerData.back().AddPassengerData(data);
}

bool PoolPassengerManagerV2::RemovePassengerDataInPool(PassengerData data) {
  for (auto group = poolPassengerData.begin(); group != poolPassengerData.end(); ++group) {
    if (!group->TryRemovePassengerData(data)) continue;
    if (group->TotalPassenger() == 0) {
      poolPassengerData.erase(group);
      SortDifficultyForNextGroup();
    }
    return true;
  }
  Log("Failed to remove passenger data: {}_{}", EnumName(data.ItemColor), EnumName(data.CatType));
  return false;
}

std::optional<PassengerData> PoolPassengerManagerV2::TryGetPassengerDataFromPool() {
  if (poolPassengerData.empty()) return {};
  const PassengerData front = poolPassengerData.front().passengersData.front();
  RemovePassengerDataInPool(front);
  return front;
}

void PoolPassengerManagerV2::SortDifficultyForNextGroup() {
  if (!poolPassengerData.empty()) poolPassengerData.front().SortPassengerByDifficulty();
}
