#include "app/scenes.h"

#include "framework/events/message_bus.h"
#include "game/config/game_config_manager.h"
#include "game/player/user_data_service.h"

namespace {

template <class Manager>
Manager& AddManager(World& world) {
  return world.Create(std::string(TypeName<Manager>())).Add<Manager>();
}

void BuildInitialScene(World& world, const Options&) {
  AddManager<MessageBus>(world);
  AddManager<GameConfigManager>(world);
  AddManager<UserDataService>(world);
}

}  // namespace

void AddScenes(World& world, const Options& options) {
  world.AddScene("Initial", [options](World& loading) { BuildInitialScene(loading, options); });

  // Holds nothing: loading it clears what the last scene left before the city is built.
  world.AddScene("Main", [](World&) {});

  world.AddScene("CityBuilding", [](World&) {});  // PENDING(CityScene)

  world.AddScene("GamePlay", [](World&) {});  // PENDING(GamePlayScene)
}
