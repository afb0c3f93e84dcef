/*
 * Finds the sub-level's road layout, builds it as a child around the lot and keeps two boxes
 * current: one around the borders and one resized by `offset` for the pieces. Init takes its
 * position, its offset and the layout's size from `lot`, so the lot must be set first.
 */
#include "game/puzzle/board/map_back_ground.h"

#include <algorithm>

#include "game/config/game_config_manager.h"

using namespace engine;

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
  // An unknown kind falls back to the first row; with an empty table `row` stays null and no
  // layout is built.
  if (!row && !roadMaps.roadMap_SOs.empty()) {
    Log("[Error] No road map {}: the first is used", EnumName(subLevel.RoadMapID));
    row = &roadMaps.roadMap_SOs.front();
  }
  // A board built again, as a designer's reload does, replaces its layout and its border.
  if (roadMap) {
    // The old layout's borders leave the list while that layout can still be read; those set in
    // the scene stay.
    std::erase_if(listBorderRender, [this](const Ref<MeshRenderer>& border) {
      return !border || std::ranges::count(roadMap->listBorderRender, border) > 0;
    });
    roadMap->GetObject().DestroyImmediate();
  }
  const Vec2 middle = lot.Center();
  GetObject().SetLocalPosition({middle.x, 0, middle.y});
  // Expand shares its amount between two opposite sides, hence the 2: an inset of 1 gives -2, and
  // a box 10 wide becomes 8.
  offset = -2 * lot.inset;
  if (row) {
    Object& layout = GetObject().AddChild("RoadMap", [this, row](Object& built) {
      if (row->RoadMapTrans) row->RoadMapTrans(built, lot);
    });
    roadMap = layout.GetInChildren<RoadMap>();
    topRoad = roadMap ? roadMap->TopRoad() : nullptr;
    if (roadMap)
      listBorderRender.insert(listBorderRender.end(), roadMap->listBorderRender.begin(),
                              roadMap->listBorderRender.end());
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
