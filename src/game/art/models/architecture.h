// The pieces that the town's buildings are put together from.
#pragma once

#include "engine/render/mesh_builder.h"

namespace models {

// For flat shapes on a wall that faces the camera: their points are (x, height), and their y points out of the wall.
inline engine::Pose Facade(float x, float y, float z) { return engine::At(x, y, z).Pitched(-90); }

// Stands on the pose.
void AddWalls(engine::MeshBuilder& m, const engine::Pose& pose, engine::Vec3 size, std::uint32_t colour);
// A tiled roof with its ridge along z and a gable at each end. The size is width, rise and depth.
void AddRoof(engine::MeshBuilder& m, const engine::Pose& eaves, engine::Vec3 size, std::uint32_t tiles,
             std::uint32_t gable);
void AddWindow(engine::MeshBuilder& m, const engine::Pose& facade, engine::Vec2 size);
// A round-topped door or window, standing on the pose, in a white surround.
void AddArch(engine::MeshBuilder& m, const engine::Pose& facade, engine::Vec2 size, std::uint32_t colour);
// A cat's head in outline, about two units across.
void AddCatEmblem(engine::MeshBuilder& m, const engine::Pose& facade, const engine::Paint& paint);

}  // namespace models
