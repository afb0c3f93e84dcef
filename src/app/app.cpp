#include "app/app.h"

#include <fmt/core.h>

#include "app/scenes.h"
#include "engine/ports/http.h"
#include "platform/art/art_library.h"
#include "platform/disk_files.h"
#include "platform/headless/headless_platform.h"
#include "platform/sqlite/sqlite_store.h"

engine::Platform MakeSharedPorts(const Options& options) {
  engine::Platform ports;
  ports.files = std::make_shared<platform::DiskFiles>(options.assets, options.dataDir);
  if (options.dataDir.empty()) {
    ports.store = std::make_shared<platform::MemoryStore>();
  } else {
    ports.store = std::make_shared<platform::SqliteStore>(options.dataDir);
  }
  ports.art = std::make_shared<platform::ArtLibrary>(ports.files);
  return ports;
}

engine::Platform MakeHeadlessPlatform(const Options& options, engine::DateTime now) {
  engine::Platform ports = MakeSharedPorts(options);
  ports.clock = std::make_shared<platform::SimulatedClock>(now);
  ports.device =
      std::make_shared<platform::HeadlessDevice>(options.size.value_or(kDefaultScreenSize), !options.offline);
  ports.audio = std::make_shared<platform::SilentAudio>(ports.files);
  return ports;
}

App::App(const Options& options, engine::Platform platform) : world_(std::move(platform), options.seed.value_or(0)) {
  if (options.debug) world_.OnLog.Add(&world_, [](const std::string& line) { fmt::print(stderr, "{}\n", line); });
  AddScenes(world_, options);
  world_.LoadScene("Initial");
}

void App::Step(float seconds) {
  if (world_.platform.http) world_.platform.http->Poll();
  world_.Step(seconds);
}

void App::Quit() { world_.OnPause(true); }
