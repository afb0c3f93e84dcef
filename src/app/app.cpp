/*
 * Gathers the ports that the game runs on, then drives the world through them. MakeSharedPorts
 * fills in what a run needs with or without a window, and MakeHeadlessPlatform adds a simulated
 * clock, a device and silent audio to that. App takes over the finished set, registers the scenes
 * and loads the first, so the ports it needs must be set before it is constructed. After that,
 * each Step polls the services and then advances the world.
 */
#include "app/app.h"

#include <fmt/core.h>

#include <random>

#include "app/scenes.h"
#include "engine/ports/ads.h"
#include "engine/ports/http.h"
#include "engine/ports/review.h"
#include "engine/ports/store.h"
#include "platform/art/art_library.h"
#include "platform/disk_files.h"
#include "platform/headless/headless_platform.h"
#include "platform/http/curl_http.h"
#include "platform/local_services/analytics_file.h"
#include "platform/local_services/local_ad_network.h"
#include "platform/local_services/local_review.h"
#include "platform/local_services/local_store.h"
#include "platform/sqlite/sqlite_store.h"

void AddLocalServices(engine::Platform& ports, const Options& options) {
  // The seed also decides the analytics id, so runs with the same seed share one; no seed counts
  // as 0.
  std::mt19937_64 random(options.seed.value_or(0));
  ports.analytics = std::make_shared<platform::AnalyticsFile>(options.dataDir, fmt::format("local-{:016x}", random()));
  auto ads = std::make_shared<platform::LocalAdNetwork>(!options.offline);
  // As a network tells: a screen wider than 3:5 in portrait is a tablet's.
  constexpr float kTabletAspect = 0.6f;
  // The shorter side is compared with 0.6 of the longer, so turning the screen changes nothing:
  // 540 by 960 is no tablet (540 < 576), 768 by 1024 is one (768 >= 614.4).
  if (options.size)
    ads->tablet =
        std::min(options.size->x, options.size->y) >= kTabletAspect * std::max(options.size->x, options.size->y);
  ports.ads = ads;
  ports.purchases = std::make_shared<platform::LocalStore>(options.dataDir);
  ports.http = std::make_shared<platform::CurlHttp>(platform::CurlHttp::Limits{.offline = options.offline});
  ports.review = std::make_shared<platform::LocalReview>();
}

engine::Platform MakeSharedPorts(const Options& options) {
  engine::Platform ports;
  ports.files = std::make_shared<platform::DiskFiles>(options.assets, options.dataDir);
  if (options.dataDir.empty()) {
    ports.store = std::make_shared<platform::MemoryStore>();
  } else {
    ports.store = std::make_shared<platform::SqliteStore>(options.dataDir);
  }
  // The art library reads through the files port, which must therefore be set by now.
  ports.art = std::make_shared<platform::ArtLibrary>(ports.files);
  AddLocalServices(ports, options);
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
  // Added before the first scene loads, so that messages from loading are written too.
  if (options.debug) world_.OnLog.Add(&world_, [](const std::string& line) { fmt::print(stderr, "{}\n", line); });
  AddScenes(world_, options);
  world_.LoadScene("Initial");
}

void App::Step(float seconds) {
  // A port may be empty, hence the tests. Polling first lets the world see in this same step
  // whatever a poll changes.
  if (world_.platform.http) world_.platform.http->Poll();
  if (world_.platform.ads) world_.platform.ads->Poll();
  if (world_.platform.purchases) world_.platform.purchases->Poll();
  if (world_.platform.review) world_.platform.review->Poll();
  world_.Step(seconds);
}

void App::Quit() { world_.OnPause(true); }
