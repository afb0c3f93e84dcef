// The game's budgets, measured on the real game as the driver plays it: logic and drawing of the fullest level, heap
// use of a frame in which nothing happens, the first frame, the first frame of each screen, and resident memory over
// a long campaign.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <new>

#include "drive/journeys.h"
#include "drive/play.h"
#include "engine/ports/key_value_store.h"
#include "framework/screens/gui_manager.h"
#include "game/player/user_data.h"
#include "game/player/user_data_service.h"
#include "platform/art/art_library.h"

using namespace engine;

namespace {

// Counts the heap allocations that this thread makes while `counting` is set; the renderer's own threads are not ours.
thread_local bool counting = false;
std::atomic<long> allocations = 0;

void* TryAllocate(std::size_t size) noexcept {
  if (counting) allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size ? size : 1);
}

void* Allocate(std::size_t size) {
  if (void* memory = TryAllocate(size)) return memory;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  if (counting) allocations.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(alignment);
  if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return TryAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return TryAllocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

// The fullest levels, as `purrking-levels check` counts them: 100 has the most cars and cats (52 and 252), 99 the most
// of those with a conveyor (51 cars, with mystery cars, and 240 cats).
constexpr int kFullest = 100;
constexpr int kFullestWithBelt = 99;

// Simulated seconds before idle frames are counted.
constexpr float kSettle = 180;

using Seconds = std::chrono::duration<double>;
using Clock = std::chrono::steady_clock;

// Every sprite is read before the first frame, as the game does at launch.
DriveOptions AtLevel(int level, int fps = 60) {
  return {.fps = fps, .prepare = [level](Platform& platform) {
            UserData record;
            record.CurrentLevel = record.CurrentFakeLevel = level;
            platform.store->Set(UserDataService::USER_DATA_PREF, record.ToJSonString());
            std::static_pointer_cast<platform::ArtLibrary>(platform.art)->LoadAll();
          }};
}

// From the home screen by touches, closing the popups that come before the level, or on the way to it, the plain way.
bool StartLevel(Driver& driver) {
  if (!driver.WaitFor([&driver] { return driver.IsShown("Main_Screen"); }, 60)) return false;
  const auto inLevel = [] { return LevelView::Read() && LevelView::Read()->takesTaps; };
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (driver.CanPress("Main_Screen.OnPlayClicked")) {
      driver.Press("Main_Screen.OnPlayClicked");
      if (driver.WaitFor(inLevel, 15)) return true;
    }
    GoHome(driver);
    driver.Wait(1);
  }
  return false;
}

std::unique_ptr<Driver> InLevel(benchmark::State& state, int level) {
  auto driver = std::make_unique<Driver>(AtLevel(level));
  if (!StartLevel(*driver)) state.SkipWithError("the level did not start");
  // The board settles: cars land and the queue walks in. Then every kind of thing that idle cats do has happened once,
  // so that what is first heard or first taken from a pool is not counted against a frame where nothing happens.
  driver->Wait(kSettle);
  return driver;
}

