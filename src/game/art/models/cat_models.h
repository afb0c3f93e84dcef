// The cats. Each stands on the origin, faces +z and is about 1.4 wide and 2 tall. It leans back, so that a cat turned
// toward the camera (yaw 180) shows its face. A normal cat wears the renderer's tint; special cats ignore it.
#pragma once

#include "engine/render/mesh.h"

namespace models {

enum class CatLook { Normal, Lucky, Merchant, Muscle };

// The whole cat with its shadow, in one mesh: clips bob, squash and rock it.
engine::MeshPtr Cat(CatLook look = CatLook::Normal);
// The same cat in a seat: no tail, feet or shadow, and half the triangles.
engine::MeshPtr SeatedCat(CatLook look = CatLook::Normal);

// Where an emoji hangs, above the origin.
inline constexpr float kCatHeight = 2.1f;

}  // namespace models
