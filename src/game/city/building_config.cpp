/*
 * Turns the city's config into shared, constant stages and buildings, and checks what the lookups
 * depend on. A building reads its stages into a plain vector, checks them as one chain and then
 * moves each into a shared object. The city does the same with its buildings, then looks up the
 * ones it cannot do without.
 */
#include "game/city/building_config.h"

#include "framework/storage/config_reader.h"

void BuildingStateConfig::Read(const ConfigReader& in) {
  READ_FIELDS(in, minFragment, maxFragment, state);
  READ_OPTIONAL(in, SoundUnlockName);
  in.Check(minFragment <= maxFragment, "a stage from {} to {} is empty", minFragment, maxFragment);
}

// Both bounds belong to a stage. With stages 0-4, 5-9 and 10-10, a count of 7 gives the second,
// while 12 fits none and gets the last. The list must not be empty, as back() needs an element.
const std::shared_ptr<const BuildingStateConfig>& BuildingConfig::GetBuildingStateConfig(int fragments) const {
  for (const auto& stage : buildingStateConfigs) {
    if (stage->minFragment <= fragments && fragments <= stage->maxFragment) return stage;
  }
  return buildingStateConfigs.back();
}

void BuildingConfig::Read(const ConfigReader& in) {
  std::vector<BuildingStateConfig> stages;
  READ_FIELDS(in, buildingName, levelUnlock, unlockColor, unlockType, contentType, unlockIcon, progressIcon);
  // Name() reads buildingName, so the label can only be set after the fields.
  in.Label(fmt::format("building {}", Name()));
  stages = in["buildingStateConfigs"].As<std::vector<BuildingStateConfig>>();
  in.Check(!stages.empty(), "a building needs at least one stage");
  in.Check(stages.back().state == BuildingState::State_Complete, "the last stage must complete the building");
  for (std::size_t i = 1; i < stages.size(); ++i) {
    // A stage that ends at 4 must be followed by one that starts at 5, so no count falls between
    // two stages or into both.
    in.Check(stages[i].minFragment == stages[i - 1].maxFragment + 1, "stage {} does not follow the one before", i);
  }
  for (BuildingStateConfig& stage : stages) {
    buildingStateConfigs.push_back(std::make_shared<const BuildingStateConfig>(std::move(stage)));
  }
}

std::shared_ptr<const BuildingConfig> CityBuildingConfig::FindShared(BuildingConfig::BuildingNameEnum name) const {
  for (const auto& building : buildingConfigs) {
    if (building->buildingName == name) return building;
  }
  return nullptr;
}

void CityBuildingConfig::Read(const ConfigReader& in) {
  for (BuildingConfig& building : in["buildingConfigs"].As<std::vector<BuildingConfig>>()) {
    buildingConfigs.push_back(std::make_shared<const BuildingConfig>(std::move(building)));
  }
  // The town has a plot for each of these.
  for (auto name : {BuildingConfig::BuildingNameEnum::School, BuildingConfig::BuildingNameEnum::Market,
                    BuildingConfig::BuildingNameEnum::Church}) {
    in.Check(FindShared(name) != nullptr, "the town needs the {}", EnumName(name));
  }
}
