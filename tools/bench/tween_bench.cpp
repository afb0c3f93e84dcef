#include <benchmark/benchmark.h>

#include "engine/scene/world.h"

namespace {

// One frame of 1,000 objects, each moved by a running tween.
void Tweens1000(benchmark::State& state) {
  engine::World world({});
  for (int i = 0; i < 1000; ++i) {
    world.Create("mover").Add<engine::Component>().Tween().Move({float(i), 1, 2}, 1e9f);
  }
  for (auto _ : state) world.Step(1.f / 60);
}
BENCHMARK(Tweens1000)->Unit(benchmark::kMicrosecond);

}  // namespace
