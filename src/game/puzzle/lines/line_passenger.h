// One queue of cats. They stand on its places head first, and new ones come in at the last place from its pool.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "framework/prelude.h"
#include "game/puzzle/level/color_data_sort.h"
#include "game/puzzle/lines/passenger_pool.h"

class PassengerController;
class PassengerSpawner;

using Cats = std::vector<engine::Ref<PassengerController>>;

// A standing place. A walking cat does not hold the places that it crosses.
class SlotInLine : public engine::Component {
 public:
  engine::Vec3 GetWordPosition() const { return Position(); }
  bool IsFree() const { return !passengerController; }
  PassengerController* Passenger() const { return passengerController.Get(); }
  void SetPassenger(PassengerController& cat);
  void ResetPassenger() { passengerController = nullptr; }

 private:
  engine::Ref<PassengerController> passengerController;
};

// The colour at the head of a line and how many cats of it stand there in a row.
class HeadLineData {
 public:
  // Undefine for an empty line.
  ItemColor FirstColor = ItemColor::Undefine;
  int CountFisrtColor = 0;

  void SetHeadColor(ItemColor color) { FirstColor = color; }
  void SetHeadColorCount(int count) { CountFisrtColor = count; }
};

// The paint that a line's cats put on. Our renderer colours each mesh through its own tint, so a cat sets the line's
// paint and applies it to its renderer at once, and the next cat sets it afresh.
struct PoolPassengerProperty {
  engine::Color tint{1};

  void ApplyTo(engine::MeshRenderer& renderer) const { renderer.tint = tint; }
};

class LinePassenger : public engine::Component {
 public:
  enum class PoolKind { Flat, Group };

  // Where a standing cat was, and which way it faced, when a sort began: its place in the line is handed to the cat
  // that the sort puts there.
  struct PassengerInformation {
    engine::Vec3 passengerPosition{0};
    // Of the cat's turning part.
    engine::Vec3 passengerEulerAgnles{0};
  };

  void Init(const PassengerLineData& record, const BoardColors& board);
  // Brings in cats until the line is full or the pool empty, then calls the callback that it was given last.
  void StartSpawn(engine::Callback complete);
  // Ends its refills and sorts, for good.
  void Stop();
  void AddPassenger(PassengerController& cat);
  // Once only.
  void AddPassengerCache(PassengerController& cat);
  void UpdatePassengerIndex();
  void RemovePassenger(PassengerController& cat);
  // The cat has gone back to the object pool.
  void ReturnToPool(PassengerController& cat);

  // The head, when it stands still at its place and is bound to no car.
  PassengerController* TryGetFirstPassenger() const;
  // Undefine for an empty line.
  ItemColor GetFirstColor() const;
  // The run of the head's colour; 0 for an empty line.
  int GetTotalFirstColorPassenger() const;
  // The line's own record, brought up to date. A head that is still walking counts.
  const HeadLineData& GetHeadLineData();
  // In order of first appearance from the head.
  std::vector<ItemColor> GetAllColorInline() const;
  const Cats& Passengers() const { return listPassengers; }
  int GetPassengerIndex(const PassengerController& cat) const;

  SlotInLine* GetLastSlotInline() const { return ListSlotInLine.back().Get(); }
  SlotInLine* GetSlotInLineByIndex(int index) const { return ListSlotInLine.at(index).Get(); }
  // -1 for a place of another line.
  int GetSlotIndex(const SlotInLine& place) const;
  const std::vector<engine::Ref<SlotInLine>>& GetListSlotInLine() const { return ListSlotInLine; }
  SlotInLine* GetSlotSpawnForVIP() const { return GetSlotInLineByIndex(SLotForVIP); }
  // Nothing while a cat stands on the entry place.
  SlotInLine* TryGetLastFreeSlot() const;
  int GetCountPassenger() const { return int(listPassengers.size()); }
  int GetTotalSlotInLineCount() const { return int(ListSlotInLine.size()); }
  bool IsMaxPassenger() const { return GetCountPassenger() == GetTotalSlotInLineCount(); }
  int GetTotalPassengerNeedInline() const { return GetTotalSlotInLineCount() - GetCountPassenger(); }
  // A sort has chosen the new order and not yet shown it.
  bool IsSortPending() const { return !listPassengersSort.empty(); }
  PassengerPool* Pool() const { return poolPassengerManager.get(); }
  // Standing, and in the pool.
  int GetTotalPassengerLeft() const;
  // The colours of those in the pool, front first; the list holds until the next call.
  const std::vector<ItemColor>& GetAllPassenger() const;
  // The colour of every cat that has no seat yet, also in the middle of a booster. Special cats are Black.
  std::vector<ItemColor> Unseated() const;
  // The new order while a sort is pending, and the cats drawn from the pool for the jetpack's car.
  const Cats& PendingOrder() const { return listPassengersSort; }
  const Cats& Fetched() const { return fetched_; }

  // Up to `amount` cats of that colour for the jetpack's car. They stay in the line until they board.
  Cats GetListPassengerExistInLineForVIP(ItemColor color, int amount);
  Cats GetListPassengerInPoolForVIP(ItemColor color, int amount);

  // False for a line too short to sort.
  bool TrySortLineWithNeededColor(std::vector<ColorDataSort>& needs, engine::Callback callback);
  // The poses of the standing cats, head first.
  std::vector<PassengerInformation> GetOriginalPassengerInfo() const;
  void LinePlayEmoji();

  // The line's record's, from its Init.
  int LineID = 0;
  // Set in the scene; nothing reads it.
  engine::Ref<engine::Object> PassengerHolder;
  // The head's place first.
  std::vector<engine::Ref<SlotInLine>> ListSlotInLine;
  // Cats for the jetpack's car that stand behind this place start from it.
  int SLotForVIP = 0;
  PoolKind poolKind = PoolKind::Group;
  // Made at the first Init when the scene gives none.
  engine::Ref<PassengerSpawner> passengerSpawner;
  PoolPassengerProperty poolPassengerProperty;

 private:
  engine::Routine ISortLine(engine::Callback callback, std::vector<PassengerInformation> poses);
  // Every standing cat but a special one shows a random colour for a moment.
  void SimulateSortAnimation();
  // The new order takes the places, each cat the pose of the one that stood there when the sort began.
  void FinalizeSort(const std::vector<PassengerInformation>& poses);

  std::unique_ptr<PassengerPool> poolPassengerManager;
  Cats listPassengers;
  // Every cat that has stood in the line and is still to be seen, in a car or not.
  Cats listPassengersCache;
  // The new order, while a sort is pending.
  Cats listPassengersSort;
  // Drawn from the pool for the jetpack's car, and waiting for their turn to board.
  Cats fetched_;
  HeadLineData headLineData;
};
