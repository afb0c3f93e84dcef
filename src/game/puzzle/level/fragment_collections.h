// The tally of one level: the cars that have left and the cats they took. The city is built from it.
#pragma once

#include <string>
#include <vector>

#include "game/constants/enums.h"

class FragmentCollections {
 public:
  // Counts one car, and a cat for each of its seats.
  void UpdateCollection(CarType carType, ItemColor carColor);

  int GetFragmentInCarCollection(CarType carType, ItemColor carColor) const;
  int GetFragmentInCatCollection(ItemColor catColor) const;
  bool IsHaveFragment() const { return !carFragmentCollections.empty(); }
  std::string ToString() const;

 private:
  struct CarFragmentCollection {
    CarType carType;
    ItemColor carColor;
    int fragmentCount = 0;
  };
  struct CatFragmentCollection {
    ItemColor catColor;
    int fragmentCount = 0;
  };

  std::vector<CarFragmentCollection> carFragmentCollections;
  std::vector<CatFragmentCollection> catFragmentCollections;
};
