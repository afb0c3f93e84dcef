// All that never moves in the play scene, as one mesh in board space: lot, roads, apron, pavement and landscape,
// laid out around a level's lot.
#pragma once

#include "engine/render/mesh.h"
#include "game/puzzle/board/board_layout.h"

namespace models {

// Park, seaside, autumn, snow and desert, in the order of the road layouts.
inline constexpr int kSceneryCount = 5;
// The same layout and lot give the same mesh; the last one is kept for a replay of the level.
engine::MeshPtr Scenery(int layout, const board::Lot& lot = {});

}  // namespace models
