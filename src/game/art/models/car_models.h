// The taxi, the truck and the coach, chosen by their seats (4, 6, 10), and the jetpack that carries them.
// All are in world units, stand on the origin with the nose toward +x, and take their colour from the renderer's tint.
#pragma once

#include "engine/render/mesh.h"

namespace models {

// The closed body, with its shadow.
engine::MeshPtr ParkedCar(int seats);
// The markings lie flat around their own origin: place them at `RoofMarkPosition`. The arrow wants the body's tint.
engine::MeshPtr CarArrow(int seats);
// A question mark that reads upright when its +z points up the screen.
engine::MeshPtr MysteryMark();
engine::Vec3 RoofMarkPosition(int seats);

// The larger, roofless body in which cats ride, with its shadow.
engine::MeshPtr OpenCar(int seats);
float OpenCarLength(int seats);
// Where a cat's feet go, front row first.
engine::Vec3 SeatPosition(int seats, int index);
// At this scale no two riders touch.
inline constexpr float kSeatedCatScale = 0.68f;

// Twin rockets and wings, around the point that is strapped to a car's roof.
engine::MeshPtr Jetpack();
// Both flames, trailing toward -x from their origin: place them at `kJetpackNozzle` and stretch x to flicker.
engine::MeshPtr JetpackFlames();
inline constexpr engine::Vec3 kJetpackNozzle{-1.15f, 0.45f, 0};

}  // namespace models
