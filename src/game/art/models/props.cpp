/*
 * Builds the plants and knick-knacks, one Build function for each, out of primitives added to a
 * MeshBuilder. Parts painted with Foliage take the tint given when the prop is placed, and the
 * solid paints keep their own colour. Each public function names its builder as the template
 * argument of Shared, so a new prop needs a builder, a one-line function below and a declaration
 * in the header. Poses chain from left to right: yawing before moving spreads copies in a ring.
 */
#include "game/art/models/props.h"

#include "engine/render/mesh_builder.h"
#include "game/art/models/shared_mesh.h"

namespace models {

using namespace engine;

namespace {

constexpr Paint kBark = Paint::Solid(0x9A6038);
constexpr Paint kSnow = Paint::Solid(0xFFFFFF).Gloss(0.2f);
constexpr Paint kCoal = Paint::Solid(0x34364A);
constexpr Paint kCarrot = Paint::Solid(0xFF8A1E).Gloss(0.4f);

// Shades the one tint, so that neighbouring parts of a prop stand apart: the tree's top ball has
// 1.08 and the four below it 0.94.
constexpr Paint Foliage(float brightness) { return Paint::Tinted(brightness).Gloss(0.12f); }

// The corner radius is half the depth, so the ends are fully round: a width of 2.8 gives 2.8 by
// 2.52 with a radius of 1.26.
void AddRoundShadow(MeshBuilder& m, float width, float height) {
  m.Shadow(At(), {.size = {width, width * 0.9f}, .cornerRadius = width * 0.45f, .height = height, .opacity = 0.24f});
}

void BuildTree(MeshBuilder& m) {
  m.Ball(At(0, 2.6f, 0).Scaled(1.15f, 1.05f, 1.15f), Foliage(1.08f), 14, 5, -30);
  for (int i = 0; i < 4; ++i) {
    m.Ball(At().Yawed(90 * float(i) + 45).Moved(0.8f, 2, 0).Scaled(0.8f, 0.7f, 0.8f), Foliage(0.94f), 10, 4, -50);
  }
  m.Lathe(At(), {{0.36f, 0, 20}, {0.22f, 0.5f, 0}, {0.2f, 1.8f, 0}}, kBark, 6);
  AddRoundShadow(m, 2.8f, 2);
}

void BuildSnowyPine(MeshBuilder& m) {
  for (int tier = 2; tier >= 0; --tier) {
    const float radius = 1.4f - 0.36f * float(tier);
    const Pose skirt = At(0, 0.6f + 1.0f * float(tier), 0);
    // At 0.5 up, the skirt has narrowed to 1 - 0.5 / 1.6 = 0.69 of its radius, so snow at 0.78
    // stands out over it. The snow's tip, at 1.7, also clears the skirt's 1.6.
    m.Cone(skirt.Moved(0, 0.5f, 0), radius * 0.78f, 1.2f, kSnow, 10);
    m.Cone(skirt, radius, 1.6f, Foliage(0.9f + 0.08f * float(tier)), 10);
  }
  m.Lathe(At(), {{0.26f, 0, 0}, {0.22f, 0.7f, 0}}, kBark, 6);
  AddRoundShadow(m, 2.5f, 1.8f);
}

void BuildPalm(MeshBuilder& m) {
  const Pose crown = At(0.5f, 3.4f, 0.3f);
  // Seven fronds at 51.4 degrees close the circle. Odd ones droop further and are darker.
  for (int i = 0; i < 7; ++i) {
    m.Ball(crown.Yawed(51.4f * float(i)).Rolled(i % 2 ? -24 : -10).Moved(0.95f, 0, 0).Scaled(1.05f, 0.2f, 0.36f),
           Foliage(i % 2 ? 0.9f : 1.06f), 8, 2, 0);
  }
  for (float x : {-0.2f, 0.2f}) m.Ball(crown.Moved(x, 0.08f, -0.12f).Scaled(0.22f), kBark, 6, 3);
  m.Tube(At(), {{0, 0, 0}, {0.06f, 1.2f, 0.05f}, {0.24f, 2.4f, 0.16f}, {0.5f, 3.3f, 0.3f}}, 0.21f,
         Paint::Solid(0xBC8650));
  AddRoundShadow(m, 2.4f, 2.4f);
}

void BuildCactus(MeshBuilder& m) {
  const Pose stem = At().Pitched(14);
  m.Ball(stem.Moved(0.1f, 3.25f, -0.1f).Scaled(0.2f, 0.14f, 0.2f), Paint::Solid(0xFF8CB4), 6, 2, 0);
  m.Tube(stem, {{0, -0.1f, 0}, {0, 2.85f, 0}}, 0.45f, Foliage(1), 9);
  // Both arms start on the stem's axis, so the stem's radius of 0.45 hides where they join.
  m.Tube(stem, {{0, 1, 0}, {0.75f, 1.05f, 0}, {1, 1.4f, 0}, {1, 2.1f, 0}}, 0.28f, Foliage(0.94f), 7);
  m.Tube(stem, {{0, 1.5f, 0}, {-0.7f, 1.55f, 0}, {-0.95f, 1.9f, 0}, {-0.95f, 2.5f, 0}}, 0.26f, Foliage(0.94f), 7);
  AddRoundShadow(m, 1.6f, 1.4f);
}

void BuildBush(MeshBuilder& m) {
  m.Ball(At(0, 0.25f, 0).Scaled(0.64f), Foliage(1.04f), 10, 3, -20);
  for (float side : {-1.f, 1.f}) m.Ball(At(side * 0.6f, 0.15f, -0.1f).Scaled(0.46f), Foliage(0.94f), 8, 3, -20);
  m.Shadow(At(), {.size = {2, 1.1f}, .height = 0.6f, .opacity = 0.22f});
}

void BuildRock(MeshBuilder& m) {
  m.Ball(At().Yawed(20).Scaled(0.75f, 0.6f, 0.58f), Foliage(1), 7, 2, 0);
  m.Ball(At(0.72f, 0, -0.3f).Scaled(0.38f, 0.3f, 0.32f), Foliage(0.92f), 6, 2, 0);
  AddRoundShadow(m, 1.4f, 0.4f);
}

void BuildMesa(MeshBuilder& m) {
  m.Box(At(-0.2f, 1.5f, 0.1f).Yawed(-10), {1.6f, 0.8f, 1.3f}, 0.5f, 0.2f, Foliage(1.1f), 2, 1);
  m.Box(At(0, 0.8f, 0.05f).Yawed(14), {2.4f, 0.8f, 1.9f}, 0.6f, 0.2f, Foliage(1), 2, 1);
  m.Box(At(), {3.1f, 0.9f, 2.5f}, 0.9f, 0.2f, Foliage(0.92f), 2, 1);
  AddRoundShadow(m, 3.1f, 1.5f);
}

void BuildFlower(MeshBuilder& m) {
  m.Disc(At(0, 0.12f, 0), Vec2(0.09f), Paint::Solid(0xFFC21F), 5);
  for (int i = 0; i < 5; ++i) m.Disc(At().Yawed(72 * float(i)).Moved(0.16f, 0.1f, 0), {0.12f, 0.1f}, Foliage(1), 5);
}

void BuildTuft(MeshBuilder& m) {
  for (float lean : {-32.f, 0.f, 32.f}) {
    // Dividing the lean by 320 sets the outer blades 0.1 to either side of the middle one.
    m.Polygon(At(lean / 320, 0.02f, 0).Pitched(-20).Yawed(lean),
              {{-0.07f, 0}, {0.07f, 0}, {0, lean == 0 ? 0.5f : 0.38f}}, Foliage(1));
  }
}

void BuildLeaf(MeshBuilder& m) {
  m.Polygon(At(0, 0.05f, 0),
            {{-0.3f, 0}, {-0.14f, 0.15f}, {0.08f, 0.15f}, {0.34f, 0}, {0.08f, -0.15f}, {-0.14f, -0.15f}}, Foliage(1));
}

void BuildStarfish(MeshBuilder& m) {
  for (int i = 0; i < 5; ++i)
    m.Blob(At(0, 0.05f, 0).Yawed(72 * float(i)), {{0, -0.06f}, {0.28f, 0}, {0, 0.06f}}, 0.05f, Foliage(1), 1);
}

void BuildMushroom(MeshBuilder& m) {
  constexpr Vec3 kCap{0.55f, 0.4f, 0.55f};
  const Pose cap = At(0, 0.5f, 0).Pitched(14);
  // The first spot sits near the top at 85 degrees; the other four ring the cap at 42, at azimuths
  // 80, 160, 240 and 320. They share the cap's pose and radii, so they follow any change to it.
  for (int i = 0; i < 5; ++i) m.Disc(cap.OnEllipsoid(kCap, 80 * float(i), i ? 42 : 85, 0.01f), Vec2(0.09f), kSnow, 6);
  m.Ball(cap.Scaled(kCap), Foliage(1), 10, 3, 0);
  m.Lathe(At(), {{0.24f, 0, 0}, {0.18f, 0.6f, 0}}, Paint::Solid(0xFFF1D8), 6);
  AddRoundShadow(m, 0.9f, 0.5f);
}

void BuildPumpkin(MeshBuilder& m) {
  m.Cylinder(At(0, 0.7f, 0).Rolled(12), 0.1f, 0.35f, Paint::Solid(0x5E8C34), 5);
  for (int i = 0; i < 6; ++i)
    m.Ball(At().Yawed(60 * float(i)).Moved(0.28f, 0.4f, 0).Scaled(0.38f, 0.42f, 0.3f), kCarrot, 6, 3, -45);
  AddRoundShadow(m, 1.3f, 0.5f);
}

void BuildSnowman(MeshBuilder& m) {
  const Pose head = At(0, 1.75f, 0.25f).Pitched(35);
  for (float side : {-1.f, 1.f}) {
    m.Disc(head.OnEllipsoid(Vec3(0.55f), 180 + side * 22, 12, 0.01f), Vec2(0.07f), kCoal, 6);
    // The loop's side serves here as up and down: the two buttons lie at elevations 11 and 33 on
    // the front.
    m.Disc(At(0, 0.65f, 0).OnEllipsoid(Vec3(0.8f), 180, 22 + side * 11, 0.01f), Vec2(0.07f), kCoal, 6);
    m.Tube(At(), {{side * 0.6f, 1, 0}, {side * 1.3f, 1.5f, 0.1f}}, 0.05f, kBark, 4);
  }
  m.Cone(head.OnEllipsoid(Vec3(0.55f), 180, -8, -0.03f), 0.11f, 0.45f, kCarrot, 6);
  m.Cylinder(head.Moved(0, 0.42f, 0), 0.5f, 0.07f, kCoal);
  m.Cylinder(head.Moved(0, 0.42f, 0), 0.33f, 0.5f, kCoal);
  m.Cylinder(head.Moved(0, -0.58f, 0), 0.54f, 0.22f, Foliage(1));
  m.Outlined(0.03f, [&] {
    m.Ball(head.Scaled(0.55f), kSnow, 12, 5);
    m.Ball(At(0, 0.65f, 0).Scaled(0.8f), kSnow, 12, 5, -55);
  });
  AddRoundShadow(m, 1.6f, 1.2f);
}

void BuildParasol(MeshBuilder& m) {
  const Pose top = At().Pitched(10).Moved(0, 2.4f, 0);
  for (int i = 0; i < 10; ++i) {
    // The half-width allows for the droop: 1.5 * cos 20 = 1.41 of reach, times tan 18, gives
    // 0.458, so that ten panels of 36 degrees meet edge to edge.
    m.Polygon(top.Yawed(36 * float(i)).Rolled(-20), {{0, 0}, {1.5f, -0.458f}, {1.5f, 0.458f}},
              i % 2 ? kSnow : Foliage(1));
  }
  m.Cylinder(At().Pitched(10), 0.07f, 2.6f, kSnow, 5);
  const Pose towel = At(1.1f, 0.03f, -0.5f).Yawed(20);
  for (float z : {-0.7f, 0.7f}) m.Flat(towel.Moved(0, 0.01f, z), {1.1f, 0.2f}, 0, kSnow);
  m.Flat(towel, {1.1f, 2.1f}, 0.1f, Foliage(1), 1);
  AddRoundShadow(m, 2.4f, 1.8f);
}

void BuildBench(MeshBuilder& m) {
  for (float z : {-0.2f, 0.1f}) m.Box(At(0, 0.4f, z), {2, 0.1f, 0.26f}, 0, 0, Foliage(1));
  // The offset grows with height, 0.286 for the lower slat and 0.37 for the upper, which leans the
  // backrest away from the front.
  for (float y : {0.62f, 0.9f}) m.Box(At(0, y, 0.1f + y * 0.3f), {2, 0.22f, 0.1f}, 0, 0, Foliage(1));
  for (float x : {-0.8f, 0.8f}) m.Box(At(x, 0, 0.02f), {0.12f, 0.4f, 0.66f}, 0, 0, kCoal);
  m.Shadow(At(), {.size = {2, 0.8f}, .cornerRadius = 0.2f, .height = 0.6f, .opacity = 0.24f});
}

void BuildDuck(MeshBuilder& m) {
  m.Ball(At(0, 0.1f, 0).Scaled(0.45f, 0.3f, 0.32f), Foliage(1), 8, 3, -20);
  m.Ball(At(0.28f, 0.52f, 0).Scaled(0.22f), Foliage(1.04f), 8, 4);
  // Its base lies inside the head, which reaches x = 0.5, so the two join.
  m.Cone(At(0.44f, 0.5f, 0).Rolled(-90), 0.1f, 0.22f, kCarrot, 5);
  m.Disc(At(0.28f, 0.52f, 0).OnEllipsoid(Vec3(0.22f), 155, 30, 0.01f), Vec2(0.04f), kCoal, 5);
}

void BuildSailboat(MeshBuilder& m) {
  const Pose rig = At(0, 0.4f, 0).Pitched(-62);
  // The sails and the mast are laid out in the rig's x and z; its tilt of 62 degrees raises that
  // plane off the deck.
  m.Polygon(rig, {{0, 0.25f}, {0, 2.3f}, {-1.15f, 0.25f}}, kSnow.Unlit());
  m.Polygon(rig, {{0.14f, 0.25f}, {0.14f, 1.9f}, {1, 0.25f}}, Paint::Solid(0xFFE27A).Unlit());
  m.Tube(rig, {{0.07f, 0, 0}, {0.07f, 0, 2.4f}}, 0.05f, kBark, 4);
  const MeshBuilder::Points hull{{-1.2f, -0.42f}, {0.6f, -0.48f}, {1.45f, 0}, {0.6f, 0.48f}, {-1.2f, 0.42f}};
  // The deck is the hull's outline at 0.82, lifted 0.01 over the hull's height of 0.4.
  m.Polygon(At(0, 0.41f, 0).Scaled(0.82f), hull, Paint::Solid(0xFFF1D8));
  m.Extrude(At(), hull, 0.4f, Foliage(1));
}

}  // namespace

MeshPtr Tree() { return Shared<BuildTree>(); }
MeshPtr SnowyPine() { return Shared<BuildSnowyPine>(); }
MeshPtr Palm() { return Shared<BuildPalm>(); }
MeshPtr Cactus() { return Shared<BuildCactus>(); }
MeshPtr Bush() { return Shared<BuildBush>(); }
MeshPtr Rock() { return Shared<BuildRock>(); }
MeshPtr Mesa() { return Shared<BuildMesa>(); }
MeshPtr Flower() { return Shared<BuildFlower>(); }
MeshPtr Tuft() { return Shared<BuildTuft>(); }
MeshPtr Leaf() { return Shared<BuildLeaf>(); }
MeshPtr Starfish() { return Shared<BuildStarfish>(); }
MeshPtr Mushroom() { return Shared<BuildMushroom>(); }
MeshPtr Pumpkin() { return Shared<BuildPumpkin>(); }
MeshPtr Snowman() { return Shared<BuildSnowman>(); }
MeshPtr Parasol() { return Shared<BuildParasol>(); }
MeshPtr Bench() { return Shared<BuildBench>(); }
MeshPtr Duck() { return Shared<BuildDuck>(); }
MeshPtr Sailboat() { return Shared<BuildSailboat>(); }

}  // namespace models
