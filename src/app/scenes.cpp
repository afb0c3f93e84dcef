/*
 * Registers each scene under its name with a function that fills the world when that scene is
 * loaded. "Initial" creates the managers that the later scenes rely on, among them the GameService
 * that "GamePlay" asks for its level, so it has to be loaded before them.
 */
#include "app/scenes.h"

#include "app/screen_table.h"
#include "framework/audio/audio_controller.h"
#include "framework/events/message_bus.h"
#include "framework/services/ads_manager.h"
#include "framework/storage/config_reader.h"
#include "framework/utils/do_on_main_thread.h"
#include "game/city/city_building_manager.h"
#include "game/city/city_scene.h"
#include "game/config/game_config_manager.h"
#include "game/config/tuning_assets.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/level/game_play_scene.h"
#include "game/rewards/collect_reward_manager.h"
#include "game/rewards/daily/daily_login_manager.h"
#include "game/rewards/item_collect_ui_anim.h"
#include "game/shop/iap_manager.h"
#include "game/trail/reward_trail_event_manager.h"

using namespace engine;

namespace {

// Gives each manager an object of its own, named after its type, and returns the manager so that
// the caller can go on setting it up.
template <class Manager>
Manager& AddManager(World& world) {
  return world.Create(std::string(TypeName<Manager>())).Add<Manager>();
}

void BuildInitialScene(World& world, const Options& options) {
  AddManager<MessageBus>(world);
  AddManager<GFramework::Utils::DoOnMainThread>(world);
  AddManager<GameConfigManager>(world);
  AddManager<UserDataService>(world);
  auto& screens = AddManager<GUIManagerBase>(world);
  AddScreens(screens);
  // Neither of these two managers is created directly in this function, so each is checked for an
  // instance before it is asked.
  screens.isCoveredByOverlay = [] {
    return (AdsManager::IsInstanceValid() && AdsManager::Instance()->AdsShowing()) ||
           (IAPManager::IsInstanceValid() && IAPManager::Instance()->IsBuyingProduct());
  };
  CollectRewardManager::Create(world);
  AddManager<CityBuildingManager>(world);
  AddManager<ItemCollectUIAnim>(world);
  AddManager<DailyLoginManager>(world);
  AddManager<RewardTrailEventManager>(world);

  auto& audio = AddManager<AudioController>(world);
  // GameService is added further down. These functions look it up only when called, so they must
  // not be called before it exists.
  audio.isInHome = [] { return GameService::Instance()->CurrentPlacement == Placement::Home; };
  audio.isInGamePlay = [] { return GameService::Instance()->CurrentPlacement == Placement::GamePlay; };
  audio.ListGamePlayBGM = LoadConfig<BGMPlayListConfig>("music")->ListAudio;

  auto& game = AddManager<GameService>(world);
  game.IsDebug = options.debug;
}

}  // namespace

void AddScenes(World& world, const Options& options) {
  // The options are captured by value, because the scene can be loaded after the caller's own are
  // gone.
  world.AddScene("Initial", [options](World& loading) { BuildInitialScene(loading, options); });

  // Holds nothing: loading it clears what the last scene left before the city is built.
  world.AddScene("Main", [](World&) {});

  world.AddScene("CityBuilding", [](World& city) { BuildCityBuildingScene(city); });

  world.AddScene("GamePlay", [](World& level) {
    // The pavement is sized by the passenger lines of the current sublevel, so GameService must
    // have that sublevel chosen before this scene is loaded.
    BuildGamePlayScene(level, PavementLines(GameService::Instance()->CurrentSublevelData().ListLinePassenger.size()));
  });
}