// Game logic of one frame of a level in play, where nothing is touched; also the heap allocations that frame makes.
void LevelLogic(benchmark::State& state) {
  const auto driver = InLevel(state, int(state.range(0)));
  long frames = 0;
  allocations = 0;
  for (auto _ : state) {
    counting = true;
    driver->Frame();
    counting = false;
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(std::max(frames, 1L));
}
BENCHMARK(LevelLogic)->Arg(kFullest)->Arg(kFullestWithBelt)->Unit(benchmark::kMicrosecond);

// The same frames, each also drawn at 540 x 960 by the software renderer as the window draws it, and read back.
void LevelFrame(benchmark::State& state) {
  const auto driver = InLevel(state, int(state.range(0)));
  platform::Screenshot screen(platform::Pace::RealTime);
  // Until the art is rasterised and the renderer has settled on its quality.
  for (int i = 0; i < 120; ++i) {
    driver->Frame();
    benchmark::DoNotOptimize(screen.Take());
  }
  for (auto _ : state) {
    driver->Frame();
    benchmark::DoNotOptimize(screen.Take());
  }
  state.counters["draw_calls"] = screen.DrawCalls();
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(LevelFrame)->Arg(kFullest)->Arg(kFullestWithBelt)->Unit(benchmark::kMillisecond)->UseRealTime();

// A frame on the home screen where nothing happens: its heap allocations. Offline (1), the banner keeps trying to load.
void HomeIdleLogic(benchmark::State& state) {
  DriveOptions options = AtLevel(3);
  options.game.offline = state.range(0) == 1;
  Driver driver(options);
  driver.WaitFor([&driver] { return driver.IsShown("Main_Screen"); }, 60);
  driver.Wait(kSettle);
  long frames = 0;
  allocations = 0;
  for (auto _ : state) {
    counting = true;
    driver.Frame();
    counting = false;
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(std::max(frames, 1L));
}
BENCHMARK(HomeIdleLogic)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// From nothing to the first picture, as the game starts: the ports, every sprite read, the world, the first step and
// the first frame drawn.
void FirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Driver driver(AtLevel(3));
    platform::Screenshot screen(platform::Pace::RealTime);
    driver.Frame();
    benchmark::DoNotOptimize(screen.Take());
    state.SetIterationTime(Seconds(Clock::now() - start).count());
    state.PauseTiming();
    driver.Quit();
    state.ResumeTiming();
  }
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// From the loading screen to home, then each screen opened for the first time over home, every frame drawn: the
// slowest of those frames. The very first picture, which opens OpenGL, is FirstFrame's.
void ScreenFirstOpen(benchmark::State& state) {
  for (auto _ : state) {
    Driver driver(AtLevel(3));
    platform::Screenshot screen(platform::Pace::RealTime);
    benchmark::DoNotOptimize(screen.Take());
    double slowest = 0;
    double slowestOverHome = 0;
    int slowestScreen = -1;
    int opening = -1;
    const auto frame = [&] {
      const Clock::time_point start = Clock::now();
      driver.Frame();
      benchmark::DoNotOptimize(screen.Take());
      const double seconds = Seconds(Clock::now() - start).count();
      if (opening >= 0) slowestOverHome = std::max(slowestOverHome, seconds);
      if (seconds > slowest) {
        slowest = seconds;
        slowestScreen = opening;
      }
    };
    while (!driver.IsShown("Main_Screen")) frame();
    for (int i = 0; i < 120; ++i) frame();
    GUIManagerBase& gui = *GUIManagerBase::instance();
    for (int id = 0; id < GUIName::kCount; ++id) {
      if (!gui.GetHandler(id) || gui.IsShowed(id)) continue;
      opening = id;
      gui.ShowGUI(id, {});
      for (int i = 0; i < 30; ++i) frame();
      gui.HideGUI(id);
      for (int i = 0; i < 30; ++i) frame();
    }
    state.SetIterationTime(slowest);
    // -1 for the way from the loading screen to home.
    state.counters["slowest_screen"] = slowestScreen;
    state.counters["slowest_over_home_ms"] = slowestOverHome * 1000;
  }
}
BENCHMARK(ScreenFirstOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

double ResidentMegabytes() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// What the heap holds in use, apart from what the allocator keeps free.
double HeapMegabytes() { return double(mallinfo2().uordblks) / (1024 * 1024); }

// Two hundred levels played by the planner from the home screen, without OpenGL, after a hundred that have loaded
// every map and filled every pool as far as the fullest levels (100 and 99) need: resident memory and the heap in use,
// before and after them. Twenty levels are not enough for that: pools and screens made for the first time then grow
// the heap by about 0.3 MB until level 100, and by little more than the present scene after it.
void Campaign200(benchmark::State& state) {
  constexpr int kWarmUp = 100;
  for (auto _ : state) {
    // Offline, so that no advert stands between a level and the next.
    DriveOptions options = AtLevel(2, 20);
    options.game.offline = true;
    Driver driver(options);
    double warm = 0;
    double warmHeap = 0;
    int won = 0;
    for (int level = 0; level < kWarmUp + 200; ++level) {
      if (level == kWarmUp) {
        warm = ResidentMegabytes();
        warmHeap = HeapMegabytes();
      }
      if (!StartLevel(driver)) {
        state.SkipWithError("a level did not start");
        break;
      }
      won += Play(driver, Bot::planner) == "won";
      GoHome(driver);
    }
    state.counters["warm_mb"] = warm;
    state.counters["after_200_mb"] = ResidentMegabytes();
    state.counters["warm_heap_mb"] = warmHeap;
    state.counters["after_200_heap_mb"] = HeapMegabytes();
    state.counters["won"] = won;
  }
}
BENCHMARK(Campaign200)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
