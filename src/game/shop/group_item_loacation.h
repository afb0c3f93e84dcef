// The items of one section of the shop, so that the shop can scroll to it.
#pragma once

#include <algorithm>
#include <vector>

#include "framework/prelude.h"
#include "framework/utils/enum_names.h"

NAMED_ENUM(ShopItemGroup, Coin = 1, Pack, NoAds)

class GroupItemLoacation {
 public:
  explicit GroupItemLoacation(::ShopItemGroup group) : shopItemGroup(group) {}

  ::ShopItemGroup ShopItemGroup() const { return shopItemGroup; }
  void AddItemToList(engine::Object& item) {
    if (std::find(itemTrans.begin(), itemTrans.end(), &item) == itemTrans.end()) itemTrans.emplace_back(item);
  }
  // Null while the section is empty.
  engine::Object* GetFirstItemTran() const { return itemTrans.empty() ? nullptr : itemTrans.front().Get(); }

 private:
  ::ShopItemGroup shopItemGroup;
  std::vector<engine::Ref<engine::Object>> itemTrans;
};
