// How far each unlocked building of the city has come. Unlocking one moves no record that is already there.
#pragma once

#include <deque>

#include "framework/storage/storage_data_base.h"
#include "framework/utils/enum_names.h"

NAMED_ENUM(BuildingState, State_Unlocked, State_StartConstruction, State_UnderConstruction, State_Complete)

// Progress in what a finished building offers: the battle pass, the lucky wheel or the church's rewards.
struct BuildingContentData {
  std::string id;
  int contentFragment = 0;
  // The first order is 1.
  int contentOrder = 1;
  SAVED_FIELDS(id, contentFragment, contentOrder)

  void AddFragment(int count);
};

struct BuildDingData {
  std::string buildingName;
  BuildingState buildingState = BuildingState::State_StartConstruction;
  // The state that the player has already been shown.
  BuildingState buildingPreState = BuildingState::State_Unlocked;
  int buildingCurrentFrangment = 0;
  bool isNewBuilding = true;
  BuildingContentData contentData;
  bool isShowTutorial = false;
  SAVED_FIELDS(buildingName, buildingState, buildingPreState, buildingCurrentFrangment, isNewBuilding, contentData,
               isShowTutorial)
};

struct CityProgression {
  std::deque<BuildDingData> ListBuildDingDataUnLocked;
  SAVED_FIELDS(ListBuildDingDataUnLocked)

  // Null for a building that is still locked.
  BuildDingData* GetBuildDingData(std::string_view name);
  bool IsBuildingUnlocked(std::string_view name) { return GetBuildDingData(name); }
  void AddBuilding(const std::string& name);
};
