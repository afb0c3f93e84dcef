/*
 * Builds the town's ground, houses and greenery as one mesh, made on the first call of Town and
 * shared after that. BuildTown adds standing things first, then streets, then lawns. The flat
 * layers depend on each other across functions through small steps in height, from road markings
 * at 0.04 down to grass at -0.12. A new layer must find a free height between them, or it will
 * flicker against or hide its neighbours.
 */
#include "engine/random.h"
#include "game/art/models/architecture.h"
#include "game/art/models/props.h"
#include "game/art/models/shared_mesh.h"
#include "game/art/models/town_layout.h"
#include "game/art/models/town_models.h"

// Flat layers are added from the top down, so that the depth test spares the pixels that they hide.
namespace models {

using namespace engine;
using namespace town;

namespace {

// Half the extent of the ground: lawn and streets are 180 long, centred on the origin.
constexpr float kReach = 90;
constexpr Paint kWhite = Paint::Solid(0xF8FAFF);
constexpr Paint kPaving = Paint::Solid(0xFBE8CA);
constexpr Paint kPavingEdge = Paint::Solid(0xEDD0A6);
constexpr Paint kWater = Paint::Solid(0x62C8F0).Gloss(0.3f);

// The roof's colour also paints the door and the ears.
struct House {
  float x, z;
  std::uint32_t walls, roof;
};
// x, scale, z.
using Spot = Vec3;

// clang-format off
constexpr House kHouses[] = {
    {-9.8f, 14, 0xFFE0E4, 0xF08860}, {10.2f, 14, 0xDCF4E4, 0x34B8B0}, {-15.6f, 14.4f, 0xFFF2C8, 0x6C90E0},
    {16, 14.4f, 0xFFF4E4, 0xF07890}, {-16.2f, -1, 0xDCECFF, 0xF0A040}, {16.2f, -1, 0xFFE8D0, 0x8CBC50},
    {-10.4f, -15.4f, 0xFFF2C8, 0x34B8B0}, {10.4f, -15.4f, 0xE4E4FF, 0xF07890}, {-16.2f, -16, 0xFFE0E4, 0x9A78E0},
    {16.2f, -16, 0xFFF4E4, 0xF08860}, {-7.5f, 26, 0xDCECFF, 0xF07890}, {7.8f, 26.5f, 0xFFF2C8, 0xF0A040},
    {-8.5f, -28, 0xFFE8D0, 0x6C90E0}, {8.5f, -28.5f, 0xDCF4E4, 0xF08860}};
constexpr Spot kTrees[] = {
    {-6.4f, 1, 19.5f}, {6.6f, 1, 19.8f}, {-12.6f, 1.2f, 21}, {12.8f, 1.2f, 21.5f}, {-2.8f, 1.1f, 27}, {3, 1.2f, 29},
    {-12, 1.3f, 30}, {12.5f, 1.3f, 31}, {-17, 1.2f, 25}, {17, 1.2f, 26}, {-6, 1.2f, 35}, {6.5f, 1.2f, 36},
    {-13.1f, 0.8f, 3.2f}, {13.1f, 0.8f, 3.2f}, {-6.3f, 0.85f, -14}, {6.3f, 0.85f, -14}, {-12.4f, 1.2f, -23},
    {12.4f, 1.2f, -23.5f}, {-4, 1, -26}, {4.2f, 1, -31}, {-17, 1.2f, -28}, {17, 1.2f, -29}, {-11, 1.3f, -37}, {11, 1.3f, -38}};
constexpr Spot kBushes[] = {
    {-6.4f, 0.9f, 13.2f}, {6.9f, 0.8f, 15}, {-12.9f, 0.8f, -4.4f}, {12.9f, 0.8f, -4.4f}, {-3.2f, 0.8f, -11.6f}, {3.2f, 0.8f, -11.6f},
    {-7, 1, -20.5f}, {7, 1, -20.5f}, {-13.2f, 0.8f, 11.4f}, {13.2f, 0.8f, 11.4f}, {3.4f, 1, -24}};
// clang-format on

Pose Standing(Spot spot) { return At(spot.x, 0, spot.z).Scaled(spot.y); }

// A cottage with a cat's ears.
void AddHouse(MeshBuilder& m, const House& house) {
  // Poses inside are relative to the house's middle, so the front wall is at z -1.5, half of its
  // depth of 3.
  m.Group(At(house.x, 0, house.z), [&] {
    AddArch(m, Facade(-0.75f, 0.15f, -1.5f), {0.85f, 1.6f}, house.roof);
    AddWindow(m, Facade(0.75f, 1.35f, -1.5f), {0.8f, 0.95f});
    // The blue disc is 0.02 nearer than the white one, which shows around it as a frame.
    m.Disc(Facade(0, 2.8f, -1.54f), {0.24f, 0.3f}, Paint::Solid(0x62B4F0).Unlit());
    m.Disc(Facade(0, 2.8f, -1.52f), {0.35f, 0.43f}, kWhite.Unlit());
    for (float side : {-1.f, 1.f}) {
      const Pose ear = At(side * 1.1f, 3, -1.2f).Rolled(-side * 22);
      // The pitch of 76 degrees lies along the flattened cone's front, which leans back about 13
      // degrees, and z -0.24 keeps the patch just clear of it.
      m.Polygon(ear.Moved(0, 0.45f, -0.24f).Pitched(-76), {{-0.24f, -0.15f}, {0.24f, -0.15f}, {0, 0.45f}},
                Paint::Solid(0xFFD0DC).Unlit());
      m.Outlined(0.035f, [&] { m.Cone(ear.Scaled(1, 1, 0.5f), 0.62f, 1.3f, Paint::Solid(house.roof), 6); });
    }
    AddRoof(m, At(0, 2.3f, 0), {3.4f, 1.35f, 3}, house.roof, house.walls);
    AddWalls(m, At(), {3.4f, 2.3f, 3}, house.walls);
    // Stepping stones in line with the door, above the lawn's patches at -0.08 but below the
    // pavements, which cover them where they meet.
    for (float z : {-2.2f, -3.1f}) m.Disc(At(-0.75f, -0.02f, z), {0.5f, 0.36f}, kPaving);
    m.Shadow(At(), {.size = {3.8f, 3.3f}, .height = 2, .opacity = 0.28f});
  });
}

void AddLamp(MeshBuilder& m, float x, float z) {
  constexpr Paint kIron = Paint::Solid(0x3E6C84).Gloss(0.5f);
  m.Cone(At(x, 2.55f, z), 0.26f, 0.3f, kIron, 6);
  // Spans 1.98 to 2.62, so it swallows the post's end at 2.1 and reaches into the cap.
  m.Ball(At(x, 2.3f, z).Scaled(0.32f), Paint::Solid(0xFFF2A8).Unlit(), 8, 4);
  m.Lathe(At(x, 0, z), {{0.2f, 0, 30}, {0.08f, 0.4f, 0}, {0.07f, 2.1f, 0}}, kIron, 6);
}

void AddFountain(MeshBuilder& m) {
  constexpr Paint kStone = Paint::Solid(0xF0ECF6).Gloss(0.2f);
  const Pose middle = At(kFountain);
  m.Ball(middle.Moved(0, 1.9f, 0).Scaled(0.3f, 0.45f, 0.3f), Paint::Solid(0xC4F0FF).Gloss(1), 8, 4);
  for (int i = 0; i < 6; ++i) {
    // Each jet starts over the upper bowl and ends at height 0.4, the surface of the pool, well
    // inside its rim.
    m.Tube(middle.Yawed(60 * float(i)), {{0.6f, 1.4f, 0}, {1, 1.35f, 0}, {1.25f, 0.95f, 0}, {1.35f, 0.4f, 0}}, 0.07f,
           Paint::Solid(0xD4F4FF).Unlit(), 4);
  }
  m.Disc(middle.Moved(0, 1.42f, 0), Vec2(0.66f), kWater, 12);
  m.Lathe(middle, {{0.3f, 0.3f, 0}, {0.25f, 1, -20}, {0.85f, 1.4f, 20}, {0.66f, 1.45f, 100}}, kStone);
  // A little wider than the rim's inner edge of 1.8, so that the water's 20 corners and straight
  // sides stay hidden under the stone.
  m.Disc(middle.Moved(0, 0.4f, 0), Vec2(1.9f), kWater, 20);
  m.Outlined(0.04f, [&] {
    m.Lathe(middle, {{2.2f, 0, 0}, {2.2f, 0.5f, 30}, {2, 0.62f, 90}, {1.8f, 0.4f, 150}}, kStone, 24);
  });
  for (float side : {-1.f, 1.f}) m.Append(middle.Yawed(side * 62).Moved(0, 0, 4.5f), *Bench(), Rgb(0xD08A4C));
  m.Disc(middle.Moved(0, -0.01f, 0), Vec2(4.2f), kPaving, 32);
  // Lies between the round paving at -0.01 and its edging at -0.025, so the path cuts through the
  // dark ring but leaves the paving whole. It starts under the near street and runs to z -98.
  m.Flat(At(0, -0.015f, kNearStreetZ - kReach / 2), {2.2f, kReach}, 0, kPaving);
  m.Disc(middle.Moved(0, -0.025f, 0), Vec2(4.5f), kPavingEdge, 32);
}

void AddStreets(MeshBuilder& m) {
  // Reaches from the middle of one street to the middle of the other, so its ends are hidden under
  // them.
  const Vec2 avenue{kStreetWidth, kFarStreetZ - kNearStreetZ};
  const float middleZ = (kFarStreetZ + kNearStreetZ) / 2;
  for (float z : {kNearStreetZ, kFarStreetZ}) {
    for (float side : {-1.f, 1.f}) {
      // Crossings on both sides of the avenue; their bars end at x 3.3, before the dashes begin.
      for (int i = -2; i <= 2; ++i) m.Flat(At(side * 2.7f, 0.04f, z + 0.52f * float(i)), {1.2f, 0.28f}, 0, kWhite);
      for (float x = 5; x < kOutOfSightX; x += 2.1f) m.Flat(At(side * x, 0.04f, z), {1.1f, 0.15f}, 0, kWhite);
    }
  }
  for (int i = -2; i <= 2; ++i) m.Flat(At(0, 0.04f, middleZ + 2.3f * float(i)), {0.13f, 1.2f}, 0, kWhite);
  // Lays both streets and the avenue at one height. As each wider layer is lower, the road of one
  // street covers the kerb of another and no line crosses a junction. Half of grow shows on each
  // side: 0.36 gives a kerb 0.18 wide.
  const auto layer = [&](float y, float grow, const Paint& paint) {
    for (float z : {kNearStreetZ, kFarStreetZ}) m.Flat(At(0, y, z), {2 * kReach, kStreetWidth + grow}, 0, paint);
    m.Flat(At(0, y, middleZ), avenue + Vec2(grow, 0), 0, paint);
  };
  layer(0.03f, 0, Paint::Solid(0x66729C));
  layer(0.02f, 0.36f, kWhite);
  layer(0.01f, 2, kPaving);
  layer(-0.03f, 2.4f, kPavingEdge);
  // The paving at 0 lies above the streets' edging at -0.03, and its own edging at -0.02 lies
  // below their pavement at 0.01, so forecourt and pavement join without a line between them.
  for (Vec3 plot : {kSchool, kMarket, kChurch}) {
    m.Flat(At(plot).Moved(0, 0, kForecourtZ - 0.4f), {10.6f, 5.2f}, 1, kPaving);
    m.Flat(At(plot).Moved(0, -0.02f, kForecourtZ - 0.4f), {11, 5.6f}, 1.2f, kPavingEdge);
  }
}

void AddLawns(MeshBuilder& m) {
  constexpr std::uint32_t kPetals[] = {0xFFFFFF, 0xFFB3D9, 0xFFF08C};
  // The fixed seed gives the same lawns on each run. Flowers and patches draw from one sequence,
  // so a change in the number of flowers moves every patch.
  Random random(7);
  const auto anywhere = [&random] {
    // Drawn in its own statement, since the order in which arguments are evaluated is not fixed
    // and x and z could swap their draws.
    const float x = random.Range(-19.f, 19.f);
    return Vec3(x, 0, random.Range(-42.f, 42.f));
  };
  // Sunk a little, so that the paving covers those that fall on it.
  for (int i = 0; i < 190; ++i) {
    m.Append(At(anywhere()).Moved(0, -0.12f, 0).Scaled(1.25f, 0.6f, 1.25f), *Flower(), Rgb(kPetals[i % 3]));
  }
  for (int i = 0; i < 60; ++i) {
    // Light and dark patches have a height each, so where they overlap the light one wins; patches
    // of equal height have the same colour.
    m.Disc(At(anywhere()).Moved(0, i % 3 ? -0.08f : -0.1f, 0), {1.9f, 1.3f}, Paint::Solid(i % 3 ? 0x93DD60 : 0x7BCC4E),
           14);
  }
  m.Flat(At(0, -0.12f, 0), Vec2(2 * kReach), 0, Paint::Solid(0x86D654));
}

void BuildTown(MeshBuilder& m) {
  constexpr std::uint32_t kLeaves[] = {0x3FB552, 0x6FD046, 0xFFB0D0, 0x4CC25A, 0x3FB552};
  for (const House& house : kHouses) AddHouse(m, house);
  // The colour follows from the place in the table, so an entry put in the middle recolours all
  // trees after it.
  for (int i = 0; Spot spot : kTrees) m.Append(Standing(spot), *Tree(), Rgb(kLeaves[i++ % 5]));
  for (Spot spot : kBushes) m.Append(Standing(spot), *Bush(), Rgb(0x48B84C));
  for (float side : {-1.f, 1.f}) {
    AddLamp(m, side * 6.2f, kFarStreetZ + 2.9f);
    // On the avenue's pavement, which spans 1.58 to 2.4 from its middle.
    AddLamp(m, side * 2.1f, 3);
    AddLamp(m, side * 12.2f, kNearStreetZ + 1.9f);
  }
  AddFountain(m);
  AddStreets(m);
  AddLawns(m);
}

}  // namespace

MeshPtr Town() { return Shared<BuildTown>(); }

}  // namespace models
