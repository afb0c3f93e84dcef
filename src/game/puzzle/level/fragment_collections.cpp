/*
 * Keeps two tallies in step, cars by type and colour and cats by colour alone. Entries are made on
 * first use and found by linear search, and a lookup of something not yet counted gives 0.
 */
#include "game/puzzle/level/fragment_collections.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

auto IsCar(CarType type, ItemColor color) {
  return [=](const auto& entry) { return entry.carType == type && entry.carColor == color; };
}

}  // namespace

// Two red cars of a type with four seats leave that car entry at 2 and the red cats at 8. Cars of
// other types in the same colour add to the same cat entry.
void FragmentCollections::UpdateCollection(CarType carType, ItemColor carColor) {
  auto car = std::ranges::find_if(carFragmentCollections, IsCar(carType, carColor));
  // The new entry starts at zero and insert returns its iterator, so new and known cars share the
  // count below.
  if (car == carFragmentCollections.end()) car = carFragmentCollections.insert(car, {carType, carColor});
  auto cats = std::ranges::find(catFragmentCollections, carColor, &CatFragmentCollection::catColor);
  if (cats == catFragmentCollections.end()) cats = catFragmentCollections.insert(cats, {carColor});
  car->UpdateFragment(1);
  cats->UpdateFragment(SeatCount(carType));
}

int FragmentCollections::GetFragmentInCarCollection(CarType carType, ItemColor carColor) const {
  const auto car = std::ranges::find_if(carFragmentCollections, IsCar(carType, carColor));
  return car == carFragmentCollections.end() ? 0 : car->fragmentCount;
}

int FragmentCollections::GetFragmentInCatCollection(ItemColor catColor) const {
  const auto cats = std::ranges::find(catFragmentCollections, catColor, &CatFragmentCollection::catColor);
  return cats == catFragmentCollections.end() ? 0 : cats->fragmentCount;
}

std::string FragmentCollections::ToString() const {
  std::string text;
  // The bindings follow the order in which the struct declares its fields, so reordering those
  // changes what is printed.
  for (const auto& [type, color, count] : carFragmentCollections) {
    text += fmt::format("-car type: {}. car color: {}, fragment: {}\n", EnumName(type), EnumName(color), count);
  }
  for (const auto& [color, count] : catFragmentCollections) {
    text += fmt::format("- cat color: {}, fragment: {}\n", EnumName(color), count);
  }
  return text;
}
