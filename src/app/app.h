// One run of the game. It owns the world, and joins it to the platform that it is given.
#pragma once

#include "app/options.h"
#include "engine/ports/clock.h"
#include "engine/scene/world.h"

// Our own advert network, store and analytics file, for builds without vendors' services.
void AddLocalServices(engine::Platform& ports, const Options& options);
// The ports that are the same with and without a window: files, the store, art and the network.
engine::Platform MakeSharedPorts(const Options& options);
// All of them, for a run on a simulated clock that starts at `now`.
engine::Platform MakeHeadlessPlatform(const Options& options, engine::DateTime now);

class App {
 public:
  // Throws engine::AssetError, here or from the first Step, when an asset is missing or malformed.
  App(const Options& options, engine::Platform platform);

  void Step(float seconds);
  // Leaves as a closed window does. Without it nothing more is saved, as when the process is killed.
  void Quit();

  engine::World& GetWorld() { return world_; }

 private:
  engine::World world_;
};
