/*
 * Keeps the row of pickup slots and answers questions about it by walking the row afresh, so no
 * tally of cars has to be kept in step. Init must come first: it measures the row and sets how
 * many slots are open, and the count it remembers lets a later call open just the difference. The
 * remaining queries read lock, car and arrival state from the slots themselves. They serve the
 * choice of a slot for a car, the choice of a car for a cat, and the tests on how full the row is.
 */
#include "game/puzzle/board/pickup_slot_manager.h"

#include <algorithm>

#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/cars/car_controller.h"

using namespace engine;

// The larger pack wins when both are owned. Its 10 may push the count past the end of the row,
// which is harmless because InitSlot only compares positions with it.
int PickupSlotManager::ExtraSlots() {
  if (!UserDataService::IsInstanceValid()) return 0;
  const UserDataService* player = UserDataService::Instance();
  const bool IsUnlockAll = player->IsPackagePurchared(kUnlockAllPack);
  const bool IsUnlokcOneMore = player->IsPackagePurchared(kUnlockOnePack);
  return IsUnlockAll ? 10 : IsUnlokcOneMore ? 1 : 0;
}

// Only the bonus is capped by the row. With 8 slots, 4 of them open by the level, a bonus of 6
// counts as 4. The row's size must already be known, so Init sets it before calling this.
int PickupSlotManager::CountOpenAtStart(int unlockSlot) const {
  const int bonusSlot = GameService::IsInstanceValid() ? GameService::Instance()->BonusSlot() : 0;
  // The bonus may open every slot of the row, so that each one won opens one more while any is locked.
  const int bonus = bonusSlot < 0 ? 0 : std::min(bonusSlot, totalPickupSlot - unlockSlot);
  return unlockSlot + ExtraSlots() + bonus;
}

// Say the last set-up counted 4, the count is now 5 and three slots are locked: one lock is
// already spoken for, so 2 are left. Before the first set-up the answer is 0.
int PickupSlotManager::SlotsLeftToWin() const {
  if (lastCount_ < 0) return 0;
  const int wonNotYetOpen = std::max(0, CountOpenAtStart(unlockSlot_) - lastCount_);
  return std::max(0, GetTotalSlotLocked() - wonNotYetOpen);
}

void PickupSlotManager::Init(int unlockSlot) {
  totalPickupSlot = int(ListPickupSlot.size());
  vipSlot = int(std::count_if(ListPickupSlot.begin(), ListPickupSlot.end(),
                              [](const Ref<Slot>& slot) { return slot && slot->IsVIP(); }));
  unlockSlot_ = unlockSlot;
  const int count = CountOpenAtStart(unlockSlot);
  // A negative last count marks the first set-up, the only one that sets the lock of every slot.
  // Later, a count that rose from 4 to 6 opens two more, and one that did not rise opens none.
  if (lastCount_ < 0) {
    InitSlot(count);
  } else {
    // Open slots stay open, so what the offer added opens beyond them, whatever a revive has opened meanwhile.
    for (int added = count - lastCount_; added > 0; --added) UnlockSlot();
  }
  lastCount_ = count;
}

// The position in the row decides, and a VIP slot or an empty entry uses up a position too.
void PickupSlotManager::InitSlot(int count) {
  for (int i = 0; i < int(ListPickupSlot.size()); ++i) {
    if (ListPickupSlot[i]) ListPickupSlot[i]->Init(/*locked=*/i >= count);
  }
}

void PickupSlotManager::UnlockSlot() {
  for (const auto& slot : ListPickupSlot) {
    if (slot && !slot->IsVIP() && slot->IsLocked()) {
      slot->Unlock();
      return;
    }
  }
}

// The first fitting slot is kept, but the walk goes on to the end because the occupied slots of
// the whole row are needed for the free count.
PickupSlotAnswer PickupSlotManager::TryGetPickupSlot(SlotType type) const {
  PickupSlotAnswer answer;
  int occupied = 0;
  for (const auto& slot : ListPickupSlot) {
    if (!slot) continue;
    if (!slot->IsVIP() && !slot->IsLocked() && !slot->IsFree()) ++occupied;
    if (!answer.slot && slot->SlotType() == type && slot->IsCanPick()) answer.slot = slot.Get();
  }
  answer.found = answer.slot;
  // A row of 8 with one VIP slot, two locked and three occupied leaves 8 - 3 - 1 - 2 = 2. The VIP
  // slot is never locked, so it is not subtracted twice.
  answer.freeCount = totalPickupSlot - occupied - vipSlot - GetTotalSlotLocked();
  return answer;
}

int PickupSlotManager::GetTotalSlotLocked() const {
  return int(std::count_if(ListPickupSlot.begin(), ListPickupSlot.end(),
                           [](const Ref<Slot>& slot) { return slot && slot->IsLocked(); }));
}

SlotWithCar PickupSlotManager::TryGetSlotWithCarColor(ItemColor color) const {
  // The list is scratch space that is refilled on each call; its contents mean nothing between
  // calls.
  listSlotValid.clear();
  for (const auto& slot : ListPickupSlot) {
    if (slot && !slot->IsLocked() && slot->IsCarArrive() && slot->GetCar()->CountFreeSlot() > 0 &&
        slot->TryGetCarWithColor(color)) {
      listSlotValid.push_back(slot);
    }
  }
  if (listSlotValid.empty()) return {};
  // A car that has begun to fill is finished first.
  const auto started = std::find_if(listSlotValid.begin(), listSlotValid.end(),
                                    [](const Ref<Slot>& slot) { return slot->GetCar()->IsHaveCatInCar(); });
  Slot* chosen = (started != listSlotValid.end() ? *started : listSlotValid.front()).Get();
  return {chosen, chosen->GetCar()};
}

Slot* PickupSlotManager::GetVIPSlot() const {
  for (const auto& slot : ListPickupSlot) {
    if (slot && slot->IsVIP()) return slot.Get();
  }
  return nullptr;
}

// One free open normal slot is enough for true, since any colour could still arrive there.
bool PickupSlotManager::PredictIsCarCanMatchWithColor(ItemColor color) const {
  return std::any_of(ListPickupSlot.begin(), ListPickupSlot.end(),
                     [color](const Ref<Slot>& slot) { return slot && slot->PredictIsCarCanMatchWithColor(color); });
}

// False only while a car is still on its way to an open normal slot; a row without cars passes.
bool PickupSlotManager::CheckIsAllCarArrive() const {
  return std::all_of(ListPickupSlot.begin(), ListPickupSlot.end(), [](const Ref<Slot>& slot) {
    return !slot || slot->IsVIP() || slot->IsLocked() || slot->IsFree() || slot->IsCarArrive();
  });
}

// Gives one entry per arrived car in row order, so a colour can occur more than once and a full
// car appears with 0 seats.
std::vector<ColorDataSort> PickupSlotManager::GetAllColorInPickupSLot() const {
  std::vector<ColorDataSort> colors;
  for (const auto& slot : ListPickupSlot) {
    if (slot && !slot->IsVIP() && !slot->IsLocked() && slot->IsCarArrive()) {
      const CarController& car = *slot->GetCar();
      colors.emplace_back(car.Data().CarColor(), car.CountFreeSlot());
    }
  }
  return colors;
}

bool PickupSlotManager::HoldsCar(const CarController& car) const {
  return std::any_of(ListPickupSlot.begin(), ListPickupSlot.end(),
                     [&car](const Ref<Slot>& slot) { return slot && slot->GetCar() == &car; });
}
