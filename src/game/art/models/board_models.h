// The board's fixtures: garage, conveyors, bays and the queue's sign. World units, sized by the board's layout.
#pragma once

#include "engine/render/mesh.h"

namespace models {

// Its door is toward +x. The roof has a white dial at `kGarageLabel` for a dark count.
engine::MeshPtr Garage();
// A roller door that hangs from its origin: place it at `kGarageDoorTop` and scale y toward 0 to open it.
engine::MeshPtr GarageDoor();
// The arrow on the roof, in the garage's own space. Tint it with the next car's colour.
engine::MeshPtr GarageArrow();
inline constexpr engine::Vec3 kGarageDoorTop{1.62f, 0.78f, 0};
inline constexpr float kGarageRoof = 1.1f;
inline constexpr engine::Vec3 kGarageLabel{-0.2f, kGarageRoof + 0.1f, 0};

// Rails and both hoods, along x. The special one is painted otherwise. Each hood has a white dial for a dark count.
engine::MeshPtr ConveyorFrame(bool special);
// The lit, arrowed rail along the open stretch on the belt's +z side, across which a tapped car drives off.
engine::MeshPtr ConveyorExit();
// The running surface. Give it the texture `kBeltTexture` (chevrons toward +x), `kBeltRepeats` times along x.
engine::MeshPtr ConveyorBelt();
inline constexpr const char* kBeltTexture = "board/belt";
inline constexpr float kBeltRepeats = 10;
// The dial on the hood toward +x; the other has -x.
inline constexpr engine::Vec3 kConveyorLabel{9.6f, 2, 0};

// A bay's floor, with its +z toward the cats. The locked one carries a padlock.
enum class BayLook { Normal, Locked, Vip };
engine::MeshPtr Bay(BayLook look);
// A bright rim round a bay, to be faded by its tint's alpha.
engine::MeshPtr BayGlow();

}  // namespace models
