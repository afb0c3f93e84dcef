/*
 * Keeps one record for each unlocked building, found by name, and adds to its content's fragments
 * without overflowing.
 */
#include "game/player/city_progression.h"

#include "framework/utils/utils.h"

using namespace engine;

void BuildingContentData::AddFragment(int count) { contentFragment = Utils::SaturatingAdd(contentFragment, count); }

BuildDingData* CityProgression::GetBuildDingData(std::string_view name) {
  const auto building = std::ranges::find(ListBuildDingDataUnLocked, name, &BuildDingData::buildingName);
  return building == ListBuildDingDataUnLocked.end() ? nullptr : &*building;
}

void CityProgression::AddBuilding(const std::string& name) {
  if (IsBuildingUnlocked(name)) return;
  Log("----> AddBuilding: {}", name);
  // The name also serves as the content's id. The other fields keep their defaults, so a new
  // building starts in State_StartConstruction with State_Unlocked as the state last shown.
  ListBuildDingDataUnLocked.push_back({.buildingName = name, .contentData = {.id = name}});
}
