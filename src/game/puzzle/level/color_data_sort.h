// How many cats of its colour one car still wants. The sort booster and the line strategies order cats by these.
#pragma once

#include <fmt/core.h>

#include <string>

#include "game/constants/enums.h"

class ColorDataSort {
 public:
  ColorDataSort() { Rename(); }
  ColorDataSort(ItemColor color, int count) : color(color), count(count) { Rename(); }

  ItemColor Color() const { return color; }
  int Count() const { return count; }
  void UpdateCount(int amount) {
    count = amount;
    Rename();
  }
  // Notes that a sort has found that many more cats for the car.
  void UpdateCountCheck(int amount) { countChecked += amount; }
  int GetTotalRemain() const { return count - countChecked; }
  const std::string& ToString() const { return name; }

 private:
  // For the debugger and the log.
  void Rename() { name = fmt::format("color: {}, count: {}", EnumName(color), count); }

  std::string name;
  ItemColor color = ItemColor::Undefine;
  int count = 0;
  int countChecked = 0;
};
