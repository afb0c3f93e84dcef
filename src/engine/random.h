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

  template <class List>
  void Shuffle(List& list) {
    for (int i = int(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace engine
