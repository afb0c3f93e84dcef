/*
 * Keeps one generator in world-local storage, seeded on first use, and shuffles index lists with
 * it.
 */
#include "framework/utils/random_helper.h"

#include <optional>

#include "engine/ports/clock.h"
#include "framework/prelude.h"

using namespace engine;

namespace GFramework::Helper {

engine::Random& XRandom::Generator() {
  struct Kept {
    std::optional<engine::Random> generator;
  };
  auto& kept = World::Local<Kept>().generator;
  // Only the first draw seeds; later ones continue the same sequence.
  if (!kept) {
    // The time in steps of 100 ns, cut to 32 bits.
    const auto ticks = Ports().clock->UtcNow().time_since_epoch() / std::chrono::nanoseconds(100);
    kept.emplace(std::uint32_t(ticks));
  }
  return *kept;
}

std::vector<int> RandomHelper::ShuffledIndices(int n) {
  // A negative n gives an empty list: the size is clamped and the loop below never runs.
  std::vector<int> indices(std::size_t(std::max(n, 0)));
  std::iota(indices.begin(), indices.end(), 0);
  for (int i = 0; i < n; ++i) std::swap(indices[std::size_t(i)], indices[std::size_t(XRandom::Range(0, n))]);
  return indices;
}

}  // namespace GFramework::Helper
