/*
 * Builds the meshes of the board's fixtures from boxes, flat shapes and strokes, and hands them
 * out as shared pointers. The Build functions write into a mesh builder, and the public functions
 * below wrap them. Where meshes are held in static variables here, they are made on the first call
 * and reused afterwards. Flat markings lie a few hundredths apart in height, so that each shows
 * over the one beneath. Measures that other fixtures must meet come from the board's layout or the
 * header's constants.
 */
#include "game/art/models/board_models.h"

#include <array>

#include "engine/render/mesh_builder.h"
#include "game/art/models/shared_mesh.h"
#include "game/puzzle/board/board_layout.h"

namespace models {

using namespace engine;

namespace {

constexpr Paint kWhite = Paint::Solid(0xFFFFFF).Gloss(0.3f);
constexpr Paint kTeal = Paint::Solid(0x27B9C4).Gloss(0.7f);
constexpr Paint kHazard = Paint::Solid(0xFFCB30).Gloss(0.5f);
constexpr Paint kGloom = Paint::Solid(0x2C2F4A);
constexpr float kOutline = 0.045f;
constexpr Vec2 kBaySize{board::kSlotWidth, board::kSlotLength};

void AddDial(MeshBuilder& m, Vec3 label, float radius) {
  // The dial's top is 0.03 below the label point, as -0.16 + 0.13 = -0.03, which leaves a count
  // placed there clear of the surface.
  m.Cylinder(At(label.x, label.y - 0.16f, label.z), radius, 0.13f, kWhite, 20);
}

// The shell stands inside the garage's footprint, short of its back and sides, and low: seen from the board's camera
// the roof's far edge then stays in front of a car parked right behind or beside it.
constexpr float kShellBack = -1.4f, kShellFront = board::kGarageLength / 2, kShellWidth = 2.4f;
constexpr float kShellMiddle = (kShellBack + kShellFront) / 2, kShellLength = kShellFront - kShellBack;
constexpr float kEaves = 0.8f;

void BuildGarage(MeshBuilder& m) {
  // The walls are inset 0.12 on each side, so the roof overhangs them, and they reach 0.09 above
  // the eaves so that no gap shows under it.
  const Vec3 walls{kShellLength - 0.24f, kEaves + 0.09f, kShellWidth - 0.24f};
  AddDial(m, kGarageLabel, 0.85f);
  m.Outlined(kOutline, [&] {
    m.Box(At(kShellMiddle, kEaves, 0), {kShellLength, kGarageRoof - kEaves, kShellWidth}, 0.4f, 0.2f, kTeal, 4);
    m.Box(At(kShellMiddle, 0, 0), walls, 0.24f, 0.05f, Paint::Solid(0xFFF1D8), 2, 1);
  });
  // Rolled by -90, the pose has its y out of the front wall and its x running down. The flat
  // shapes therefore take their height first and their width second.
  const Pose front = At(kShellMiddle + walls.x / 2, kGarageDoorTop.y / 2, 0).Rolled(-90);
  m.Flat(front.Moved(0, 0.02f, 0), {kGarageDoorTop.y - 0.02f, 1.7f}, 0.1f, kGloom, 1);
  m.Flat(front.Moved(0, 0.01f, 0), {kGarageDoorTop.y + 0.1f, 1.9f}, 0.1f, kHazard, 1);
  for (float side : {-1.f, 1.f}) {
    for (float x : {-0.5f, 0.8f}) {
      // Set 0.01 outside the wall, and pitched by the side's sign so that each window faces
      // outward.
      m.Flat(At(x, 0.42f, side * (walls.z / 2 + 0.01f)).Pitched(90 * side), {0.7f, 0.4f}, 0.1f, Paint::Solid(0x5F97D8),
             2);
    }
  }
  m.Shadow(At(kShellMiddle, 0, 0), {.size = {kShellLength, kShellWidth}, .height = 1.2f});
}

void BuildGarageDoor(MeshBuilder& m) {
  // Five slats of 0.156 fill the 0.78 of the doorway. They hang from y = 0 downward, so that
  // scaling y draws the door up to its top edge, and their width of 1.7 matches the dark opening
  // in the garage.
  const float slat = kGarageDoorTop.y / 5;
  for (int i = 0; i < 5; ++i) {
    m.Flat(At(0, -slat / 2 - slat * float(i), 0).Rolled(-90), {slat, 1.7f}, 0,
           Paint::Solid(i % 2 ? 0xC2CBE4 : 0xE8EDFA));
  }
}

void BuildGarageArrow(MeshBuilder& m) {
  const MeshBuilder::Points head{{1.38f, 0}, {0.8f, 0.58f}, {0.8f, -0.58f}};
  m.Blob(At(0, kGarageRoof + 0.04f, 0), head, 0.07f, Paint::Tinted().Unlit());
  // The same head, grown by 0.18 against 0.07, shows as a rim of 0.11 round the tinted one.
  m.Blob(At(0, kGarageRoof + 0.02f, 0), head, 0.18f, Paint::Contrasting());
}

void BuildConveyorFrame(MeshBuilder& m, const Paint& hood) {
  // The open stretch of the belt between the two hoods, along which the rail and its stripes run.
  const float run = board::kBeltLength - 2 * board::kBeltHoodLength;
  // The rail behind the cars is striped shut; the one before their noses is the belt's exit.
  const float railZ = board::kBeltWidth / 2 - 0.14f;
  for (float x = 0.5f - run / 2; x < run / 2; x += 0.8f) {
    // At 0.11 the stripes lie just over the rail, which is 0.1 high.
    m.Polygon(At(x, 0.11f, -railZ), {{-0.26f, -0.11f}, {0.08f, -0.11f}, {0.26f, 0.11f}, {-0.08f, 0.11f}}, kGloom);
  }
  m.Box(At(0, 0, -railZ), {run, 0.1f, 0.3f}, 0.04f, 0.04f, kHazard, 1, 1);
  for (float side : {-1.f, 1.f}) {
    const Pose end = At(side * board::kBeltEndX, 0, 0);
    AddDial(m, {side * kConveyorLabel.x, kConveyorLabel.y, 0}, 0.85f);
    m.Outlined(kOutline, [&] {
      m.Box(end, {board::kBeltHoodLength, board::kBeltHoodHeight, board::kBeltWidth}, 0.45f, 0.35f, hood, 3, 3);
      // A collar at the hood's inner end, found by moving against the side's sign. It is 0.06
      // higher and wider than the hood, so that it stands out all round.
      m.Box(end.Moved(-side * (board::kBeltHoodLength / 2 - 0.12f), 0, 0),
            {0.3f, board::kBeltHoodHeight + 0.06f, board::kBeltWidth + 0.06f}, 0.14f, 0.14f, kWhite, 2);
    });
    // The bars begin at 1.23 from the middle, clear of the dial with its radius of 0.85.
    for (float z : {-1.65f, -1.3f, 1.3f, 1.65f}) {
      m.Flat(end.Moved(0, board::kBeltHoodHeight + 0.01f, z), {1.1f, 0.14f}, 0.07f, Paint::Solid(0xFFFFFF), 2);
    }
    m.Shadow(end, {.size = {board::kBeltHoodLength, board::kBeltWidth}, .height = 1.4f});
  }
}

void BuildConveyorExit(MeshBuilder& m) {
  const float run = board::kBeltLength - 2 * board::kBeltHoodLength;
  const float exitZ = board::kBeltWidth / 2 - 0.27f;
  m.Box(At(0, 0, exitZ), {run, 0.07f, 0.56f}, 0.06f, 0.03f, Paint::Solid(0x7DF0A6).Unlit(), 1, 1);
  // The chevrons point toward +z, the way the cars leave. The loop stops 0.4 short of the end,
  // more than a chevron's half width of 0.34, so the last one stays on the rail.
  for (float x = 0.8f - run / 2; x < run / 2 - 0.4f; x += 1.3f) {
    m.Polygon(At(x, 0.08f, exitZ),
              {{-0.34f, -0.2f}, {0, 0.02f}, {0.34f, -0.2f}, {0.34f, 0.02f}, {0, 0.24f}, {-0.34f, 0.02f}},
              Paint::Solid(0x13884C).Unlit());
  }
}

void AddVipLetters(MeshBuilder& m, const Pose& pose, const Paint& paint) {
  constexpr float kPen = 0.14f;
  m.Stroke(pose, {{-1.15f, 0.5f}, {-0.8f, -0.5f}, {-0.45f, 0.5f}}, kPen, paint);
  m.Stroke(pose, {{0.02f, 0.5f}, {0.02f, -0.5f}}, kPen, paint);
  // The P is a single stroke: up the stem, round the bowl from (0.82, 0.5) to (0.82, -0.1), and
  // back to the stem.
  auto letterP = Arc({0.82f, 0.2f}, Vec2(0.3f), 90, -90, 5);
  letterP.insert(letterP.begin(), {{0.55f, -0.5f}, {0.55f, 0.5f}});
  letterP.push_back({0.55f, -0.1f});
  m.Stroke(pose, letterP, kPen, paint, 2);
}

void AddPadlock(MeshBuilder& m) {
  // Turned by the opposite of the slots' yaw, so that in a bay standing at that yaw the lock comes
  // out square to the board.
  const Pose lock = At(0, 0.2f, -0.35f).Yawed(-board::kSlotYaw).Pitched(-32);
  std::vector<Vec3> shackle{{0.37f, 0.2f, 0.4f}};
  // The arc runs from one leg to the other, and both legs end at 0.4, inside the body, whose edge
  // is at 0.525.
  for (Vec2 point : Arc({0, 0.8f}, {0.37f, 0.4f}, 0, 180, 6)) shackle.emplace_back(point.x, 0.2f, point.y);
  shackle.emplace_back(-0.37f, 0.2f, 0.4f);
  m.Disc(lock.Moved(0, 0.43f, 0.08f), Vec2(0.15f), Paint::Solid(0x7A4410));
  m.Flat(lock.Moved(0, 0.435f, -0.12f), {0.13f, 0.32f}, 0, Paint::Solid(0x7A4410));
  m.Outlined(kOutline, [&] {
    m.Box(lock, {1.3f, 0.42f, 1.05f}, 0.26f, 0.14f, Paint::Solid(0xFFC531).Gloss(1));
    m.Tube(lock, shackle, 0.12f, Paint::Solid(0xE6ECF8).Gloss(1));
  });
  m.Shadow(At(), {.size = {1.3f, 1.3f}, .height = 0.5f});
}

void BuildBay(MeshBuilder& m, BayLook look) {
  struct Colours {
    std::uint32_t rim, floor;
  };
  // Indexed by the look, so the rows must keep the order of BayLook: normal, locked, VIP.
  const Colours colours =
      std::array<Colours, 3>{{{0xF8FAFF, 0x9AA6CC}, {0xA3ADD0, 0x5C6589}, {0xFFF2A8, 0xFFC22B}}}[int(look)];
  if (look == BayLook::Locked) AddPadlock(m);
  if (look == BayLook::Vip) {
    const Paint bronze = Paint::Solid(0xB86A00);
    AddVipLetters(m, At(0, 0.045f, -1.3f).Scaled(0.78f), bronze);
    m.Polygon(
        At(0, 0.045f, 0.6f),
        {{-0.62f, -0.5f}, {0.62f, -0.5f}, {0.82f, 0.5f}, {0.36f, 0.1f}, {0, 0.7f}, {-0.36f, 0.1f}, {-0.82f, 0.5f}},
        bronze);
  }
  m.Frame(At(0, 0.045f, 0), kBaySize, 0.5f, 0.13f, Paint::Solid(colours.rim));
  // The floor is 0.05 short of the bay's edge on each side, where the rim lies over it.
  m.Flat(At(0, 0.035f, 0), kBaySize - 0.1f, 0.45f, Paint::Solid(colours.floor));
}

}  // namespace

MeshPtr Garage() { return Shared<BuildGarage>(); }
MeshPtr GarageDoor() { return Shared<BuildGarageDoor>(); }
MeshPtr GarageArrow() { return Shared<BuildGarageArrow>(); }

// Both frames are built the first time this is called, whichever one is asked for.
MeshPtr ConveyorFrame(bool special) {
  static const MeshPtr plain = MakeMesh([](MeshBuilder& m) { BuildConveyorFrame(m, kTeal); });
  static const MeshPtr coral =
      MakeMesh([](MeshBuilder& m) { BuildConveyorFrame(m, Paint::Solid(0xF27868).Gloss(0.7f)); });
  return special ? coral : plain;
}

MeshPtr ConveyorExit() { return Shared<BuildConveyorExit>(); }

MeshPtr ConveyorBelt() {
  static const MeshPtr mesh = MakeMesh([](MeshBuilder& m) {
    // The belt ends at the middle of each hood, which hides its edges.
    m.Flat(At(0, 0.045f, 0), {2 * board::kBeltEndX, board::kBeltWidth - 0.3f}, 0, Paint::Solid(0x68709A));
  });
  return mesh;
}

MeshPtr Bay(BayLook look) {
  const auto make = [](BayLook each) { return MakeMesh([=](MeshBuilder& m) { BuildBay(m, each); }); };
  // In the order of BayLook, which indexes this array too.
  static const std::array meshes{make(BayLook::Normal), make(BayLook::Locked), make(BayLook::Vip)};
  return meshes[int(look)];
}

MeshPtr BayGlow() {
  // Larger than the bay by 0.15 on each side and higher than its rim, at 0.08 against 0.045, so
  // that the glow lies over the edge.
  static const MeshPtr mesh = MakeMesh(
      [](MeshBuilder& m) { m.Frame(At(0, 0.08f, 0), kBaySize + 0.3f, 0.65f, 0.34f, Paint::Tinted().Unlit()); });
  return mesh;
}

}  // namespace models
