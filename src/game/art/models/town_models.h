// The town under the home screen, on the plan of town_layout.h.
#pragma once

#include "engine/render/mesh.h"

namespace models {

// Streets, lawns, houses and greenery: all but the three buildings.
engine::MeshPtr Town();

enum class Landmark { School, Market, Church };
enum class Stage { EmptyPlot, Foundations, Scaffolded, Finished };
// Stands on the origin, with its door toward -z.
engine::MeshPtr Building(Landmark landmark, Stage stage);

// The arm of the crane, which turns about its origin on top of the scaffolded stage's mast.
engine::MeshPtr CraneJib();
inline constexpr engine::Vec3 kCraneTop{2.6f, 6.2f, 1.2f};

}  // namespace models
