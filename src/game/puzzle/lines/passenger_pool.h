// The cats that have yet to enter a line, in the order in which they will.
#pragma once

#include <optional>

#include "game/puzzle/lines/line_difficulty.h"

class PassengerPool {
 public:
  virtual ~PassengerPool() = default;

  virtual int GetTotalPassengerInPool() const = 0;
  virtual PassengerList GetAllPassenger() const = 0;
  // An index outside the pool appends.
  virtual void AddOrInsertPassengerDataToPool(PassengerData data, int index) = 0;
  // Takes out the first record like that one; false when there is none.
  virtual bool RemovePassengerDataInPool(PassengerData data) = 0;
  // Takes out the front record.
  virtual std::optional<PassengerData> TryGetPassengerDataFromPool() = 0;

  bool IsPoolDataEmpty() const { return GetTotalPassengerInPool() == 0; }
  // Takes out the first record like that one when there is one, quietly otherwise.
  bool TryTakePassengerData(PassengerData data);
  // Takes out up to `amount` normal cats of that colour.
  PassengerList GetPassengerDataInPoolForVIP(ItemColor color, int amount);

 protected:
  void ProcessVIPPassengers(const PassengerLineData& line);
};

// The flat pool: every row is cut into clumps at the start, whatever its difficulty.
class PoolPassengerManager final : public PassengerPool {
 public:
  PoolPassengerManager(const PassengerLineData& line, engine::Random& random);

  int GetTotalPassengerInPool() const override { return int(poolPassengerDatas.size()); }
  PassengerList GetAllPassenger() const override { return poolPassengerDatas; }
  void AddOrInsertPassengerDataToPool(PassengerData data, int index) override;
  bool RemovePassengerDataInPool(PassengerData data) override;
  std::optional<PassengerData> TryGetPassengerDataFromPool() override;

 private:
  void CreatePoolColor(engine::Random& random);
  // Each row cut into clumps, row after row.
  void ProcessRegularPassengers(engine::Random& random);

  PassengerLineData passengerLineData;
  PassengerList poolPassengerDatas;
};

// The group pool: each row is ordered by its difficulty when it comes to the front, against the board of that moment.
class PoolPassengerManagerV2 final : public PassengerPool {
 public:
  // The generator must outlive the pool.
  PoolPassengerManagerV2(const PassengerLineData& line, BoardColors board, engine::Random& random);

  int GetTotalPassengerInPool() const override;
  PassengerList GetAllPassenger() const override;
  void AddOrInsertPassengerDataToPool(PassengerData data, int index) override;
  bool RemovePassengerDataInPool(PassengerData data) override;
  std::optional<PassengerData> TryGetPassengerDataFromPool() override;

 private:
  // One row's cats. A group leaves the pool as soon as it is empty.
  struct GroupPassengerPool {
    int TotalPassenger() const { return int(passengersData.size()); }
    // Once, when the group reaches the front.
    void SortPassengerByDifficulty();
    bool TryRemovePassengerData(PassengerData data);
    void AddPassengerData(PassengerData data) { passengersData.push_back(data); }

    GroupPassenger groupPassengerData;
    PassengerList passengersData;
    // Null for a difficulty that has none; such a group keeps its order.
    ILineDifficultyStrategy* lineDifficultyStrategy = nullptr;
    bool isSorted = false;
  };

  void SortDifficultyForNextGroup();

  LineDifficultyFactory lineDifficultyFactory;
  std::vector<GroupPassengerPool> poolPassengerData;
};
