/*
 * Fills the manager's asset pointers in one pass when it awakes. Most assets are read by name
 * through LoadConfig, and the rest are built in code by Make functions or from empty tables.
 * Readers take the finished assets from the public pointers, so they depend on Awake having
 * completed.
 */
#include "game/config/game_config_manager.h"

#include "framework/storage/config_reader.h"
#include "framework/storage/file_utilities.h"
#include "game/cards/card_collection_config.h"
#include "game/cards/card_pack_by_level.h"
#include "game/city/building_config.h"
#include "game/city/church/church_reward_config.h"
#include "game/city/market/lucky_wheel_config.h"
#include "game/city/school/battle_pass_config.h"
#include "game/config/game_play_config.h"
#include "game/config/level_config.h"
#include "game/config/passenger_config.h"
#include "game/config/tuning_assets.h"
#include "game/designer/designer_sheets.h"
#include "game/puzzle/board/board_scene.h"
#include "game/puzzle/boosters/jet_pack_controller.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/cars/car_templates.h"
#include "game/puzzle/cars/conveyor_controller.h"
#include "game/puzzle/lines/passenger_template.h"
#include "game/rewards/chest_reward_config.h"
#include "game/rewards/daily/daily_login_manager.h"
#include "game/rewards/reward_icon_config.h"
#include "game/shop/iap_package_config.h"
#include "game/trail/event_icon_config.h"
#include "game/trail/reward_trail_config.h"
#include "game/trail/reward_trail_popup.h"

namespace {

// T is deduced from the member passed in, so the pointer's type decides how the named asset is
// read. A name paired with the wrong member would be read as the wrong type.
template <class T>
void Load(std::shared_ptr<const T>& asset, std::string_view name) {
  asset = LoadConfig<T>(name);
}

}  // namespace

// An exception from a load leaves this method at once, and the pointers further down stay null.
void GameConfigManager::Awake() {
  SceneSingleton::Awake();
  Load(GamePlayConfig, "game_play");
  // Reading the levels also loads each map they name and compares its seats with the cats, so a
  // bad map can stop the start here.
  Load(LevelConfig, "levels");
  Load(RewardIconConfig, "reward_icons");
  Load(EventIconConfig, "event_icons");
  Load(ChestRewardConfigSO, "chests");
  Load(CityBuildingConfig, "buildings");
  Load(BattlePassConfig, "battle_pass");
  Load(LuckyWheelTargetConfig, "lucky_wheel");
  Load(ChurchRewardConfig, "church_rewards");
  Load(RewardTrailEventDatas, "reward_trail");
  Load(RewarTrailTutorialConfig, "trail_help");
  Load(DailyRewardDataConfig, "daily_rewards");
  Load(PassengerMovementDataConfig, "cats");
  Load(ColorConfig, "colors");
  // The leading :: is needed for the type, because inside the class the plain name means the
  // member.
  MaterialTextureConfig = std::make_shared<const ::MaterialTextureConfig>();
  Load(BGMPlayListConfig, "music");
  Load(RandomSoudConfig, "songs");
  Load(CarMovementDataConfig, "cars");
  Load(ConveyorDataConfig, "conveyors");
  // The car and passenger assets are made now, while BuildGarage and BuildJetPack are handed over
  // as functions and not called here.
  ItemConfig = std::make_shared<const ::ItemConfig>(
      ::ItemConfig{MakeCarAssets(), MakePassengerAsset(), BuildGarage, BuildJetPack});
  EffectAssetConfig = std::make_shared<const ::EffectAssetConfig>(MakeEffectAssetConfig());
  EmojiConfig = std::make_shared<const ::EmojiConfig>(MakeEmojiConfig());
  RoadMapConfig = std::make_shared<const ::RoadMapConfig>(MakeRoadMapConfig());
  ConveyorPrefabConfig = std::make_shared<const ::ConveyorPrefabConfig>(MakeConveyorPrefabConfig());
  Load(IAPPackageConfig, "shop");
  Load(CardCollectionSO, "cards");
  Load(CardNormalPackByLevelConfigs, "card_packs_normal");
  Load(CardSpecialPackByLevelConfigs, "card_packs_special");
  // The save cipher's pass phrase is checked with the rest, though only the framework's file helpers use it.
  GFramework::Utils::FileUtilities::ENCYPT_GAME_KEY();
  Load(DEV_Data_Config, "designers");
}
