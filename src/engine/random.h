// Random numbers that are the same on every platform for the same seed.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // The running game's generator, for draws that decide something.
  static Random& Game();
  // A second one for sparks and idle poses, so that a change of looks changes no outcome.
  static Random& Looks();

  std::uint64_t Next();
  // In [0, 1).
  double NextDouble();
  // Excludes its upper end; an empty range gives `min`.
  int Range(int min, int max);
  // Includes its upper end.
  float Range(float min, float max);
  float Value() { return Range(0.f, 1.f); }

  // Each place in turn, from the first, swaps with a place drawn from itself to the last.
  template <class List>
  void Shuffle(List& list) {
    const int count = int(std::size(list));
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Range(i, count)]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace engine
