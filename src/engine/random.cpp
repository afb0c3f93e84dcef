/*
 * Steps a 64-bit state and shapes its output into doubles, integers and floats.
 */
#include "engine/random.h"

#include "engine/scene/world.h"

namespace engine {

Random& Random::Game() { return World::Current().gameRandom; }
Random& Random::Looks() { return World::Current().looksRandom; }

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

// Keeps 53 bits, which a double holds exactly, so the result can't round up to 1.
double Random::NextDouble() { return double(Next() >> 11) * 0x1p-53; }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The 64-bit difference can't overflow, even from INT_MIN to INT_MAX.
  return int(min + std::int64_t(Next() % std::uint64_t(std::int64_t(max) - min)));
}

float Random::Range(float min, float max) { return min + (max - min) * (float(Next() >> 40) / float(0xFFFFFF)); }

}  // namespace engine
