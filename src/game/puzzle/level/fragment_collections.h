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
  bool IsHaveFragment() const { return !carFragmentCollections.empty() && !catFragmentCollections.empty(); }
  std::string ToString() const;

  struct CarFragmentCollection {
    ::CarType carType;
    ItemColor carColor;
    int fragmentCount = 0;

    ::CarType CarType() const { return carType; }
    ItemColor CarColor() const { return carColor; }
    int FragmentCount() const { return fragmentCount; }
    void UpdateFragment(int count) { fragmentCount += count; }
  };
  struct CatFragmentCollection {
    ItemColor catColor;
    int fragmentCount = 0;

    ItemColor CatColor() const { return catColor; }
    int FragmentCount() const { return fragmentCount; }
    void UpdateFragment(int count) { fragmentCount += count; }
  };

  // For the city, which turns them into building progress.

 private:
  std::vector<CarFragmentCollection> carFragmentCollections;
  std::vector<CatFragmentCollection> catFragmentCollections;
};
