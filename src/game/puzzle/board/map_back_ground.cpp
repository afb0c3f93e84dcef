#include "game/puzzle/board/map_back_ground.h"

#include "game/config/game_config_manager.h"

const RoadMap_SO* RoadMapConfig::GetRoadMap_SO(::RoadMapDefine define) const {
  for (const auto& row : roadMap_SOs) {
    if (row.RoadMapDefine() == define) return &row;
  }
  return nullptr;
}

void MapBackGround::Init(const SubLevelConfig& subLevel) {
  subLevelConfig = subLevel;
  const RoadMapConfig& roadMaps = *GameConfigManager::Instance()->RoadMapConfig;
  const RoadMap_SO* row = roadMaps.GetRoadMap_SO(subLevel.RoadMapID);
  if (!row && !roadMaps.roadMap_SOs.empty()) {
    Log("[Error] No road map {}: the first is used", EnumName(subLevel.RoadMapID));
    row = &roadMaps.roadMap_SOs.front();
  }
  // A board built again, as a designer's reload does, replaces its layout.
  if (roadMap) roadMap->GetObject().DestroyImmediate();
  if (row) {
    Object& layout = GetObject().AddChild("RoadMap", row->RoadMapTrans);
    roadMap = layout.GetInChildren<RoadMap>();
    topRoad = roadMap ? roadMap->TopRoad() : nullptr;
  }
  CalculateMapBounds();
}

void MapBackGround::CalculateMapBounds() {
  bounds = Bounds::At(Position());
  for (const auto& border : listBorderRender) {
    if (border) bounds.Encapsulate(border->WorldBounds());
  }
  subBounds = bounds;
  subBounds.Expand(offset);
}
