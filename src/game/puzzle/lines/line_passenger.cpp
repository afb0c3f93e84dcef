/*
 * Keeps one line's cats, its places and its pool in step. Init makes the pool and binds the
 * spawner, so it has to run before a spawn, a count or a sort. Cats join and leave listPassengers,
 * and UpdatePassengerIndex then sends each to the place that matches its position in that list. A
 * sort chooses its order at once in listPassengersSort, flickers for a while in ISortLine, and
 * swaps the order in with FinalizeSort; until then the old list still stands in view.
 */
#include "game/puzzle/lines/line_passenger.h"

#include <algorithm>

#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/puzzle/lines/line_sort.h"
#include "game/puzzle/lines/passenger_controller.h"
#include "game/puzzle/lines/passenger_spawner.h"

using namespace engine;

namespace {

constexpr std::size_t kFewestToSort = 4;
constexpr float kPauseAfterSort = 0.25f;

const GamePlayConfig& Tuning() { return *GameConfigManager::Instance()->GamePlayConfig; }

bool Holds(const Cats& cats, const Ref<PassengerController>& cat) { return std::ranges::count(cats, cat) > 0; }

void AppendRecords(const Cats& cats, PassengerList& records) {
  for (const auto& cat : cats) records.push_back(cat->Data());
}

void AppendColors(const Cats& cats, std::vector<ItemColor>& colors) {
  for (const auto& cat : cats) colors.push_back(cat->Data().ItemColor);
}

}  // namespace

void SlotInLine::SetPassenger(PassengerController& cat) { passengerController = cat; }

// The pool and the head record are made afresh, while a spawner from the scene or an earlier Init
// is kept and bound again. A Flat pool is built from the record alone; the other kind also takes
// the board's colours.
void LinePassenger::Init(const PassengerLineData& record, const BoardColors& board) {
  headLineData = {};
  LineID = record.LineID;
  poolPassengerProperty = {};
  if (poolKind == PoolKind::Flat) {
    poolPassengerManager = std::make_unique<PoolPassengerManager>(record, Random::Game());
  } else {
    poolPassengerManager = std::make_unique<PoolPassengerManagerV2>(record, board, Random::Game());
  }
  if (!passengerSpawner) passengerSpawner = GetObject().Add<PassengerSpawner>();
  passengerSpawner->Init(*this);
}

void LinePassenger::StartSpawn(Callback complete) { passengerSpawner->StartSpawnPassenger(std::move(complete)); }

void LinePassenger::Stop() {
  StopAllRoutines();
  // The spawner runs its routines on itself, so stopping the line's own would leave a refill
  // going. Before the first Init there may be no spawner.
  if (passengerSpawner) passengerSpawner->StopAllRoutines();
}

void LinePassenger::AddPassenger(PassengerController& cat) { listPassengers.emplace_back(cat); }

void LinePassenger::AddPassengerCache(PassengerController& cat) {
  // FinalizeSort passes the whole new order through here, including cats that were cached long
  // ago.
  if (!Holds(listPassengersCache, cat)) listPassengersCache.emplace_back(cat);
}

// RemovePassenger does not re-target the others, so this has to follow it for the gap to close.
// With the head gone from a line of four, the remaining three get targets 0, 1 and 2.
void LinePassenger::UpdatePassengerIndex() {
  for (std::size_t i = 0; i < listPassengers.size(); ++i) listPassengers[i]->UpdateTargetIndex(int(i));
}

// The cat leaves the pending order as well, or FinalizeSort would put it back in the line. The
// cache keeps it, because it can still be seen in its car.
void LinePassenger::RemovePassenger(PassengerController& cat) {
  std::erase(listPassengers, &cat);
  std::erase(listPassengersSort, &cat);
  std::erase(fetched_, &cat);
}

void LinePassenger::ReturnToPool(PassengerController& cat) { std::erase(listPassengersCache, &cat); }

PassengerController* LinePassenger::TryGetFirstPassenger() const {
  if (listPassengers.empty()) return nullptr;
  PassengerController& head = *listPassengers.front();
  return !head.IsMovingInLine() && head.IsArriveTarget() && !head.IsHaveCar() ? &head : nullptr;
}

ItemColor LinePassenger::GetFirstColor() const {
  return listPassengers.empty() ? ItemColor::Undefine : listPassengers.front()->Data().ItemColor;
}

// For Red, Red, Blue, Red the search stops at index 2, so the result is 2; the last Red is not
// part of the run.
int LinePassenger::GetTotalFirstColorPassenger() const {
  const ItemColor head = GetFirstColor();
  const auto other =
      std::ranges::find_if(listPassengers, [head](const auto& cat) { return cat->Data().ItemColor != head; });
  return int(other - listPassengers.begin());
}

const HeadLineData& LinePassenger::GetHeadLineData() {
  headLineData.SetHeadColor(GetFirstColor());
  headLineData.SetHeadColorCount(GetTotalFirstColorPassenger());
  return headLineData;
}

std::vector<ItemColor> LinePassenger::GetAllColorInline() const {
  std::vector<ItemColor> colors;
  for (const auto& cat : listPassengers) {
    if (std::ranges::count(colors, cat->Data().ItemColor) == 0) colors.push_back(cat->Data().ItemColor);
  }
  return colors;
}

// Compares by address; -1 for a cat that is not in the line.
int LinePassenger::GetPassengerIndex(const PassengerController& cat) const {
  const auto found = std::ranges::find(listPassengers, &cat, &Ref<PassengerController>::Get);
  return found == listPassengers.end() ? -1 : int(found - listPassengers.begin());
}

