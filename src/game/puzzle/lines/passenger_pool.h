// The cats that have yet to enter a line, in the order in which they will.
#pragma once

#include <optional>
#include <string_view>

#include "game/puzzle/lines/line_difficulty.h"

class PassengerPool {
 public:
  static constexpr std::string_view ERROR_NO_MORE_COLOR = "No more color to spawn";

  virtual ~PassengerPool() = default;

  virtual int GetTotalPassengerInPool() const = 0;
  // An index outside the pool appends.
  virtual void AddOrInsertPassengerDataToPool(PassengerData data, int index) = 0;
  // The first record of that colour and type, or for Undefine the front record whatever its type. It stays in the
  // pool: whoever makes its cat takes it out first.
  virtual std::optional<PassengerData> TryGetPassengerDataFromPool(ItemColor color, CatType type) const = 0;
  virtual bool IsPoolDataEmpty() const = 0;
  // Takes out that very record; false when the pool does not hold it.
  virtual bool RemovePassengerDataInPool(const PassengerData& data) = 0;
  // The records' colours, front first. The list is the pool's own and holds until the next call.
  virtual const std::vector<ItemColor>& GetAllPassenger() const = 0;

  // Takes out the first normal cat of that colour, when there is one.
  std::optional<PassengerData> TryTakePassengerData(ItemColor color);
  // Takes out up to `amount` normal cats of that colour, in the order drawn.
  PassengerList GetPassengerDataInPoolForVIP(ItemColor color, int amount);

 protected:
  void ProcessVIPPassengers(const PassengerLineData& line);
};

// The flat pool: every row is cut into clumps at the start, whatever its difficulty.
class PoolPassengerManager final : public PassengerPool {
 public:
  PoolPassengerManager(const PassengerLineData& line, engine::Random& random);

  int GetTotalPassengerInPool() const override { return int(poolPassengerDatas.size()); }
  void AddOrInsertPassengerDataToPool(PassengerData data, int index) override;
  std::optional<PassengerData> TryGetPassengerDataFromPool(ItemColor color, CatType type) const override;
  bool IsPoolDataEmpty() const override { return poolPassengerDatas.empty(); }
  bool RemovePassengerDataInPool(const PassengerData& data) override;
  const std::vector<ItemColor>& GetAllPassenger() const override;

 private:
  void CreatePoolColor(engine::Random& random);
  // Each row cut into clumps, row after row.
  void ProcessRegularPassengers(engine::Random& random);
  // -1 when the pool holds no cat of that colour and type.
  int IndexOfDataInPool(ItemColor color, CatType type) const;

  PassengerList poolPassengerDatas;
  // Of the row being cut.
  std::vector<GroupSpawnRate> groupSpawnRateDics;
  PassengerLineData passengerLineData;
  PassengerColorListCreator passengerColorListCreator;
  PassengerGroupSpawnRateCreator groupSpawnRateCreator;
  mutable std::vector<ItemColor> listItemColor;
};

// The group pool: each row is ordered by its difficulty when it comes to the front, against the board of that moment.
class PoolPassengerManagerV2 final : public PassengerPool {
 public:
  // The generator must outlive the pool.
  PoolPassengerManagerV2(const PassengerLineData& line, BoardColors board, engine::Random& random);

  int GetTotalPassengerInPool() const override;
  void AddOrInsertPassengerDataToPool(PassengerData data, int index) override;
  std::optional<PassengerData> TryGetPassengerDataFromPool(ItemColor color, CatType type) const override;
  bool IsPoolDataEmpty() const override { return poolPassengerData.empty(); }
  bool RemovePassengerDataInPool(const PassengerData& data) override;
  const std::vector<ItemColor>& GetAllPassenger() const override;

 private:
  // One row's cats. A group leaves the pool as soon as it is empty.
  struct GroupPassengerPool {
    GroupPassengerPool() = default;
    GroupPassengerPool(const GroupPassenger& row, const LineDifficultyFactory& factory, engine::Random& random);

    int TotalPassenger() const { return int(passengersData.size()); }
    // Once, when the group reaches the front.
    void SortPassengerByDifficulty();
    // The records' colours, front first; the list is the group's own.
    const std::vector<ItemColor>& GetAllColor() const;
    bool TryRemovePassengerData(const PassengerData& data);
    std::optional<PassengerData> TryGetFirstPassengerData() const;
    std::optional<PassengerData> TryGetPassengerDataByColor(ItemColor color, CatType type) const;
    void AddPassengerData(PassengerData data) { passengersData.push_back(std::move(data)); }
    // Inside the group only: a record for an index past its end is not added.
    void InsertPassengerData(int index, PassengerData data);

    // Null for a difficulty that has none; such a group keeps its order.
    ILineDifficultyStrategy* lineDifficultyStrategy = nullptr;
    PassengerColorListCreator passengerColorListCreator;
    GroupPassenger groupPassengerData;
    bool isSorted = false;
    PassengerList passengersData;
    mutable std::vector<ItemColor> listColor;
  };

  void InitializePool(engine::Random& random);
  void SortDifficultyForNextGroup();
  // The first record of that colour and type in the first group that has one.
  std::optional<PassengerData> GetPassengerDataByColorAndType(ItemColor color, CatType type) const;

  LineDifficultyFactory lineDifficultyFactory;
  std::vector<GroupPassenger> groupPassengers;
  std::vector<GroupPassengerPool> poolPassengerData;
  mutable std::vector<ItemColor> listItemColor;
};
