/*
 * Builds the meshes of the three landmarks in each of their four stages, plus the crane's arm.
 * Building makes all twelve on its first call and afterwards only looks them up, while
 * BuildBuilding picks the recipe for each. An unfinished stage is one recipe for all landmarks,
 * told apart by Colours; a finished landmark has its own. Foundations and scaffolding share
 * AddBrickwork and AddBuildingSite, whose slab carries the bricks. Details on a finished wall are
 * added before the wall itself.
 */
#include <array>

#include "game/art/models/architecture.h"
#include "game/art/models/props.h"
#include "game/art/models/shared_mesh.h"
#include "game/art/models/town_layout.h"
#include "game/art/models/town_models.h"

namespace models {

using namespace engine;
using town::kFootprint;

namespace {

// Half of the 4.6 footprint, so -2.3. Walls are not all flush with it, so what hangs on a wall
// repeats that wall's offset: the school's hall is 4 deep about z 0.1, its face lies at -1.9, and
// its windows use kFront + 0.4. Move one and the other must follow.
constexpr float kFront = -kFootprint.y / 2;
constexpr Paint kWhite = Paint::Solid(0xFFFFFF).Gloss(0.2f);
constexpr Paint kGold = Paint::Solid(0xFFC928).Gloss(1.2f);
constexpr Paint kTimber = Paint::Solid(0xE2A45C);
constexpr Paint kCraneYellow = Paint::Solid(0xFFCB30).Gloss(0.4f);
constexpr Paint kSlate = Paint::Solid(0x4A4F6E);

struct Colours {
  std::uint32_t walls, roof;
};
// Places in town_layout.h bear the same names; these are paints. The unfinished stages use them
// too, for ropes, bricks and tiles.
constexpr Colours kSchool{0xFFE2A0, 0xF0524C}, kMarket{0xFFF0DC, 0x38A0F0}, kChurch{0xFFF6F0, 0x9A68EC};

void AddSchool(MeshBuilder& m) {
  const Pose clock = Facade(0, 4.15f, kFront - 0.22f).Scaled(1, 1, 1.2f);
  // One bent stroke makes both hands. Hands, face and rim lie 0.02 apart along the clock's own y,
  // which points out of the wall.
  m.Stroke(clock.Moved(0, 0.08f, 0), {{0, 0.42f}, {0, 0}, {0.3f, -0.12f}}, 0.055f, kSlate.Unlit(), 1);
  m.Disc(clock.Moved(0, 0.06f, 0), Vec2(0.6f), kWhite.Unlit(), 16);
  m.Disc(clock.Moved(0, 0.04f, 0), Vec2(0.74f), Paint::Solid(0x2F7FE0).Unlit(), 16);
  AddArch(m, Facade(0, 0.15f, kFront - 0.2f), {1.6f, 2.5f}, 0x2F9AE8);
  AddRoof(m, At(0, 4.4f, -0.5f), {3, 1.6f, 4}, kSchool.roof, 0xFFF4DC);
  AddWalls(m, At(0, 0, -0.5f), {3, 4.4f, 4}, 0xFFF4DC);
  for (float x : {-3.3f, -2.15f, 2.15f, 3.3f}) AddWindow(m, Facade(x, 1.75f, kFront + 0.4f), {0.75f, 1.4f});
  // Turned a quarter, so its size is given depth first: 4 across z and the footprint's 8 along x.
  // The walls below are not turned and take the same two numbers the other way round.
  AddRoof(m, At(0, 3.3f, 0.1f).Yawed(90), {4, 1.5f, kFootprint.x}, kSchool.roof, kSchool.walls);
  AddWalls(m, At(0, 0, 0.1f), {kFootprint.x, 3.3f, 4}, kSchool.walls);

  // Starts on the ridge of the front roof, at 4.4 + 1.6 = 6, and ends at 8.2 inside the ball.
  m.Cylinder(At(0, 6, -1), 0.07f, 2.2f, kWhite, 6);
  m.Ball(At(0, 8.25f, -1).Scaled(0.15f), kGold, 6, 3);
  m.Polygon(Facade(0.05f, 7.55f, -1), {{0, -0.55f}, {1.6f, 0}, {0, 0.55f}}, kGold.Unlit());
  for (float x : {-2.8f, 2.8f}) m.Append(At(x, 0, kFront - 0.05f).Scaled(0.8f), *Bush(), Rgb(0x48B84C));
}

void AddStall(MeshBuilder& m, float x, std::uint32_t stripe, std::uint32_t wares) {
  constexpr int kStripes = 5;
  constexpr float kStripeWidth = 0.54f;
  // i - 2 runs from -2 to 2, which centres the cloth on x. The odd count gives both ends the
  // coloured stripe.
  for (int i = 0; i < kStripes; ++i) {
    const Paint cloth = i % 2 ? kWhite : Paint::Solid(stripe);
    const Pose strip = At(x + kStripeWidth * float(i - kStripes / 2), 3.1f, kFront + 0.3f).Pitched(-28);
    m.Flat(strip.Moved(0, 0, -0.5f), {kStripeWidth, 1}, 0, cloth);
    // The radius is half a stripe, so neighbouring scallops meet without a gap.
    m.Polygon(strip.Moved(0, 0, -1).Pitched(-35), Arc({0, 0}, Vec2(kStripeWidth / 2), 180, 360, 4), cloth);
  }
  // Two rows of four, centred at the height of the counter's top, 0.8, so that their lower halves
  // are sunk in it.
  for (int i = 0; i < 8; ++i) {
    m.Ball(At(x + 0.5f * (float(i % 4) - 1.5f), 0.8f, kFront - 0.45f + 0.42f * float(i / 4)).Scaled(0.25f),
           Paint::Solid(wares).Gloss(0.8f), 7, 2, 0);
  }
  m.Outlined(0.04f, [&] { m.Box(At(x, 0, kFront - 0.2f), {2.3f, 0.8f, 1.1f}, 0.1f, 0.05f, kTimber, 1, 1); });
  m.Flat(Facade(x, 1.7f, kFront + 0.28f), {2.2f, 1.8f}, 0.1f, Paint::Solid(0x62B4F0).Unlit(), 1);
}

void AddMarket(MeshBuilder& m) {
  constexpr std::uint32_t kWedges[] = {0xF0484C, 0xFFE45C, 0x4CC41E, 0xFFFFFF, 0x9450EC, 0xFF9A2C, 0x38C8F0, 0xFF9CD0};
  const Pose wheel = At(0, 5, kFront - 0.1f).Pitched(-58);
  m.Ball(wheel.Moved(0, 0.3f, 0).Scaled(0.28f), kGold, 8, 2, 0);
  // Arc gives only the curved edge; the centre added to it closes the slice. Eight slices of 45
  // degrees fill the circle, 0.02 above the face of the 0.25 thick wheel.
  for (int i = 0; i < 8; ++i) {
    auto wedge = Arc({0, 0}, Vec2(1.25f), 45 * float(i), 45 * float(i + 1), 3);
    wedge.emplace_back(0, 0);
    m.Polygon(wheel.Moved(0, 0.27f, 0), wedge, Paint::Solid(kWedges[i]).Unlit());
  }
  m.Outlined(0.05f, [&] {
    m.Cylinder(wheel, 1.5f, 0.25f, kGold, 24);
    // The yaw comes before the move, so each cone swings 36 degrees from the wheel's top and then
    // points away from its middle.
    for (float side : {-1.f, 1.f})
      m.Cone(wheel.Yawed(side * 36).Moved(0, 0.05f, 1.3f).Pitched(90).Scaled(1, 1, 0.3f), 0.6f, 0.9f, kGold, 6);
  });
  AddStall(m, -2.55f, 0xF0484C, 0xFF9424);
  AddStall(m, 2.55f, 0x38B85C, 0xF0383C);
  AddArch(m, Facade(0, 0.15f, kFront + 0.3f), {1.6f, 2.6f}, 0xC8783C);
  AddRoof(m, At(0, 3.6f, 0.1f).Yawed(90), {4.2f, 1.6f, kFootprint.x}, kMarket.roof, kMarket.walls);
  AddWalls(m, At(0, 0, 0.1f), {kFootprint.x, 3.6f, 4.2f}, kMarket.walls);
}

void AddChurch(MeshBuilder& m) {
  const Pose tower = At(0, 0, -1.1f);
  const Pose belfry = Facade(0, 4.3f, kFront - 0.1f);
  m.Lathe(At(0, 4.5f, kFront - 0.25f).Scaled(1, 1.2f, 0.5f),
          {{0.46f, 0, 20}, {0.3f, 0.25f, 20}, {0.24f, 0.62f, 35}, {0, 0.78f, 90}}, kGold, 10);
  AddArch(m, belfry, {1.25f, 1.55f}, 0x483C78);
  AddCatEmblem(m, Facade(0, 3.3f, kFront - 0.14f).Scaled(0.5f, 1, 0.58f), kGold.Unlit());
  AddArch(m, Facade(0, 0.15f, kFront - 0.1f), {1.5f, 2.3f}, 0xB86C38);
  m.Outlined(0.05f, [&] {
    // The last step leaves just 0.05 of the half width of 1.55, at height 9.7. The ball, from 9.55
    // to 10.15, covers that blunt tip.
    m.Loft(tower.Moved(0, 6.4f, 0), Vec2(3.1f), 0.3f, {{0, 0, 0}, {0, 0.15f, 45}, {0.65f, 0.9f, 35}, {1.5f, 3.3f, 25}},
           Paint::Solid(kChurch.roof).Gloss(0.4f), 2);
    m.Ball(tower.Moved(0, 9.85f, 0).Scaled(0.3f), kGold, 8, 4);
  });
  AddWalls(m, tower, {2.6f, 6.4f, 2.6f}, kChurch.walls);
  constexpr std::uint32_t kGlass[] = {0xFF8CB4, 0x5CC8F4, 0xFFD24C, 0x7CDC84};
  for (int i = 0; i < 4; ++i)
    AddArch(m, Facade(std::array{-3.2f, -2.05f, 2.05f, 3.2f}[i], 0.9f, kFront + 0.5f), {0.62f, 1.7f}, kGlass[i]);
  AddRoof(m, At(0, 3.5f, 0.2f).Yawed(90), {4, 2, kFootprint.x}, kChurch.roof, kChurch.walls);
  AddWalls(m, At(0, 0, 0.2f), {kFootprint.x, 3.5f, 4}, kChurch.walls);
}

// The upper sheet is 0.5 smaller each way, so the lower one shows as a border 0.25 wide. The gap
// of 0.005 keeps the two from sharing a plane.
void AddEarth(MeshBuilder& m) {
  m.Flat(At(0, 0.055f, 0), kFootprint + 0.3f, 0.8f, Paint::Solid(0xD9AE78));
  m.Flat(At(0, 0.05f, 0), kFootprint + 0.8f, 1, Paint::Solid(0xC4945E));
}

// Roped off, with a board that shows what will stand here.
void AddEmptyPlot(MeshBuilder& m, const Colours& colours) {
  const Vec2 half = kFootprint / 2.f;
  for (float side : {-1.f, 1.f}) {
    // Posts stand at x -4, -2, 0, 2 and 4 on the long sides only; the ropes of the short sides run
    // between the corner posts.
    for (int i = -2; i <= 2; ++i) m.Cylinder(At(half.x / 2 * float(i), 0, side * half.y), 0.14f, 1.1f, kWhite, 6);
    m.Tube(At(0, 0.8f, 0), {{-half.x, 0, side * half.y}, {half.x, 0, side * half.y}}, 0.06f, Paint::Solid(colours.roof),
           4);
    m.Tube(At(0, 0.8f, 0), {{side * half.x, 0, -half.y}, {side * half.x, 0, half.y}}, 0.06f, Paint::Solid(colours.roof),
           4);
    m.Cylinder(At(side * 1.1f, 0, 1), 0.12f, 1.8f, kTimber, 6);
    // The sign turns x and z together, so the rocks lie in two opposite corners and the tufts in
    // the other two.
    m.Append(At(side * 2.9f, 0.05f, side * 0.9f).Scaled(0.9f), *Rock(), Rgb(0xC8BCB4));
    m.Append(At(side * 2.7f, 0.06f, -side).Scaled(1.6f), *Tuft(), Rgb(0x62B83E));
  }
  const Pose board = At(0, 2.7f, 1.3f).Pitched(-62);
  // A small house in the landmark's colours, drawn in layers 0.02 apart above the board's 0.18
  // thickness.
  m.Flat(board.Moved(0, 0.24f, -0.5f), {0.45f, 0.6f}, 0, Paint::Solid(colours.roof).Unlit());
  m.Blob(board.Moved(0, 0.24f, 0), {{-1, 0.15f}, {1, 0.15f}, {0, 0.85f}}, 0.06f, Paint::Solid(colours.roof).Unlit(), 1);
  m.Flat(board.Moved(0, 0.22f, -0.3f), {1.6f, 1}, 0, Paint::Solid(colours.walls).Unlit());
  m.Flat(board.Moved(0, 0.2f, 0), {3.1f, 2.1f}, 0.2f, Paint::Solid(0xA8DCF8).Unlit(), 2);
  m.Outlined(0.04f, [&] { m.Box(board, {3.5f, 0.18f, 2.5f}, 0.3f, 0.08f, kTimber, 2, 1); });
  AddEarth(m);
}

// Lays open walls from y 0.35, the top of AddBuildingSite's slab. Back and front are single
// bricks, the sides one box per course. Of the paint only the colour is used; its gloss is not
// carried over.
void AddBrickwork(MeshBuilder& m, int courses, const Paint& paint) {
  constexpr float kCourse = 0.5f, kBrick = 1;
  const Vec2 half = kFootprint / 2.f - 0.55f;
  for (int course = 0; course < courses; ++course) {
    const float y = 0.35f + kCourse * float(course), shift = course % 2 ? 0.5f : 0;
    const Paint shade{paint.color * Color(Vec3(course % 2 ? 1.04f : 1.12f), 1)};
    const auto lay = [&](float x, float z, Vec2 size) {
      m.Box(At(x, y, z), {size.x, kCourse, size.y}, 0.08f, 0.08f, shade, 1, 1);
    };
    // The top courses are still short of bricks toward the right.
    const float end = half.x - 2.2f * float(std::max(0, course - courses + 3));
    // With three courses, end is 3.45, 1.25 and -0.95, which gives 7, 4 and 3 bricks along the
    // back.
    for (float x = shift - 3; x < end; x += kBrick) {
      lay(x, half.y, {kBrick, 0.45f});
      // Leaves a doorway: even courses skip the brick at 0 and odd ones those at -0.5 and 0.5, so
      // its edges are toothed. The top course has no front at all.
      if (std::abs(x) > 0.9f && course < courses - 1) lay(x, -half.y, {kBrick, 0.45f});
    }
    lay(-half.x, 0, {0.45f, 2 * half.y + 0.45f});
    // The right wall takes only courses that reach the corner, or its boxes would hang beyond the
    // last brick.
    if (end >= half.x) lay(half.x, 0, {0.45f, 2 * half.y + 0.45f});
  }
}

void AddBuildingSite(MeshBuilder& m) {
  for (float x : {-3.9f, -1.5f, 1.5f, 3.9f}) {
    const Pose cone = At(x, 0.05f, kFront - 0.35f);
    // The band stands about 0.02 off the cone: at height 0.3 the cone's radius is 0.194, the
    // band's 0.215. Both have 8 sides, so their facets line up.
    m.Lathe(cone, {{0.215f, 0.3f, 20}, {0.15f, 0.5f, 20}}, kWhite, 8);
    m.Cone(cone, 0.3f, 0.85f, Paint::Solid(0xFF7A24), 8);
  }
  m.Outlined(0.04f, [&] {
    m.Box(At(), {kFootprint.x - 0.3f, 0.35f, kFootprint.y - 0.3f}, 0.2f, 0.08f, Paint::Solid(0xC4C8DA), 2, 1);
  });
  AddEarth(m);
}

void AddFoundations(MeshBuilder& m, const Colours& colours) {
  AddBrickwork(m, 3, Paint::Solid(colours.walls));
  m.Outlined(0.03f, [&] {
    // Planks lie two to a layer, each turned 6 degrees more than the last. The roof-coloured
    // blocks are three below and two above, shifted by half a step.
    for (int i = 0; i < 5; ++i) {
      m.Box(At(-1.5f, 0.35f + 0.22f * float(i / 2), 0.5f * float(i % 2)).Yawed(6 * float(i)), {2.4f, 0.2f, 0.42f},
            0.04f, 0.04f, kTimber, 1, 1);
      m.Box(At(0.9f + 0.75f * float(i % 3) + 0.37f * float(i / 3), 0.35f + 0.45f * float(i / 3), 0.2f),
            {0.68f, 0.44f, 1}, 0.06f, 0.06f, Paint::Solid(colours.roof), 1, 1);
    }
  });
  AddBuildingSite(m);
}

void AddScaffolded(MeshBuilder& m, const Colours& colours) {
  constexpr Paint kPole = Paint::Solid(0x6C8CC8).Gloss(0.5f);
  AddBrickwork(m, 6, Paint::Solid(colours.walls));
  for (float x : {-3.3f, -2.1f, -0.9f}) {
    m.Tube(At(x, 3.1f, 0), {{0, 0, -1.9f}, {0, 1.5f, 0}, {0, 0, 1.9f}}, 0.13f, kTimber, 4);
  }
  // Half of the roof is on, in rows of tiles of two shades, so that from above it reads as a roof and not a slab.
  const Pose roof = At(-2.1f, 3.95f, -0.95f).Pitched(-38);
  const Paint tiles = Paint::Solid(colours.roof), shaded{tiles.color * Color(Vec3(0.82f), 1)};
  // Rows are 0.5 apart but 0.56 deep, so they overlap, and the lift of 0.02 per row keeps the
  // overlapping faces out of one plane. The pitch of 38 degrees follows the rafters, which rise
  // 1.5 over 1.9.
  for (int row = 0; row < 5; ++row) {
    m.Box(roof.Moved(0, 0.02f * float(row), -1 + 0.5f * float(row)), {2.9f, 0.2f, 0.56f}, 0.06f, 0.06f,
          row % 2 ? shaded : tiles, 1, 1);
  }
  for (float x : {1.3f, 2.6f, 3.9f}) m.Cylinder(At(x, 0, kFront), 0.07f, 3.2f, kPole, 5);
  for (float y : {1.3f, 2.6f}) m.Box(At(2.6f, y, kFront + 0.1f), {3, 0.12f, 0.6f}, 0, 0, kTimber);

  const Pose mast = At(kCraneTop.x, 0.3f, kCraneTop.z - 0.3f);
  // The legs start at 0.3 and are kCraneTop.y - 0.3 high, so they end exactly where the separate
  // arm turns.
  for (float x : {-0.3f, 0.3f}) m.Box(mast.Moved(x, 0, 0.3f), {0.14f, kCraneTop.y - 0.3f, 0.5f}, 0, 0, kCraneYellow);
  // A brace 0.92 long at 50 degrees rises 0.7, the step between braces, so that their ends meet in
  // a zigzag.
  for (int i = 0; i < 8; ++i) {
    m.Flat(mast.Moved(0, 0.4f + 0.7f * float(i), 0.1f).Pitched(-90).Yawed(i % 2 ? 50 : -50), {0.92f, 0.12f}, 0,
           kCraneYellow.Unlit());
  }
  AddBuildingSite(m);
}

void BuildCraneJib(MeshBuilder& m) {
  m.Outlined(0.04f, [&] {
    // The origin is the pivot, so the beam reaches 4.4 to one side and 1.6 to the other.
    m.Box(At(-1.4f, 0.3f, 0), {6, 0.36f, 0.42f}, 0.08f, 0.08f, kCraneYellow, 1, 1);
    m.Box(At(0, -0.3f, 0), {1.1f, 1.15f, 1}, 0.2f, 0.15f, kCraneYellow, 2);
    m.Box(At(1.4f, -0.05f, 0), {0.75f, 0.85f, 0.75f}, 0.1f, 0.08f, kSlate, 1, 1);
    m.Box(At(-3.8f, -1.7f, 0), {1.2f, 0.5f, 0.7f}, 0.08f, 0.08f, kTimber, 1, 1);
  });
  m.Flat(Facade(0, 0.25f, -0.52f), {0.7f, 0.55f}, 0.1f, Paint::Solid(0x62B4F0).Unlit(), 1);
  // Runs from the top of the load, -1.7 + 0.5 = -1.2, to the beam's underside at 0.3.
  m.Cylinder(At(-3.8f, -1.2f, 0), 0.04f, 1.5f, kSlate, 4);
}

void BuildBuilding(MeshBuilder& m, Landmark landmark, Stage stage) {
  const Colours colours = std::array{kSchool, kMarket, kChurch}[int(landmark)];
  // Finished must leave here first, as the table of stages has only three entries. Both tables
  // follow the order of the enums.
  if (stage != Stage::Finished) return std::array{AddEmptyPlot, AddFoundations, AddScaffolded}[int(stage)](m, colours);
  std::array{AddSchool, AddMarket, AddChurch}[int(landmark)](m);
  m.Shadow(At(), {.size = kFootprint + 0.3f, .height = 2.5f, .opacity = 0.3f});
}

}  // namespace

// The index is landmark * 4 + stage, and the loop undoes it by division and remainder: 10 is
// Church, Scaffolded. A new stage needs kStages raised, or the meshes would be mixed up.
MeshPtr Building(Landmark landmark, Stage stage) {
  constexpr int kStages = 4;
  static const auto meshes = [] {
    std::array<MeshPtr, std::size_t{3} * kStages> all;
    for (int i = 0; i < int(all.size()); ++i) {
      all[i] = MakeMesh([i](MeshBuilder& m) { BuildBuilding(m, Landmark(i / kStages), Stage(i % kStages)); });
    }
    return all;
  }();
  return meshes[int(landmark) * kStages + int(stage)];
}

MeshPtr CraneJib() { return Shared<BuildCraneJib>(); }

}  // namespace models
