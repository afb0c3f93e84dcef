/*
 * Runs the game in a window and in real time. The options are completed first, then the ports are
 * built and moved into App, and RunInRealTime repeats input, step and present until the world asks
 * to quit. An exception on the way is printed and gives exit code 1.
 */
#include <fmt/core.h>

#include <algorithm>
#include <random>
#include <thread>

#include "app/app.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/window.h"
#include "platform/system_clock.h"

namespace {

void RunInRealTime(App& app, platform::Window& window) {
  using Clock = std::chrono::steady_clock;
  engine::World& world = app.GetWorld();
  Clock::time_point previous = Clock::now();
  // Moves on by one frame's share of a second. At 60 frames a second, a frame due at 100 ms that
  // ends at 130 sets the next to 130, not 117, so no burst follows.
  Clock::time_point due = previous;
  while (!world.QuitRequested()) {
    window.Poll(world);
    const Clock::time_point now = Clock::now();
    // The exchange stores this frame's time and yields the last one, so no time is lost between
    // steps.
    app.Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
    window.Present();
    // Not every display holds a frame back until its next refresh. A late frame is not made up for.
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / std::max(window.targetFrameRate, 1), Clock::now());
    std::this_thread::sleep_until(due);
  }
  app.Quit();
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  if (const auto exitCode = ParseOptions(options, argc, argv)) return *exitCode;
  if (options.dataDir.empty()) options.dataDir = platform::DefaultDataFolder();
  if (!options.seed) options.seed = std::random_device()();

  engine::Platform ports = MakeSharedPorts(options);
  const auto art = std::static_pointer_cast<platform::ArtLibrary>(ports.art);
  art->LoadAll();
  const auto window = std::make_shared<platform::Window>(options.size, !options.offline, art);
  ports.device = window;
  ports.clock = std::make_shared<platform::SystemClock>();
  ports.audio = platform::OpenLoudspeaker(ports.files);
  // Without a loudspeaker the game still gets an audio port.
  if (!ports.audio) ports.audio = std::make_shared<platform::SilentAudio>(ports.files);

  App app(options, std::move(ports));
  RunInRealTime(app, *window);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "purrking: {}\n", error.what());
  return 1;
}
