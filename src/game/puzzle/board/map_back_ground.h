// The ground under the board: the road layout that the sub-level names, with its scenery, sized to the level's lot,
// and the boxes that the map builder places the pieces in and the camera frames.
#pragma once

#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/mesh_renderer.h"
#include "game/config/level_config.h"
#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/board/road.h"

// At the root of a road layout.
class RoadMap : public engine::Component {
 public:
  Road* TopRoad() const { return topRoad.Get(); }

  engine::Ref<Road> topRoad;
  // The corners of the lot that the layout was built around.
  std::vector<engine::Ref<engine::MeshRenderer>> listBorderRender;
};

// Builds a road layout, its road pieces and scenery, around a lot whose middle is the object's origin.
using RoadLayoutTemplate = std::function<void(engine::Object& layout, const board::Lot& lot)>;

// One road layout: its kind, and the template that builds it.
struct RoadMap_SO {
  ::RoadMapDefine roadMapDefine = ::RoadMapDefine::Road_Default;
  RoadLayoutTemplate RoadMapTrans;

  ::RoadMapDefine RoadMapDefine() const { return roadMapDefine; }
};

struct RoadMapConfig {
  std::vector<RoadMap_SO> roadMap_SOs;

  // The first of that kind; null when there is none.
  const RoadMap_SO* GetRoadMap_SO(::RoadMapDefine define) const;
};

// Marks the object under which the lines of cats are built.
class CreateLine : public engine::Component {};

class MapBackGround : public engine::Component {
 public:
  void Update() override { CalculateMapBounds(); }

  virtual void Init(const SubLevelConfig& subLevel);
  virtual void CalculateMapBounds();

  Road* TopRoad() const { return topRoad.Get(); }
  const engine::Bounds& MapBound() const { return bounds; }
  const engine::Bounds& MapSubBound() const { return subBounds; }
  const std::vector<engine::Ref<engine::MeshRenderer>>& GetListBorderRender() const { return listBorderRender; }

  // Set in the scene; `Init` adds the border of the lot that the layout was built around.
  std::vector<engine::Ref<engine::MeshRenderer>> listBorderRender;
  // Set by the map builder before `Init`: the lot sized to the level's pieces. The background stands at its middle,
  // and `Init` sets `offset` so that the box of the pieces is the lot less its inset on every side.
  board::Lot lot;
  float offset = 0;

 private:
  SubLevelConfig subLevelConfig;
  engine::Bounds bounds;
  engine::Bounds subBounds;
  engine::Ref<Road> topRoad;
  engine::Ref<RoadMap> roadMap;
};
