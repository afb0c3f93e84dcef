/*
 * Keeps item counts in a list where a missing entry means zero.
 */
#include "game/player/storage.h"

#include "framework/utils/utils.h"

int Storage::GetItemCountByID(ItemID id) const {
  const auto item = std::ranges::find(ListItems, id, &StorageItem::ID);
  return item == ListItems.end() ? 0 : item->Count;
}

void Storage::AddItemByID(ItemID id, int value) {
  auto item = std::ranges::find(ListItems, id, &StorageItem::ID);
  // The insertion may move the whole vector, so the iterator is replaced by the one that insert
  // returns.
  if (item == ListItems.end()) item = ListItems.insert(item, {id, 0});
  item->Count = Utils::SaturatingAdd(item->Count, value);
}

void Storage::UseItemByID(ItemID id, int value) {
  const auto item = std::ranges::find(ListItems, id, &StorageItem::ID);
  if (item == ListItems.end()) return;
  // Subtracts in 64 bits, so the difference cannot overflow before it is clamped.
  item->Count = Utils::Saturate(std::int64_t(item->Count) - value);
  if (item->Count == 0) ListItems.erase(item);
}
