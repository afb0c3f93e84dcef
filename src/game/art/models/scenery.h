// All that never moves in the play scene, as one mesh in board space: lot, roads, apron, pavement and landscape.
#pragma once

#include "engine/render/mesh.h"

namespace models {

// Park, seaside, autumn, snow and desert, in the order of the road layouts.
inline constexpr int kSceneryCount = 5;
engine::MeshPtr Scenery(int layout);

}  // namespace models
