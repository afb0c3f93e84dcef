// The board's side of the play scene: the camera rig, the tap input, the ground that takes its road layout, the row
// of pickup slots and the map builder that fills the lot.
#pragma once

#include "game/puzzle/board/map_back_ground.h"
#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/board/pickup_slot_manager.h"

struct BoardParts {
  engine::Ref<MapCreator> mapCreator;
  engine::Ref<PickupSlotManager> pickupSlotManager;
};

// Park, seaside, autumn, snow and desert: one for every RoadMapDefine, in its order.
RoadMapConfig MakeRoadMapConfig();

// The ring road's pieces around `lot` under `layout`, which stands at the lot's middle: for the largest lot, board
// space. `map` learns its top lane.
void BuildRoads(engine::Object& layout, RoadMap& map, const board::Lot& lot = {});

// `board` stands at board::kOrigin. The map builder stands at the world's origin, where a special cat's car waits.
BoardParts BuildBoard(engine::World& world, engine::Object& board);
