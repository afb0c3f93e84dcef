/*
 * Unlocks buildings that the player's level has reached, and holds the latest fragment tally with
 * a flag that marks it as new. The flag and the tally are set and cleared together, so a raised
 * flag means a tally is there.
 */
#include "game/city/city_building_manager.h"

#include "game/city/building_config.h"
#include "game/config/game_config_manager.h"
#include "game/player/user_data_service.h"

const CityBuildingConfig& CityBuildingManager::Buildings() const {
  return *GameConfigManager::Instance()->CityBuildingConfig;
}

void CityBuildingManager::CheckUnlockBuilding() {
  UserDataService& player = *UserDataService::Instance();
  for (const auto& building : Buildings().buildingConfigs) {
    const std::string name = building->Name();
    // A building with levelUnlock 5 is passed over at level 4 and unlocked at 5. Skipping those
    // already unlocked lets this run repeatedly.
    if (player.CurrentFakeLevel() < building->levelUnlock || player.IsBuildingUnlocked(name)) continue;
    player.UnlockBuilding(name);
  }
}

void CityBuildingManager::UpdateCollection(const FragmentCollections& collections) {
  if (!collections.IsHaveFragment()) return;
  fragmentCollections = collections;
  isNewUpdate = true;
}

void CityBuildingManager::SetUpdated() {
  // Ends the life of any pointer that GetFragmentCollections gave out.
  fragmentCollections.reset();
  isNewUpdate = false;
}
