// The ground under the board: the road layout that the sub-level names, with its scenery, and the boxes that the map
// builder places the pieces in and the camera frames.
#pragma once

#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/mesh_renderer.h"
#include "game/config/level_config.h"
#include "game/puzzle/board/road.h"

// At the root of a road layout.
class RoadMap : public Component {
 public:
  Road* TopRoad() const { return topRoad.Get(); }

  Ref<Road> topRoad;
};

// One road layout: its kind, and the template that builds its road pieces and scenery.
struct RoadMap_SO {
  ::RoadMapDefine roadMapDefine = ::RoadMapDefine::Road_Default;
  Template RoadMapTrans;

  ::RoadMapDefine RoadMapDefine() const { return roadMapDefine; }
};

struct RoadMapConfig {
  std::vector<RoadMap_SO> roadMap_SOs;

  // The first of that kind; null when there is none.
  const RoadMap_SO* GetRoadMap_SO(::RoadMapDefine define) const;
};

// Marks the object under which the lines of cats are built.
class CreateLine : public Component {};

class MapBackGround : public Component {
 public:
  void Update() override { CalculateMapBounds(); }

  virtual void Init(const SubLevelConfig& subLevel);
  virtual void CalculateMapBounds();

  Road* TopRoad() const { return topRoad.Get(); }
  const Bounds& MapBound() const { return bounds; }
  const Bounds& MapSubBound() const { return subBounds; }
  const std::vector<Ref<MeshRenderer>>& GetListBorderRender() const { return listBorderRender; }

  // Set in the scene.
  float offset = 0;
  std::vector<Ref<MeshRenderer>> listBorderRender;

 private:
  SubLevelConfig subLevelConfig;
  Bounds bounds;
  Bounds subBounds;
  Ref<Road> topRoad;
  Ref<RoadMap> roadMap;
};
