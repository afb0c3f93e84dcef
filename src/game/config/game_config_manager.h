// Holds every config asset. All are read and checked when the game starts; a bad one throws engine::AssetError.
// An asset is only declared here, so whoever reads one includes its header.
#pragma once

#include <memory>
#include <string>

#include "framework/singleton.h"

struct BattlePassConfig;
struct CardCollectionSO;
struct CardNormalPackByLevelConfig;
struct CardSpecialPackByLevelConfig;
struct ChestRewardConfigSO;
struct ChurchRewardConfig;
struct CityBuildingConfig;
struct DEV_Data_Config;
struct LuckyWheelTargetConfig;
struct RewardTrailEventDatas;
struct RewarTrailTutorialConfig;
struct DailyRewardDataConfig;
struct EventIconConfig;
struct IAP_Package_Config;
struct GamePlayConfig;
struct LevelConfig;
struct RewardIconConfig;
struct PassengerMovementDataConfig;
struct ColorConfig;
struct MaterialTextureConfig;
struct BGMPlayListConfig;
struct RandomSoudConfig;
struct CarMovementDataConfig;
struct ConveyorDataConfig;
struct ItemConfig;
struct EffectAssetConfig;
struct EmojiConfig;
struct RoadMapConfig;
struct ConveyorPrefabConfig;

class GameConfigManager : public SingletonMono<GameConfigManager> {
 public:
  void Awake() override;

  // The designers' reload replaces an asset as a whole; a copy of the pointer keeps the old one alive.
  std::shared_ptr<const ::GamePlayConfig> GamePlayConfig;
  std::shared_ptr<const ::LevelConfig> LevelConfig;
  std::shared_ptr<const ::RewardIconConfig> RewardIconConfig;
  std::shared_ptr<const ::EventIconConfig> EventIconConfig;
  std::shared_ptr<const ::ChestRewardConfigSO> ChestRewardConfigSO;
  std::shared_ptr<const ::CityBuildingConfig> CityBuildingConfig;
  std::shared_ptr<const ::BattlePassConfig> BattlePassConfig;
  std::shared_ptr<const ::LuckyWheelTargetConfig> LuckyWheelTargetConfig;
  std::shared_ptr<const ::ChurchRewardConfig> ChurchRewardConfig;
  std::shared_ptr<const ::RewardTrailEventDatas> RewardTrailEventDatas;
  std::shared_ptr<const ::RewarTrailTutorialConfig> RewarTrailTutorialConfig;
  std::shared_ptr<const ::DailyRewardDataConfig> DailyRewardDataConfig;
  std::shared_ptr<const ::PassengerMovementDataConfig> PassengerMovementDataConfig;
  std::shared_ptr<const ::ColorConfig> ColorConfig;
  // The cars and cats are painted by tint, so their tables of art are empty.
  std::shared_ptr<const ::MaterialTextureConfig> MaterialTextureConfig;
  std::shared_ptr<const ::BGMPlayListConfig> BGMPlayListConfig;
  std::shared_ptr<const ::RandomSoudConfig> RandomSoudConfig;
  std::shared_ptr<const ::CardCollectionSO> CardCollectionSO;
  std::shared_ptr<const ::CardNormalPackByLevelConfig> CardNormalPackByLevelConfigs;
  std::shared_ptr<const ::CardSpecialPackByLevelConfig> CardSpecialPackByLevelConfigs;

  // Which of the designers' sheets a reload fetches, when reloads run at all.
  bool IsUsingOnlineConfig = true;
  bool EnableLoadLevelData = true;
  bool EnableLoadMap = true;
  bool EnableLoadVIPCatData = true;
  bool EnableLoadBattlePassConfig = true;
  bool EnableLoadChurchRewardConfig = true;
  bool EnableLoadCardNormalPackByLevelConfig = true;
  bool EnableLoadCardSpecialPackByLevelConfig = true;
  bool EnableLoadDailyRewardConfig = true;
  std::shared_ptr<const ::CarMovementDataConfig> CarMovementDataConfig;
  std::shared_ptr<const ::ConveyorDataConfig> ConveyorDataConfig;
  // The templates of the board and its pooled objects, which the game's own art builds.
  std::shared_ptr<const ::ItemConfig> ItemConfig;
  std::shared_ptr<const ::EffectAssetConfig> EffectAssetConfig;
  std::shared_ptr<const ::EmojiConfig> EmojiConfig;
  std::shared_ptr<const ::RoadMapConfig> RoadMapConfig;
  std::shared_ptr<const ::ConveyorPrefabConfig> ConveyorPrefabConfig;
  std::shared_ptr<const IAP_Package_Config> IAPPackageConfig;
  std::shared_ptr<const ::DEV_Data_Config> DEV_Data_Config;
  // Tab 1 of the card-pack sheet, and the designers' other sheets.
  std::string CardPackByLevel_GoogleSheetLink;

  // The designers' reloads (game/designer/designer_reload.cpp). Each calls `done` once, whatever happens.
  // The sheet of the designer chosen in creative mode, else of the default one.
  std::string LevelConfig_GoogleSheetLink() const;
  engine::Routine ReloadLevelConfig(engine::Callback done);
  engine::Routine ReloadMapDataConfig(engine::Callback done);
};
