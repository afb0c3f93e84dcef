// The level's lines of cats, and the one door through which the rest of the puzzle reaches them.
#pragma once

#include "game/puzzle/level/level_state.h"
#include "game/puzzle/lines/line_passenger.h"

class PassengerManager : public engine::Component {
 public:
  // The idle bubbles play while the level neither pauses nor has ended.
  void Start() override;
  void OnDisable() override;
  void Update() override;

  // Record i feeds line i. A line without a record stays empty.
  engine::Routine Init(std::vector<PassengerLineData> records, BoardColors board);
  // Ends every refill and sort, for good.
  void Stop();
  void OnLevelStateChange(LevelState state);

  // Refills every line, and calls back when they have all stopped.
  void StartSpawn(engine::Callback completeSpawn);
  void UpdatePassengerIndex();
  void RemovePassenger(PassengerController& cat);

  // The first ready head, in line order; the lines after it are not asked.
  PassengerController* TryGetFirstPassengerInLine() const;
  // One record for each line, in line order, refilled on every call.
  const std::vector<HeadLineData>& GetHeadLineDataOfAllLine();
  // In all lines and pools.
  int GetTotalPassenger() const;
  // As many as the level began with.
  int InitialPassengers() const { return initialPassengers_; }
  // The distinct colours of the standing cats.
  std::vector<ItemColor> GetAllColor() const;
  // The colour of every cat in the pools.
  std::vector<ItemColor> GetAllPassenger() const;

  // Up to `amount` cats of that colour: those that stand in a line, then new ones from the pools.
  Cats GetPassengerForVIPCar(ItemColor color, int amount);
  // False when no line can be sorted. The callback comes when the first has finished.
  bool TrySortAllLine(std::vector<ColorDataSort> needs, engine::Callback callback);

  std::vector<engine::Ref<LinePassenger>> listLinePassenger;

 private:
  static constexpr float delayAtbegin = 10;
  static constexpr float interval = 3.5f;

  // A callback that passes on the last of `calls` calls.
  engine::Callback AfterCalls(int calls, engine::Callback callback);

  std::vector<PassengerLineData> passengerLineDatas;
  std::vector<HeadLineData> listlineDatas;
  bool startPlayEmoji = false;
  float delay = delayAtbegin;
  float timer = 0;
  int initialPassengers_ = 0;
};
