// The player's coins and boosters. Counts stop at the ends of their range instead of overflowing.
#pragma once

#include "framework/storage/storage_data_base.h"
#include "game/constants/enums.h"

struct StorageItem {
  ItemID ID{};
  int Count = 0;
  SAVED_FIELDS(ID, Count)
};

struct Storage {
  std::vector<StorageItem> ListItems;
  SAVED_FIELDS(ListItems)

  int GetItemCountByID(ItemID id) const;
  void AddItemByID(ItemID id, int value);
  // The caller checks the balance first.
  void UseItemByID(ItemID id, int value);
};
