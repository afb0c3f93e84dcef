// Plants and knick-knacks for the board's sceneries and the town. Each stands on the origin with its shadow and shows
// its front toward -z. Leaves, petals and cloth are tinted.
#pragma once

#include "engine/render/mesh.h"

namespace models {

engine::MeshPtr Tree();
engine::MeshPtr SnowyPine();
engine::MeshPtr Palm();
engine::MeshPtr Cactus();
engine::MeshPtr Bush();
engine::MeshPtr Rock();
engine::MeshPtr Mesa();
engine::MeshPtr Flower();
engine::MeshPtr Tuft();
engine::MeshPtr Leaf();
engine::MeshPtr Starfish();
engine::MeshPtr Mushroom();
engine::MeshPtr Pumpkin();
engine::MeshPtr Snowman();
engine::MeshPtr Parasol();
engine::MeshPtr Bench();
engine::MeshPtr Duck();
engine::MeshPtr Sailboat();

}  // namespace models
