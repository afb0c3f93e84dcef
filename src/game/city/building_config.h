// What each city building is: when it unlocks, which fragments build it and fill its content, and its stages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/constants/enums.h"
#include "game/player/city_progression.h"

namespace GFramework {
class ConfigReader;
}

struct BuildingStateConfig {
  std::string SoundUnlockName;
  int minFragment = 0;
  int maxFragment = 0;
  BuildingState state = BuildingState::State_StartConstruction;

  void Read(const GFramework::ConfigReader& in);
};

struct BuildingConfig {
  NESTED_NAMED_ENUM(BuildingNameEnum, School = 1, Market, Church, Theather, ParkLand, Factory)
  // Which fragments of a level feed a building.
  NESTED_NAMED_ENUM(Type, Cat = 1, Car4Seat, Car6Seat, Car10Seat, AllCar)

  BuildingNameEnum buildingName = BuildingNameEnum::School;
  int levelUnlock = 1;
  ItemColor unlockColor = ItemColor::Red;
  Type unlockType = Type::AllCar;
  Type contentType = Type::Cat;
  std::string unlockIcon;
  std::string progressIcon;
  // In ascending fragment order; the last one completes the building.
  std::vector<std::shared_ptr<const BuildingStateConfig>> buildingStateConfigs;

  std::string Name() const { return EnumName(buildingName); }
  // The construction fragments that complete the building.
  int GetMaxProgress() const { return buildingStateConfigs.back()->minFragment; }
  // The stage that holds that many fragments, or the last one.
  const std::shared_ptr<const BuildingStateConfig>& GetBuildingStateConfig(int fragments) const;

  void Read(const GFramework::ConfigReader& in);
};

struct CityBuildingConfig {
  // In the order of unlocking.
  std::vector<std::shared_ptr<const BuildingConfig>> buildingConfigs;

  std::shared_ptr<const BuildingConfig> FindShared(BuildingConfig::BuildingNameEnum name) const;
  void Read(const GFramework::ConfigReader& in);
};
