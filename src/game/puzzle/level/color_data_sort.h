// How many cats of its colour one car still wants. The sort booster and the line strategies order cats by these.
#pragma once

#include "game/constants/enums.h"

class ColorDataSort {
 public:
  ColorDataSort() = default;
  ColorDataSort(ItemColor color, int count) : color(color), count(count) {}

  ItemColor Color() const { return color; }
  int Count() const { return count; }
  void UpdateCount(int amount) { count = amount; }
  // Notes that a sort has found that many more cats for the car.
  void UpdateCountCheck(int amount) { countChecked += amount; }
  int GetTotalRemain() const { return count - countChecked; }

 private:
  ItemColor color = ItemColor::Undefine;
  int count = 0;
  int countChecked = 0;
};
