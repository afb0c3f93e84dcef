// The row of pickup slots: how many are open, which slot a tapped car gets, which car a cat boards, and what the
// level's lose test asks of them.
#pragma once

#include <vector>

#include "game/puzzle/board/slot.h"
#include "game/puzzle/level/color_data_sort.h"

struct PickupSlotAnswer {
  bool found = false;
  Slot* slot = nullptr;
  // Unlocked normal slots that are free, the answered one included.
  int freeCount = 0;
};

struct SlotWithCar {
  Slot* slot = nullptr;
  CarController* car = nullptr;

  explicit operator bool() const { return slot; }
};

class PickupSlotManager : public engine::Component {
 public:
  static constexpr const char* kUnlockOnePack = "tobrelapp.merchantcatoffer1";
  static constexpr const char* kUnlockAllPack = "tobrelapp.merchantcatoffer2";

  // At the start of a level and again whenever a lucky-cat or merchant-cat offer closes. A slot once open stays open
  // for the level, and a slot won or bought since the last set-up opens beyond those already open.
  void Init(int unlockSlot);
  // Opens the first locked normal slot; nothing when none is locked.
  void UnlockSlot();

  PickupSlotAnswer TryGetPickupSlot(SlotType type) const;
  int GetTotalSlotLocked() const;
  // Locked slots that a slot won now would still open: those won in an offer open only when it closes.
  int SlotsLeftToWin() const;
  SlotWithCar TryGetSlotWithCarColor(ItemColor color) const;
  Slot* GetVIPSlot() const;
  bool PredictIsCarCanMatchWithColor(ItemColor color) const;
  bool CheckIsAllCarArrive() const;
  std::vector<ColorDataSort> GetAllColorInPickupSLot() const;
  void CheckUnlock() {}
  // Whether some slot holds that car, arrived or on its way.
  bool HoldsCar(const CarController& car) const;

  // Set by the layout, in row order.
  std::vector<engine::Ref<Slot>> ListPickupSlot;

 private:
  // Open slots that the offers of the player's purchases add.
  static int ExtraSlots();
  int CountOpenAtStart(int unlockSlot) const;
  void InitSlot(int count);

  int totalPickupSlot = 0;
  int vipSlot = 0;
  mutable std::vector<engine::Ref<Slot>> listSlotValid;
  // The count of the last set-up; none before the first of the level.
  int lastCount_ = -1;
  int unlockSlot_ = 0;
};
