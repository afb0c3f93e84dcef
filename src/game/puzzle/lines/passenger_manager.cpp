/*
 * Passes each request on to the level's lines and merges their answers into one result: a sum, a
 * joined list or a single callback for several lines. Init comes first, as it hands each line its
 * record and then counts the cats that the level begins with. Separately, a timer lets one line
 * picked at random show a bubble from time to time, and the level's state events switch that on
 * and off.
 */
#include "game/puzzle/lines/passenger_manager.h"

#include <algorithm>

#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/lines/passenger_controller.h"

using namespace engine;

Routine PassengerManager::Init(std::vector<PassengerLineData> records, BoardColors board) {
  passengerLineDatas = std::move(records);
  // Fits the records to the lines, so that the loop below can use one index for both: with 3
  // lines, 2 records gain an empty third, and 5 records lose the last two.
  passengerLineDatas.resize(listLinePassenger.size());
  for (std::size_t i = 0; i < passengerLineDatas.size(); ++i) listLinePassenger[i]->Init(passengerLineDatas[i], board);
  // Counted only after every line has been given its record, and not updated later, while
  // GetTotalPassenger follows the lines.
  initialPassengers_ = GetTotalPassenger();
  co_await NextFrame();
}

void PassengerManager::Stop() {
  startPlayEmoji = false;
  for (const auto& line : listLinePassenger) {
    if (line) line->Stop();
  }
}

void PassengerManager::Start() {
  delay = delayAtbegin;
  if (auto* level = LevelManager::Instance())
    level->OnLevelStateChangeEvent.Add(this, &PassengerManager::OnLevelStateChange);
}

void PassengerManager::OnDisable() {
  if (auto* level = LevelManager::Instance()) level->OnLevelStateChangeEvent.Remove(this);
}

void PassengerManager::OnLevelStateChange(LevelState state) {
  startPlayEmoji = state != LevelState::Pause && state != LevelState::EndGame;
}

void PassengerManager::Update() {
  // While switched off the timer keeps its value, so a pause postpones the next bubble and does
  // not restart the wait.
  if (!startPlayEmoji || listLinePassenger.empty()) return;
  timer += DeltaTime();
  if (timer < delay) return;
  timer = 0;
  delay = interval;
  listLinePassenger[Random::Looks().Range(0, int(listLinePassenger.size()))]->LinePlayEmoji();
}

Callback PassengerManager::AfterCalls(int calls, Callback callback) {
  // For 3 calls the count goes 2, 1, 0 and the third call is passed on. A further call takes it
  // below zero and does nothing.
  return {this, [calls, callback = std::move(callback)]() mutable {
            if (--calls == 0) callback();
          }};
}

void PassengerManager::StartSpawn(Callback completeSpawn) {
  const Callback report = AfterCalls(int(listLinePassenger.size()), std::move(completeSpawn));
  for (const auto& line : listLinePassenger) line->StartSpawn(report);
}

void PassengerManager::UpdatePassengerIndex() {
  for (const auto& line : listLinePassenger) line->UpdatePassengerIndex();
}

void PassengerManager::RemovePassenger(PassengerController& cat) {
  for (const auto& line : listLinePassenger) line->RemovePassenger(cat);
}

PassengerController* PassengerManager::TryGetFirstPassengerInLine() const {
  for (const auto& line : listLinePassenger) {
    if (PassengerController* head = line->TryGetFirstPassenger()) return head;
  }
  return nullptr;
}

const std::vector<HeadLineData>& PassengerManager::GetHeadLineDataOfAllLine() {
  listlineDatas.clear();
  for (const auto& line : listLinePassenger) listlineDatas.push_back(line->GetHeadLineData());
  return listlineDatas;
}

int PassengerManager::GetTotalPassenger() const {
  int total = 0;
  for (const auto& line : listLinePassenger) total += line->GetTotalPassengerLeft();
  return total;
}

std::vector<ItemColor> PassengerManager::GetAllColor() const {
  std::vector<ItemColor> colors;
  for (const auto& line : listLinePassenger) {
    for (const auto& cat : line->Passengers()) {
      if (std::ranges::count(colors, cat->Data().ItemColor) == 0) colors.push_back(cat->Data().ItemColor);
    }
  }
  return colors;
}

std::vector<ItemColor> PassengerManager::GetAllPassenger() const {
  std::vector<ItemColor> colors;
  for (const auto& line : listLinePassenger) {
    const auto& inPool = line->GetAllPassenger();
    colors.insert(colors.end(), inPool.begin(), inPool.end());
  }
  return colors;
}

Cats PassengerManager::GetPassengerForVIPCar(ItemColor color, int amount) {
  Cats cats;
  const auto takeFromEachLine = [&](Cats (LinePassenger::*take)(ItemColor, int)) {
    for (const auto& line : listLinePassenger) {
      // Each line is asked only for what is still lacking: for an amount of 4, a first line that
      // gives 3 leaves 1 for the next. The count carries over into the second pass, over the
      // pools.
      const Cats taken = (*line.*take)(color, amount - int(cats.size()));
      cats.insert(cats.end(), taken.begin(), taken.end());
    }
  };
  takeFromEachLine(&LinePassenger::GetListPassengerExistInLineForVIP);
  if (cats.empty()) Log("---> not find any in line, get in pool");
  takeFromEachLine(&LinePassenger::GetListPassengerInPoolForVIP);
  return cats;
}

bool PassengerManager::TrySortAllLine(std::vector<ColorDataSort> needs, Callback callback) {
  const Callback report = AfterCalls(1, std::move(callback));
  bool started = false;
  // The operator does not short-circuit, so every line is asked to sort even after one has
  // started.
  for (const auto& line : listLinePassenger) started |= line->TrySortLineWithNeededColor(needs, report);
  return started;
}
