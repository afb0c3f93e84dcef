/*
 * Builds the whole backdrop of a level as one mesh: the lot with its ring road, the pavement, the
 * cats' house, the water, the plants and the ground. Scenery keeps the last mesh and runs
 * BuildScenery when the layout or the lot's shape differs. AroundLot carries the hand-placed spots
 * and the pond along with the lot's ring. Loose things are scattered by one Random that passes
 * through the landscape functions in turn, so an extra draw early on shifts what comes after.
 */
#include "game/art/models/scenery.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/random.h"
#include "engine/render/mesh_builder.h"
#include "game/art/models/architecture.h"
#include "game/art/models/props.h"
#include "game/puzzle/board/board_layout.h"

// Flat layers are added from the top down, so that the depth test spares the pixels that they hide.
namespace models {

using namespace engine;
using namespace board;

namespace {

// Beyond what any screen shows.
constexpr float kReach = 90;
// The lowest layer. Road layers lie between -0.03 and 0.02, water between -0.05 and -0.02, and the
// patches at -0.1 and -0.08, so a new flat layer needs a free height above this one.
constexpr float kGroundY = -0.12f;
constexpr float kKerbWidth = 0.42f;
constexpr Paint kRoadPaint = Paint::Solid(0xF4F6FF);

// Holds the function and not its mesh, so that kThemes can be a compile-time table; the mesh is
// fetched when AddProp calls it.
struct Prop {
  MeshPtr (*mesh)();
  std::uint32_t tint;
};

// The rows of kThemes fill this by position, so a field added or moved here must be moved in each
// row too. The three props of a size are dealt out in turn.
struct Theme {
  std::uint32_t ground, lightPatch, darkPatch;
  std::uint32_t road, apron, lot, kerb;
  std::uint32_t lightTile, darkTile, grout, fence;
  std::uint32_t shore, shallows, water;
  // The water runs from side to side, and is not a pond.
  bool sea = false;
  Prop afloat;
  std::array<Prop, 3> large, medium, small;
};

// clang-format off
constexpr std::array<Theme, kSceneryCount> kThemes{{
    {0x86D654, 0x93DD60, 0x7BCC4E, 0x5D6890, 0x7F8AB0, 0xAAB8DB, 0xF6F1E6, 0xFDEBD0, 0xF8E0BF, 0xEFD2AB, 0xFFFFFF,
     0xF2E2B4, 0x8FDEF5, 0x62C8F0, false, {Duck, 0xFFE45C},
     {{{Tree, 0x3FB552}, {Tree, 0x6FD046}, {Tree, 0xFFB0D0}}},
     {{{Bush, 0x48B84C}, {Bench, 0xD08A4C}, {Bush, 0x5CC650}}},
     {{{Flower, 0xFFFFFF}, {Tuft, 0x62B83E}, {Flower, 0xFFB3D9}}}},
    {0xFBE5AC, 0xFDEDC0, 0xF5DB9C, 0x587094, 0x7C94B6, 0xAAC4DE, 0xFFFAEE, 0xEFCFA2, 0xE8C494, 0xD2A878, 0x7ED0EE,
     0xFFFFFF, 0x86E4EA, 0x46C6E6, true, {Sailboat, 0xF2605A},
     {{{Palm, 0x3FBE5C}, {Parasol, 0xFF6C6C}, {Palm, 0x62CE4E}}},
     {{{Rock, 0xD8CCC0}, {Bush, 0x6CCB6A}, {Rock, 0xC4BCC4}}},
     {{{Starfish, 0xFF8E6C}, {Tuft, 0xB4C868}, {Starfish, 0xFFB0C4}}}},
    {0xD2C45C, 0xDCCE6A, 0xC8B652, 0x686288, 0x8A84A8, 0xB8B4D4, 0xFAEEDC, 0xF6DCC6, 0xEFCFB6, 0xDFB89C, 0xC88A54,
     0xB89858, 0x94D2DC, 0x6CB8D2, false, {Duck, 0xFFFFFF},
     {{{Tree, 0xF58A2C}, {Tree, 0xE2543A}, {Tree, 0xFBC238}}},
     {{{Pumpkin, 0xFFFFFF}, {Bush, 0xC8742E}, {Mushroom, 0xEA4A3C}}},
     {{{Leaf, 0xEE7A28}, {Leaf, 0xD84C34}, {Leaf, 0xFFE070}}}},
    {0xEAF3FD, 0xFAFDFF, 0xDCE9F9, 0x5A6C9A, 0x7E90BA, 0xA6BAE0, 0xFFFFFF, 0xD6E2F4, 0xCAD8EE, 0xB6C6E2, 0xC07A50,
     0xFFFFFF, 0xC6ECFA, 0xA4DCF6, false, {Snowman, 0x2398F2},
     {{{SnowyPine, 0x2E9A74}, {SnowyPine, 0x3EAE86}, {SnowyPine, 0x288A78}}},
     {{{Bush, 0xFFFFFF}, {Snowman, 0xF0484C}, {Rock, 0xB4C0D8}}},
     {{{Tuft, 0xB0C6E0}, {Starfish, 0xC4DCF6}, {Starfish, 0xFFFFFF}}}},
    {0xF4C486, 0xF8D098, 0xEDB878, 0x6C6486, 0x8E86A6, 0xBCB6D0, 0xFFF0DA, 0xFCEAD2, 0xF6DCBE, 0xE6C29E, 0xB87848,
     0x9CCE62, 0x84E2DA, 0x48C8D0, false, {Duck, 0xFFB0C8},
     {{{Cactus, 0x4CB468}, {Mesa, 0xDC8656}, {Cactus, 0x66C06A}}},
     {{{Rock, 0xD49468}, {Bush, 0xA4B860}, {Rock, 0xC4805C}}},
     {{{Tuft, 0xC09850}, {Flower, 0xFF8CA8}, {Tuft, 0x98AC54}}}},
}};

// Placed by hand to frame the largest lot and hide none of it: x, scale, z. A smaller lot draws them in toward it.
constexpr Vec3 kLargeSpots[] = {
    {-12.4f, 1.25f, 28.6f}, {12.2f, 1.25f, 28.9f}, {-7.8f, 1, 30.8f}, {7.4f, 1, 31.4f}, {-17.4f, 1.1f, 29.6f}, {17.2f, 1.1f, 29.4f},
    {-11.5f, 1.2f, 35.5f}, {-1.5f, 1.15f, 35.8f}, {11, 1.3f, 36}, {-12.4f, 1.2f, -20.2f}, {12.5f, 1.15f, -19.6f}, {-9.2f, 1, -22.4f},
    {-17.2f, 1.1f, 6}, {17.3f, 1.1f, 4}, {-17.4f, 1.2f, -6}, {17.2f, 1.2f, -9}, {-17.3f, 1.1f, -17}, {17.6f, 1.1f, -22},
    {-12.8f, 1.2f, -27.5f}, {12.4f, 1.2f, -28}, {-7.5f, 1.1f, -33}, {8, 1.1f, -33.5f}};
constexpr Vec3 kMediumSpots[] = {
    {-4.6f, 1.1f, 28.3f}, {-0.6f, 1, 28.4f}, {3.6f, 1.1f, 28.3f}, {-8.6f, 1.1f, -16.8f}, {-4.8f, 1, -17.2f}, {8.8f, 1.1f, -16.8f},
    {-16.2f, 1, 0.8f}, {16.4f, 1, -2}, {16.2f, 1.1f, 9.8f}, {-16.4f, 1.1f, -11}, {16, 1, -14.5f}, {3.8f, 1.2f, 35},
    {-6.2f, 1.1f, 36.5f}, {9.6f, 1, -23.4f}, {-16.6f, 1, -23}};
// clang-format on

constexpr Vec2 kPond{2.2f, -21};
constexpr Vec2 kPondRadii{4.6f, 2.9f};
constexpr float kShoreZ = -22.6f;

// Moves a point laid out around the largest lot to the same place around this one: beside the ring it keeps its
// distance from the ring, over the lot it keeps its share of it, and the apron and the pavement never move.
Vec2 AroundLot(const Lot& lot, Vec2 point) {
  // The pieces of each axis agree where they meet, so no point jumps. If ring.x is 2 less than
  // kRingHalf.x, a tree beside the ring moves in by 2, while one halfway out over the lot stays
  // halfway out. From kLotTop on, y is left alone.
  const Vec2 ring = lot.RingHalf();
  const float bottom = lot.RingBottom(), largestBottom = -kRingHalf.y;
  Vec2 moved = point;
  const float side = point.x < 0 ? -1.f : 1.f;
  if (std::abs(point.x) > kRingHalf.x) {
    moved.x = point.x - side * (kRingHalf.x - ring.x);
  } else {
    moved.x = point.x * ring.x / kRingHalf.x;
  }
  if (point.y < largestBottom) {
    moved.y = point.y + bottom - largestBottom;
  } else if (point.y < kLotTop) {
    moved.y = bottom + (point.y - largestBottom) * (kLotTop - bottom) / (kLotTop - largestBottom);
  }
  return moved;
}

// Members are set in the order written, so lot must stay ahead of pond and shore, which are worked
// out from it. The theme is only referred to and must outlive this.
struct Ground {
  const Theme& theme;
  Lot lot;
  Vec2 pond = AroundLot(lot, kPond);
  float shore = kShoreZ + lot.RingBottom() + kRingHalf.y;
};

void AddBand(MeshBuilder& m, float y, float nearZ, float farZ, std::uint32_t colour) {
  m.Flat(At(0, y, (nearZ + farZ) / 2), {2 * kReach, farZ - nearZ}, 0, Paint::Solid(colour));
}

void AddRoadMarkings(MeshBuilder& m, const Lot& lot) {
  constexpr float kPitch = 2.1f;
  const auto dash = [&](float x, float z, float yaw) {
    m.Flat(At(x, 0.02f, z).Yawed(yaw), {1.1f, 0.14f}, 0.07f, kRoadPaint, 1);
  };
  const Vec2 middle = lot.Center(), lane = lot.LaneHalf();
  // The dashes stop short of the rounded corners.
  const int across = int((lane.x - 3.9f) / kPitch), along = int((lane.y - 2.8f) / kPitch);
  for (int i = -int(kWingReach / kPitch); i <= int(kWingReach / kPitch); ++i) dash(kPitch * float(i), kLaneHalf.y, 0);
  // With lane.x at 10, (10 - 3.9) / 2.1 = 2.9 is cut to 2, which gives five dashes, the outermost
  // 4.2 from the middle.
  for (int i = -across; i <= across; ++i) dash(kPitch * float(i), middle.y - lane.y, 0);
  for (float side : {-1.f, 1.f}) {
    for (int i = -along; i <= along; ++i) dash(side * lane.x, middle.y + kPitch * float(i), 90);
    dash(side * (lane.x - 1), middle.y + 0.7f - lane.y, -side * 35);
  }
}

void AddLotAndRoads(MeshBuilder& m, const Theme& theme, const Lot& lot) {
  const Paint kerb = Paint::Solid(theme.kerb);
  const Vec2 middle = lot.Center();
  // The outline is 0.2 outside the lot and the profile ends 0.24 in, at height 0.02: level with
  // the lot's surface and 0.04 inside its edge. That surface fills the middle, so no cap is
  // needed.
  m.Loft(At(0, 0, middle.y), 2.f * lot.half + 0.4f, 1.4f,
         {{0, 0, 20}, {0.05f, 0.09f, 70}, {0.2f, 0.09f, 100}, {0.24f, 0.02f, 150}}, kerb, 6,
         /*capped=*/false);
  m.Flat(At(0, 0.02f, middle.y), 2.f * lot.half, 1.2f, Paint::Solid(theme.lot), 6);
  AddRoadMarkings(m, lot);
  AddBand(m, 0.01f, kRingHalf.y, kPavementNearZ, theme.apron);
  AddBand(m, 0.005f, kLotTop, kRingHalf.y, theme.road);
  // The ring's far corners are tucked under the apron.
  const float far = kRingHalf.y + 4, near = lot.RingBottom();
  const Vec2 ring{2 * lot.RingHalf().x, far - near};
  const Pose frame = At(0, -0.005f, (far + near) / 2);
  m.Frame(frame, ring, 3.6f, kRoadWidth + 1, Paint::Solid(theme.road), 8);
  // Wider by a kerb on each side, with the corner radius grown by as much to keep the curves
  // parallel. The extra 0.1 of width reaches under the road, which lies 0.015 higher, so no crack
  // shows.
  m.Frame(frame.Moved(0, -0.015f, 0), ring + 2 * kKerbWidth, 3.6f + kKerbWidth, kKerbWidth + 0.1f, kerb, 8);
  // At -0.03 it passes under the ring road, which therefore opens into the far road without a kerb
  // across it.
  AddBand(m, -0.03f, kLotTop - kKerbWidth, kLotTop, theme.kerb);
}

void AddPavement(MeshBuilder& m, const Theme& theme) {
  constexpr int kRows = 4;
  constexpr float kTile = (kPavementFarZ - kPavementNearZ) / kRows;
  constexpr int kColumns = int(kWingReach / kTile) + 1;
  m.Box(At(0, 0, kPavementNearZ), {2 * kReach, 0.14f, 0.36f}, 0.08f, 0.08f, Paint::Solid(theme.kerb), 1, 1);
  for (int row = 0; row < kRows; ++row) {
    for (int column = -kColumns; column <= kColumns; ++column) {
      // For a negative column the remainder can be -1, which still counts as true, so the chequer
      // holds across the middle. Tiles are 0.08 short of their pitch and show the grout 0.02
      // below.
      m.Flat(At(kTile * float(column), 0.03f, kPavementNearZ + kTile * (float(row) + 0.5f)), Vec2(kTile - 0.08f), 0.12f,
             Paint::Solid((row + column) % 2 ? theme.lightTile : theme.darkTile), 1);
    }
  }
  AddBand(m, 0.01f, kPavementNearZ, kPavementFarZ, theme.grout);

  const Paint wood = Paint::Solid(theme.fence);
  const Pose fence = At(0, 0, kPavementFarZ + 0.1f).Pitched(-75);
  constexpr float kPostPitch = 0.8f;
  for (int i = -int(kWingReach / kPostPitch); i <= int(kWingReach / kPostPitch); ++i) {
    m.Polygon(fence.Moved(kPostPitch * float(i), 0.05f, 0),
              {{-0.23f, 0}, {0.23f, 0}, {0.23f, 1.05f}, {0, 1.35f}, {-0.23f, 1.05f}}, wood);
  }
  m.Flat(fence.Moved(0, 0, 0.6f), {2 * kReach, 0.24f}, 0, Paint{wood.color * Color(0.86f, 0.84f, 0.88f, 1)});
}

// The cats come out of a house at the far end of the queue, which stands beyond what a phone or a tablet shows and
// hides the end of the line from a landscape window.
void AddCatHouse(MeshBuilder& m) {
  constexpr Vec3 kSize{6, 3.2f, 5};
  // The house hangs on the queue's place 35: its right wall is 0.1 short of that in x, its middle
  // 3 further and the door 1.8 from the wall. Moving the queue moves the house.
  constexpr float kRight = board::QueuePlace(35).x - 0.1f;
  constexpr float kX = kRight - kSize.x / 2, kZ = (kPavementNearZ + kPavementFarZ) / 2;
  constexpr float kFront = kZ - kSize.z / 2;
  AddArch(m, Facade(kX + 1.2f, 0.15f, kFront - 0.12f), {1.5f, 2.3f}, 0x2F9AE8);
  AddWindow(m, Facade(kX - 1.5f, 1.2f, kFront - 0.1f), {1.1f, 1.1f});
  AddCatEmblem(m, Facade(kX + 1.2f, 2.75f, kFront - 0.14f).Scaled(0.4f, 1, 0.4f), Paint::Solid(0xFFC23C).Unlit());
  AddRoof(m, At(kX, kSize.y, kZ), {kSize.x, 2.2f, kSize.z}, 0xE8604C, 0xFFF4DC);
  AddWalls(m, At(kX, 0, kZ), kSize, 0xFFF4DC);
}

void AddPond(MeshBuilder& m, const Ground& ground, float y, float grow, std::uint32_t colour) {
  MeshBuilder::Points rim;
  // A point every 10 degrees. The sine swells the radii by up to 7 percent in three lobes, and
  // grow is added after: at angle 0 the half-width is 4.6 * 1.059 = 4.87 before grow.
  for (int i = 0; i < 36; ++i) {
    const float angle = 2 * kPi * float(i) / 36;
    rim.push_back(ground.pond +
                  (kPondRadii * (1 + 0.07f * std::sin(3 * angle + 1)) + grow) * Vec2(std::cos(angle), std::sin(angle)));
  }
  m.Polygon(At(0, y, 0), rim, Paint::Solid(colour));
}

void AddSea(MeshBuilder& m, const Ground& ground, float y, float grow, std::uint32_t colour) {
  const float shore = ground.shore;
  // The corners run from the right shore round the bottom to the left shore, and the waves then
  // run back from left to right. Kept in this order, the outline does not cross itself.
  MeshBuilder::Points rim{{kReach, shore}, {kReach, -kReach}, {-kReach, -kReach}, {-kReach, shore}};
  // Here grow counts double: 0.15 sets the shore's edge about 0.3 beyond the shallows. It also
  // shifts the ripple, so the edges are not quite parallel.
  for (float x = -kWingReach; x <= kWingReach; x += 0.75f)
    rim.emplace_back(x, shore + 2 * grow + 0.4f * std::sin(x * 0.7f + grow) + 2.4f * std::cos(x * 0.13f));
  m.Polygon(At(0, y, 0), rim, Paint::Solid(colour));
}

// Must agree with AddSea and AddPond. The sea's margin of 0.9 covers the ripple's 0.4 and the
// shore's 0.3; the pond's margin of 1 covers the swell, 0.07 * 4.6 = 0.32, and the shore's 0.4.
bool IsWet(const Ground& ground, Vec2 point) {
  if (ground.theme.sea) return point.y < ground.shore + 0.9f + 2.4f * std::cos(point.x * 0.13f);
  return glm::length((point - ground.pond) / (kPondRadii + 1.f)) < 1;
}

// Grows the paving by 1 to leave room for a prop's width. The far road and the pavement cross the
// full width; below them only the ring's own width counts.
bool IsPaved(const Lot& lot, Vec2 point) {
  if (point.y > kPavementFarZ + 1 || point.y < lot.RingBottom() - 1) return false;
  return point.y > kLotTop - 1 || std::abs(point.x) < lot.RingHalf().x + 1;
}

// spot.y is the scale and not a height, as in the tables of spots. The tint is given on appending,
// so props of many colours share one mesh.
void AddProp(MeshBuilder& m, const Prop& prop, Vec3 spot, float yaw) {
  m.Append(At(spot.x, 0, spot.z).Yawed(yaw).Scaled(spot.y), *prop.mesh(), Rgb(prop.tint));
}

void AddWater(MeshBuilder& m, const Ground& ground) {
  const Theme& theme = ground.theme;
  const Vec2 middle = theme.sea ? Vec2(2, ground.shore - 2) : ground.pond;
  AddProp(m, theme.afloat, {middle.x + 1, 1.1f, middle.y}, 10);
  AddProp(m, theme.afloat, {middle.x - (theme.sea ? 8 : 0.6f), 0.7f, middle.y - (theme.sea ? 4 : 0.6f)}, -10);
  for (Vec2 ripple : {Vec2(-2.2f, 0.6f), Vec2(2.4f, -1), Vec2(-1.4f, -1.4f)}) {
    m.Stroke(At(0, -0.02f, 0), Arc(middle + ripple, {0.5f, 0.2f}, 200, 340, 3), 0.06f, Paint::Solid(theme.shallows), 1);
  }
  const auto addLayer = theme.sea ? AddSea : AddPond;
  // Each layer is larger and lower than the one before, so it shows as a rim: around the pond 0.55
  // of shallows, then 0.4 of shore.
  addLayer(m, ground, -0.03f, -0.55f, theme.water);
  addLayer(m, ground, -0.04f, 0, theme.shallows);
  addLayer(m, ground, -0.05f, theme.sea ? 0.15f : 0.4f, theme.shore);
}

// Small things at `count` points that `pick` draws, those on the paving or the water left out.
template <class Pick>
void StrewSmallProps(MeshBuilder& m, const Ground& ground, Random& random, int count, Pick&& pick) {
  // count is the number of tries: a point that fails is not replaced. Scale and turn are drawn for
  // kept points alone, so another lot also changes the numbers that follow.
  for (int i = 0; i < count; ++i) {
    const Vec2 point = pick();
    if (IsPaved(ground.lot, point) || IsWet(ground, point)) continue;
    const float scale = random.Range(0.9f, 1.35f);
    AddProp(m, ground.theme.small[i % 3], {point.x, scale, point.y}, random.Range(-25.f, 25.f));
  }
}

// Patches of lighter and darker grass at `count` points that `pick` draws, off the paving.
template <class Pick>
void StrewPatches(MeshBuilder& m, const Ground& ground, Random& random, int count, Pick&& pick) {
  for (int i = 0; i < count; ++i) {
    const Vec2 point = pick();
    // Water needs no test, since it lies above the patches and hides them.
    if (IsPaved(ground.lot, point)) continue;
    const bool light = i % 3 != 0;
    m.Disc(At(point.x, kGroundY + (light ? 0.04f : 0.02f), point.y), Vec2(1.8f, 1.1f) * random.Range(0.6f, 1.3f),
           Paint::Solid(light ? ground.theme.lightPatch : ground.theme.darkPatch), 16);
  }
}

// On both sides of the middle, which only a landscape window shows: the same ground with its trees, bushes, small
// things and patches, a little sparser, on a jittered grid for the larger ones.
void AddWings(MeshBuilder& m, const Ground& ground, Random& random, float middle) {
  const Theme& theme = ground.theme;
  const auto inWing = [&] {
    const float x = random.Range(kSceneryHalf.x, kWingReach) * (random.Range(0.f, 1.f) < 0.5f ? -1.f : 1.f);
    return Vec2(x, middle + random.Range(-kSceneryHalf.y, kSceneryHalf.y));
  };
  constexpr float kPitch = 7.5f;
  std::size_t next = 0;
  // Columns stand at 3.75, 11.25 and so on beyond kSceneryHalf.x. The jitter of 2.5 either way
  // leaves neighbours at least 7.5 - 5 = 2.5 apart.
  for (int column = 0; kSceneryHalf.x + kPitch * (float(column) + 0.5f) < kWingReach; ++column) {
    for (int row = 0; kPitch * float(row) < 2 * kSceneryHalf.y; ++row) {
      const bool large = (column + row) % 2 == 0;
      for (const float side : {-1.f, 1.f}) {
        const Vec2 at{side * (kSceneryHalf.x + kPitch * (float(column) + 0.5f) + random.Range(-2.5f, 2.5f)),
                      middle - kSceneryHalf.y + kPitch * float(row) + random.Range(-2.5f, 2.5f)};
        if (IsPaved(ground.lot, at) || IsWet(ground, at)) continue;
        const Prop& prop = (large ? theme.large : theme.medium)[next++ % 3];
        AddProp(m, prop, {at.x, random.Range(large ? 1 : 0.95f, large ? 1.3f : 1.15f), at.y},
                random.Range(-18.f, 18.f));
      }
    }
  }
  StrewSmallProps(m, ground, random, 420, inWing);
  StrewPatches(m, ground, random, 150, inWing);
}

void AddLandscape(MeshBuilder& m, const Ground& ground, Random& random) {
  const Theme& theme = ground.theme;
  const auto addAll = [&](const auto& spots, const std::array<Prop, 3>& props) {
    int next = 0;
    for (Vec3 spot : spots) {
      const Vec2 at = AroundLot(ground.lot, {spot.x, spot.z});
      // A drowned spot is passed over without using up its prop or a random number.
      if (!IsWet(ground, at)) AddProp(m, props[next++ % 3], {at.x, spot.y, at.y}, random.Range(-18.f, 18.f));
    }
  };
  addAll(kLargeSpots, theme.large);
  addAll(kMediumSpots, theme.medium);
  // Around the middle of what the camera frames: the ring's bottom to the pavement's fence.
  const float middle = (ground.lot.RingBottom() + kFrameTop) / 2;
  const auto anywhere = [&] {
    const float x = random.Range(-kSceneryHalf.x, kSceneryHalf.x);
    return Vec2(x, middle + random.Range(-kSceneryHalf.y, kSceneryHalf.y));
  };
  StrewSmallProps(m, ground, random, 260, anywhere);
  AddWater(m, ground);
  StrewPatches(m, ground, random, 90, anywhere);
  AddWings(m, ground, random, middle);
  AddBand(m, kGroundY, -kReach, kReach, theme.ground);
}

void BuildScenery(MeshBuilder& m, int layout, const Lot& lot) {
  // The seed depends on the layout alone, so the same layout and lot give the same scenery.
  Random random(layout + 1);
  const Theme& theme = kThemes[std::size_t(layout)];
  AddLotAndRoads(m, theme, lot);
  AddPavement(m, theme);
  AddCatHouse(m);
  AddLandscape(m, Ground{theme, lot}, random);
}

}  // namespace

MeshPtr Scenery(int layout, const Lot& lot) {
  // The last lot's, which a replay of the level asks for again.
  static std::tuple<int, float, float, float> lastKey{-1, 0, 0, 0};
  static MeshPtr last;
  // Clamped before the key is made, so an out-of-range layout shares the mesh of the nearest valid
  // one: -3 becomes 0. This also keeps the index into kThemes in range.
  layout = std::clamp(layout, 0, kSceneryCount - 1);
  // A new field of Lot that shapes the scenery must join this key, or a stale mesh would be
  // returned.
  const std::tuple key{layout, lot.half.x, lot.half.y, lot.inset};
  if (key != lastKey || !last) {
    last = MakeMesh([layout, lot](MeshBuilder& m) { BuildScenery(m, layout, lot); });
    lastKey = key;
  }
  return last;
}

}  // namespace models
