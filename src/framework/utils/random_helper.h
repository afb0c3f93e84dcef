// The framework's own draws, apart from the game's generator: nothing that decides play uses them.
#pragma once

#include <numeric>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/random.h"

namespace GFramework::Helper {

// One generator per run, seeded from the wall clock of the platform.
class XRandom {
 public:
  static bool NextBool() { return Range(0, 2) == 1; }
  static int NextInt() { return Range(0, std::numeric_limits<int>::max()); }
  static int NextInt(int max) { return Range(0, max); }
  // In [0, 1).
  static float NextFloat() { return float(Generator().NextDouble()); }
  // Excludes its upper end.
  static int Range(int min, int max) { return Generator().Range(min, max); }
  // Includes its upper end.
  static float Range(float min, float max) { return Generator().Range(min, max); }

 private:
  static engine::Random& Generator();
};

class RandomHelper {
 public:
  static bool Chance(float probability) { return XRandom::Range(0.f, 1.f) <= probability; }
  static bool Chance01(float probability) { return Chance(probability); }
  // 0 to n - 1, each swapped with a place drawn from the whole range.
  static std::vector<int> ShuffledIndices(int n);

  // Throws std::out_of_range for an empty list.
  template <class T>
  static const T& Choice(std::span<const T> items) {
    if (items.empty()) throw std::out_of_range("a choice from nothing");
    return items[std::size_t(XRandom::Range(0, int(items.size())))];
  }
  // Weights below zero count as zero. When all are zero, the first item.
  template <class T>
  static const T& WeightedChoice(std::span<const T> items, std::span<const float> weights) {
    if (items.empty() || items.size() != weights.size()) throw std::out_of_range("a weighted choice without weights");
    float left = XRandom::NextFloat() * std::accumulate(weights.begin(), weights.end(), 0.f,
                                                        [](float sum, float w) { return sum + std::max(w, 0.f); });
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (left < std::max(weights[i], 0.f)) return items[i];
      left -= std::max(weights[i], 0.f);
    }
    return items.front();
  }
};

}  // namespace GFramework::Helper