int LinePassenger::GetSlotIndex(const SlotInLine& place) const {
  const auto found = std::ranges::find(ListSlotInLine, &place, &Ref<SlotInLine>::Get);
  return found == ListSlotInLine.end() ? -1 : int(found - ListSlotInLine.begin());
}

SlotInLine* LinePassenger::TryGetLastFreeSlot() const {
  // Needs at least one place in ListSlotInLine, because back() of an empty vector is undefined.
  SlotInLine* last = GetLastSlotInline();
  return last->IsFree() ? last : nullptr;
}

int LinePassenger::GetTotalPassengerLeft() const {
  return poolPassengerManager->GetTotalPassengerInPool() + int(listPassengers.size());
}

const std::vector<ItemColor>& LinePassenger::GetAllPassenger() const { return poolPassengerManager->GetAllPassenger(); }

std::vector<ItemColor> LinePassenger::Unseated() const {
  std::vector<ItemColor> colors = GetAllPassenger();
  // The pool already reflects a pending sort: displaced cats' records went back to it and the
  // drawn ones left it. Counting the new order beside it gives each cat once, whereas the old line
  // would count the displaced ones twice and miss the drawn ones.
  AppendColors(listPassengersSort.empty() ? listPassengers : listPassengersSort, colors);
  AppendColors(fetched_, colors);
  return colors;
}

Cats LinePassenger::GetListPassengerExistInLineForVIP(ItemColor color, int amount) {
  Cats taken;
  for (const auto& cat : listPassengers) {
    if (std::ssize(taken) >= amount) break;
    if (cat->Data().ItemColor != color) continue;
    // With SLotForVIP at 3, a matching cat at index 5 is moved to place 3 and one at index 1 stays
    // where it is. SetPosition also ends a step under way. The indexes and the list do not change.
    if (cat->CurrentIndexInline() > SLotForVIP) cat->SetPosition(ListSlotInLine[SLotForVIP]->Position());
    taken.push_back(cat);
  }
  return taken;
}

Cats LinePassenger::GetListPassengerInPoolForVIP(ItemColor color, int amount) {
  Cats taken;
  for (const auto& record : poolPassengerManager->GetPassengerDataInPoolForVIP(color, amount)) {
    taken.emplace_back(passengerSpawner->SpawnPassengerOutLine(record));
    // Such a cat is neither in the pool nor in the line, so this list is what keeps it counted in
    // Unseated until RemovePassenger.
    fetched_.push_back(taken.back());
  }
  return taken;
}

bool LinePassenger::TrySortLineWithNeededColor(std::vector<ColorDataSort>& needs, Callback callback) {
  // A second sort would append to an order that is still pending. When this returns false, the
  // callback is not called.
  if (listPassengers.size() < kFewestToSort || !listPassengersSort.empty()) return false;
  Log("Starting sort line process.");
  auto poses = GetOriginalPassengerInfo();
  PassengerList standing;
  AppendRecords(listPassengers, standing);
  // `from` is an index into `standing`, which has the order of listPassengers, so that list must
  // not change before this loop ends. The pool and `needs` are altered here, before the flicker
  // starts.
  for (const auto& [data, from] : SortLineWithColorNeed(standing, needs, *poolPassengerManager)) {
    listPassengersSort.push_back(from ? listPassengers[*from] : Ref(passengerSpawner->SpawnPassengerOutLine(data)));
  }
  StartRoutine(ISortLine(std::move(callback), std::move(poses)));
  return true;
}

std::vector<LinePassenger::PassengerInformation> LinePassenger::GetOriginalPassengerInfo() const {
  std::vector<PassengerInformation> poses;
  for (const auto& cat : listPassengers) poses.push_back({cat->GetWorldPosition(), cat->GetEulerAngle()});
  return poses;
}

// Both parameters are taken by value so that they live in the coroutine across its waits. With a
// SortTotalTime of 5, the loop flickers at steps 5, 4, 3 and 2; the wait after it makes five
// intervals before the new order shows.
Routine LinePassenger::ISortLine(Callback callback, std::vector<PassengerInformation> poses) {
  for (float steps = Tuning().SortTotalTime; steps > 1; --steps) {
    co_await Seconds(Tuning().SortInterval);
    SimulateSortAnimation();
  }
  co_await Seconds(Tuning().SortInterval);
  FinalizeSort(poses);
  Log("Sort line process completed.");
  co_await Seconds(kPauseAfterSort);
  callback();
}

void LinePassenger::SimulateSortAnimation() {
  for (const auto& cat : listPassengers) cat->ChangeBodyColorRandom(true);
}

void LinePassenger::FinalizeSort(const std::vector<PassengerInformation>& poses) {
  for (const auto& cat : listPassengers) {
    cat->ChangeBodyColorRandom(false);
    // This takes the cat out of the cache, not out of listPassengers, so the loop's iterators stay
    // valid.
    if (!Holds(listPassengersSort, cat)) cat->ReturnToPool();
  }
  // Emptying the pending list is also what ends IsSortPending and lets another sort begin.
  listPassengers = std::exchange(listPassengersSort, {});
  for (std::size_t i = 0; i < listPassengers.size(); ++i) {
    AddPassengerCache(*listPassengers[i]);
    // The new order is never longer than the line was: cats only leave it while the colours flicker.
    const auto& [position, eulerAngles] = poses[i];
    listPassengers[i]->PlaceInLine(int(i), position, eulerAngles);
  }
}

void LinePassenger::LinePlayEmoji() {
  if (listPassengersCache.empty()) return;
  // The draw is from the cache, so a cat already seated in a car can be picked too.
  const auto& cat = listPassengersCache[Random::Looks().Range(0, int(listPassengersCache.size()))];
  if (cat) cat->CheckAndPlayEmoji();
}
