// Holds every config asset. All are read and checked when the game starts; a bad one throws engine::AssetError.
// An asset is only declared here, so whoever reads one includes its header.
#pragma once

#include <memory>

#include "framework/singleton.h"

struct ChestRewardConfigSO;
struct DailyRewardDataConfig;
struct EventIconConfig;
struct IAP_Package_Config;
struct GamePlayConfig;
struct LevelConfig;
struct RewardIconConfig;
struct PassengerMovementDataConfig;

class GameConfigManager : public SingletonMono<GameConfigManager> {
 public:
  void Awake() override;

  // The designers' reload replaces an asset as a whole; a copy of the pointer keeps the old one alive.
  std::shared_ptr<const ::GamePlayConfig> GamePlayConfig;
  std::shared_ptr<const ::LevelConfig> LevelConfig;
  std::shared_ptr<const ::RewardIconConfig> RewardIconConfig;
  std::shared_ptr<const ::EventIconConfig> EventIconConfig;
  std::shared_ptr<const ::ChestRewardConfigSO> ChestRewardConfigSO;
  std::shared_ptr<const ::DailyRewardDataConfig> DailyRewardDataConfig;
  std::shared_ptr<const ::PassengerMovementDataConfig> PassengerMovementDataConfig;
  std::shared_ptr<const IAP_Package_Config> IAPPackageConfig;
};
