/*
 * Builds the parked cars, the open cars with seats, the marks for their roofs and the jetpack. A
 * number of seats is turned into one of three sizes, which picks the recipe, the measures and the
 * finished mesh, so the tables here must share that order. The meshes for the three sizes are made
 * together on first use and then kept. Cars point toward +x with their length centred on the
 * origin. OpenCarLength and SeatPosition serve both the open car's mesh and callers, which keeps
 * whoever is seated in line with the cushions.
 */
#include "game/art/models/car_models.h"

#include <array>

#include "engine/render/mesh_builder.h"
#include "game/art/models/shared_mesh.h"
#include "game/constants/enums.h"
#include "game/puzzle/board/board_layout.h"

namespace models {

using namespace engine;

namespace {

constexpr Paint kGlass = Paint::Solid(0x1F4488).Gloss(1.4f);
constexpr Paint kChrome = Paint::Solid(0xE4E9F5).Gloss(0.6f);
constexpr Paint kMarkingRim = Paint::Blended(0x5E4C72, 1).Unlit();
constexpr float kOutline = 0.045f;
constexpr float kWaist = 0.8f;

constexpr float kOpenWidth = 2.3f;
constexpr float kRowPitch = 0.88f;
constexpr float kFloorY = 0.72f;

using CarRecipe = void (*)(MeshBuilder&, int seats);
using CarMeshes = std::array<MeshPtr, 3>;

// Anything above the six-seater's count falls to the largest size, so the result is always a valid
// index from 0 to 2.
int SizeIndex(int seats) {
  return seats <= SeatCount(CarType::Car_4_seat) ? 0 : seats <= SeatCount(CarType::Car_6_seat) ? 1 : 2;
}

CarMeshes ForEachSize(CarRecipe recipe) {
  const auto make = [recipe](int seats) { return MakeMesh([=](MeshBuilder& m) { recipe(m, seats); }); };
  // Listed in the order of SizeIndex. The recipe gets the real number of seats, since lengths are
  // worked out from it.
  return {make(4), make(6), make(10)};
}

// Wheels, lamps, bumpers and the shadow.
void AddChassis(MeshBuilder& m, float length, float width) {
  const float end = length / 2;
  for (float side : {-1.f, 1.f}) {
    for (float x : {end - 0.64f, 0.64f - end}) {
      // Pitched by the side's sign, each wheel has its axis pointing outward. The profile reaches
      // 0.27 from a start 0.19 inside the body, so the wheel stands out 0.08. Its centre at 0.31
      // with a radius of 0.32 sinks it slightly into the ground.
      const Pose wheel = At(x, 0.31f, side * (width / 2 - 0.19f)).Pitched(90 * side);
      m.Lathe(wheel, {{0.32f, 0, 0}, {0.32f, 0.2f, 15}, {0.19f, 0.27f, 90}}, Paint::Solid(0x2B2A3A).Gloss(0.2f), 9);
      m.Disc(wheel.Moved(0, 0.275f, 0), Vec2(0.2f), kChrome, 9);
    }
    const float lampZ = side * width * 0.29f;
    m.Ball(At(end - 0.1f, 0.66f, lampZ).Rolled(-55).Scaled(0.17f, 0.11f, 0.18f), Paint::Solid(0xFFF6C8).Unlit(), 8, 2,
           0);
    m.Ball(At(0.07f - end, 0.63f, lampZ).Rolled(65).Scaled(0.1f, 0.08f, 0.17f), Paint::Solid(0xFF5148).Gloss(1), 6, 1,
           0);
    // Here `side` chooses front or rear, not left or right. Half of the bumper's 0.3 from a centre
    // 0.1 inside the end brings it 0.05 beyond the body.
    m.Box(At(side * (end - 0.1f), 0.2f, 0), {0.3f, 0.2f, width - 0.3f}, 0.14f, 0.09f, kChrome, 1, 1);
  }
  m.Shadow(At(), {.size = {length + 0.1f, width + 0.15f}});
}

struct Cabin {
  float x;
  float length;
  float height;
  int pillars;
  // How much more the windscreens lean than the side windows.
  float rake;
};

// Raises glass from the waist and lays a painted roof on it, then adds pillars at the sides and
// streaks of light on the front and rear screens. The glass needs no cap, as the roof covers it.
void AddCabin(MeshBuilder& m, const Cabin& cabin) {
  constexpr float kLean = 0.07f;
  // The distance by which a windscreen leans in between waist and roof. The taxi's rake of 2.6
  // gives 0.182 at each end, and so a roof of 2.1 - 0.364 = 1.736.
  const float run = kLean * cabin.rake, roofLength = cabin.length - 2 * run;
  const float middleY = kWaist + cabin.height / 2;
  m.Loft(At(cabin.x, kWaist, 0), {cabin.length, 1.4f}, 0.34f, {{0, 0, 20}, {kLean, cabin.height, 30}}, kGlass, 3,
         /*capped=*/false, {cabin.rake, 1});
  m.Outlined(0.03f, [&] {
    m.Box(At(cabin.x, kWaist + cabin.height - 0.02f, 0), {roofLength + 0.08f, 0.17f, 1.34f}, 0.33f, 0.17f,
          Paint::Tinted(1.03f));
  });
  for (float side : {-1.f, 1.f}) {
    for (int i = 0; i < cabin.pillars; ++i) {
      // Spreads the pillars evenly from -0.5 to 0.5. A single one goes in the middle, which also
      // avoids a division by zero.
      const float along = cabin.pillars == 1 ? 0 : float(i) / float(cabin.pillars - 1) - 0.5f;
      // The side glass goes from 0.7 at the waist to 0.63 at the roof, so 0.675 is 0.01 outside it
      // halfway up. The pitch of 81 degrees lets the pillar lean with it.
      m.Flat(At(cabin.x + along * (roofLength - 0.66f), middleY, side * 0.675f).Pitched(side * 81),
             {0.14f, cabin.height}, 0, Paint::Tinted(0.95f));
    }
    // A pose at the middle of the sloping glass, moved out by 0.008 and rolled to its angle, so
    // that the streaks lie along the pane.
    const Pose screen = At(cabin.x + side * (cabin.length / 2 - run / 2 + 0.008f), middleY + 0.008f, 0)
                            .Rolled(-side * glm::degrees(std::atan2(cabin.height, run)));
    // The streaks reach 0.42 of the pane's slope either way from its middle, which keeps them off
    // the waist and the roof.
    const float half = std::hypot(cabin.height, run) * 0.42f;
    m.Polygon(screen, {{half, -0.3f}, {half, -0.1f}, {-half, 0.06f}, {-half, -0.14f}}, Paint::Solid(0x86C0F6));
    m.Polygon(screen, {{half, 0}, {half, 0.07f}, {-half, 0.23f}, {-half, 0.16f}}, Paint::Solid(0x5F97D8));
  }
}

void AddTaxiTop(MeshBuilder& m) {
  AddCabin(m, {.x = -0.14f, .length = 2.1f, .height = 0.42f, .pillars = 1, .rake = 2.6f});
  for (float side : {-1.f, 1.f}) {
    for (int i = 0; i < 5; ++i) {
      // Squares of 0.14 at steps of 0.14, alternately at 0.56 and 0.42, form two rows of a
      // chequered band.
      m.Flat(At(0.14f * float(i - 2), i % 2 ? 0.42f : 0.56f, side * 0.757f).Pitched(90 * side), Vec2(0.14f), 0,
             Paint::Contrasting());
    }
  }
}

void AddTruckTop(MeshBuilder& m) {
  AddCabin(m, {.x = 0.93f, .length = 1.12f, .height = 0.38f, .pillars = 1, .rake = 2.4f});
  m.Outlined(kOutline, [&] {
    // The load box runs from -1.62 to 0.54 and the cab starts at 0.37, so the two overlap and
    // leave no gap.
    m.Box(At(-0.54f, 0.7f, 0), {2.16f, 0.74f, 1.48f}, 0.22f, 0.16f, Paint::Tinted(1.03f), 2);
  });
  for (float side : {-1.f, 1.f}) {
    m.Flat(At(-0.54f, 1.05f, side * 0.747f).Pitched(90 * side), {1.6f, 0.16f}, 0, Paint::Blended(0xFFFFFF, 0.25f));
  }
}

void AddCoachTop(MeshBuilder& m) {
  AddCabin(m, {.x = -0.03f, .length = 4.2f, .height = 0.45f, .pillars = 6, .rake = 1.8f});
  m.Box(At(-1.52f, 1.38f, 0), {0.5f, 0.11f, 0.76f}, 0.14f, 0.07f, Paint::Tinted(0.86f), 2, 1);
  for (float side : {-1.f, 1.f}) {
    m.Flat(At(0, 0.52f, side * 0.757f).Pitched(90 * side), {2.3f, 0.11f}, 0, Paint::Blended(0xFFFFFF, 0.25f));
  }
}

void BuildParkedCar(MeshBuilder& m, int seats) {
  const float length = board::CarLength(seats);
  // The tops stand in the order of SizeIndex. The body below reaches 0.86, above the waist at 0.8,
  // so the foot of the glass is sunk in it.
  std::array{AddTaxiTop, AddTruckTop, AddCoachTop}[SizeIndex(seats)](m);
  m.Outlined(kOutline, [&] {
    m.Box(At(0, 0.2f, 0), {length, 0.66f, board::kCarWidth}, 0.42f, 0.22f, Paint::Tinted(0.96f));
  });
  AddChassis(m, length, board::kCarWidth);
}

void BuildArrow(MeshBuilder& m, int seats) {
  const float half = std::array{0.64f, 0.82f, 1.2f}[SizeIndex(seats)];
  const auto layer = [&](float y, float grow, const Paint& paint) {
    m.Blob(At(0, y, 0), {{half, 0}, {half - 0.56f, 0.43f}, {half - 0.56f, -0.43f}}, grow, paint, 2);
    // The shaft runs 0.06 into the head, so that the two shapes join without a seam.
    m.Blob(At(0, y, 0), {{-half, -0.13f}, {half - 0.5f, -0.13f}, {half - 0.5f, 0.13f}, {-half, 0.13f}}, grow, paint, 2);
  };
  layer(0.012f, 0.04f, Paint::Contrasting());
  // The rim is the same outline grown by 0.11 against 0.04, and shows 0.07 wide round the arrow.
  layer(0, 0.11f, kMarkingRim);
}

void BuildMysteryMark(MeshBuilder& m) {
  auto hook = Arc({0, 0.26f}, {0.27f, 0.25f}, 170, -55, 7);
  // Continues the hook down into the short stem; the dot is a disc of its own below.
  hook.insert(hook.end(), {{0.01f, -0.05f}, {0, -0.14f}});
  const auto layer = [&](float y, float radius, const Paint& paint) {
    m.Stroke(At(0, y, 0), hook, radius, paint, 2);
    m.Disc(At(0, y, -0.48f), Vec2(radius + 0.02f), paint);
  };
  layer(0.012f, 0.1f, Paint::Solid(0xFFFFFF).Unlit());
  layer(0, 0.17f, Paint::Solid(0x2A2C44).Unlit());
}

// The coach gives up most of its bonnet, so that five rows fit a bay.
float BonnetLength(int seats) { return seats <= SeatCount(CarType::Car_6_seat) ? 1.15f : 0.62f; }

void BuildOpenCar(MeshBuilder& m, int seats) {
  constexpr Paint kCushion = Paint::Solid(0xFFF0D6);
  const float length = OpenCarLength(seats), bonnet = BonnetLength(seats);
  const Vec2 tub{length - bonnet, kOpenWidth};
  for (int i = 0; i < seats; ++i) {
    // SeatPosition gives the middle of the seat at floor height. The cushion is moved a little
    // forward and the back rest behind it, so that the seat faces the nose.
    const Pose seat = At(SeatPosition(seats, i));
    m.Box(seat.Moved(0.06f, 0, 0), {0.56f, 0.1f, 0.72f}, 0.16f, 0.06f, kCushion, 1, 1);
    m.Box(seat.Moved(-0.27f, 0, 0), {0.16f, 0.24f, 0.72f}, 0.08f, 0.07f, Paint::Solid(0xF4D7AE), 1, 1);
  }
  // The floor is 0.12 smaller on each side than the tub, while the wall's inner face is 0.17 in,
  // so the floor's edge is hidden under the wall.
  m.Flat(At(-bonnet / 2, kFloorY + 0.01f, 0), tub - 0.24f, 0.24f, Paint::Blended(0x8C7A94, 1), 2);
  // The wall goes up outside to 0.97, over the rim and down inside to 0.56 + 0.16 = 0.72, which is
  // the floor. It is left uncapped so that the seats can be seen.
  m.Loft(At(-bonnet / 2, 0.56f, 0), tub, 0.4f,
         {{0, 0, 0}, {0.01f, 0.34f, 35}, {0.08f, 0.41f, 90}, {0.16f, 0.35f, 140}, {0.17f, 0.16f, 170}},
         Paint::Tinted(1.03f), 3, /*capped=*/false);
  const Pose screen = At(length / 2 - bonnet + 0.08f, kFloorY, 0).Rolled(-8);
  m.Box(screen, {0.12f, 0.62f, kOpenWidth - 0.4f}, 0.06f, 0.05f, Paint::Solid(0xB4E6FF).Gloss(1), 1, 1);
  for (float side : {-1.f, 1.f}) {
    m.Flat(At(length / 2 - bonnet / 2, kFloorY + 0.008f, side * 0.17f), {bonnet - 0.3f, 0.18f}, 0,
           Paint::Blended(0xFFFFFF, 0.2f));
  }
  m.Outlined(kOutline, [&] {
    m.Box(At(0, 0.2f, 0), {length, kFloorY - 0.2f, kOpenWidth}, 0.5f, 0.16f, Paint::Tinted());
  });
  AddChassis(m, length, kOpenWidth);
}

void BuildJetpack(MeshBuilder& m) {
  constexpr Paint kRed = Paint::Solid(0xF0383C).Gloss(1), kGold = Paint::Solid(0xFFC531).Gloss(1);
  m.Outlined(kOutline, [&] { m.Box(At(), {1.1f, 0.6f, 0.9f}, 0.25f, 0.18f, Paint::Solid(0x2398F2).Gloss(1)); });
  m.Ball(At(0, 0.58f, 0).Scaled(0.24f, 0.14f, 0.24f), kGold, 10, 2, 0);
  for (float side : {-1.f, 1.f}) {
    // Rolled by -90, the profile's heights run toward +x from the nozzle, and the cone closes at
    // 2.3.
    const Pose rocket = At(kJetpackNozzle).Moved(0, 0, side * 0.72f).Rolled(-90);
    m.Lathe(rocket, {{0.34f, 0, 20}, {0.22f, 0.35f, 20}}, Paint::Solid(0x4A4F6E).Gloss(0.6f));
    m.Outlined(kOutline, [&] {
      // The casing starts at 0.28, before the nozzle ends at 0.35, so that they overlap.
      m.Lathe(rocket, {{0.2f, 0.28f, -70}, {0.4f, 0.45f, -15}, {0.43f, 1.55f, 0}}, Paint::Solid(0xF4F6FC).Gloss(1));
      m.Lathe(rocket, {{0.43f, 1.55f, 0}, {0.36f, 1.9f, 22}, {0.17f, 2.2f, 45}, {0, 2.3f, 90}}, kRed);
    });
    m.Lathe(rocket, {{0.43f, 0.8f, 0}, {0.44f, 1, 0}}, kGold);
    // Scaling z by the side mirrors the fin for the other rocket.
    m.Extrude(At(0, 0.4f, 0).Scaled(1, 1, side), {{0.3f, 1}, {-0.6f, 1.85f}, {-1.05f, 1.85f}, {-0.7f, 1}}, 0.1f, kRed);
  }
}

void BuildJetpackFlames(MeshBuilder& m) {
  const std::vector<MeshBuilder::Ring> flame{{0.2f, 0, -20}, {0.34f, 0.3f, 0}, {0.22f, 0.8f, 20}, {0, 1.4f, 60}};
  for (float side : {-1.f, 1.f}) {
    // The origin is midway between the nozzles, so the flames meet the rockets when placed at
    // kJetpackNozzle. The roll of 90 sends them toward -x.
    const Pose nozzle = At(0, 0, side * 0.72f).Rolled(90);
    // The pale flame is 0.62 of the orange one and raised by 0.2. Its top, at about 0.41 against
    // 0.34, thus breaks through and can be seen from above.
    m.Lathe(nozzle.Moved(0.2f, 0, 0).Scaled(0.62f), flame, Paint::Solid(0xFFF3A0).Unlit(), 8);
    m.Lathe(nozzle, flame, Paint::Solid(0xFF9424).Unlit(), 8);
  }
}

}  // namespace

MeshPtr ParkedCar(int seats) {
  static const CarMeshes meshes = ForEachSize(BuildParkedCar);
  return meshes[SizeIndex(seats)];
}

MeshPtr CarArrow(int seats) {
  static const CarMeshes meshes = ForEachSize(BuildArrow);
  return meshes[SizeIndex(seats)];
}

MeshPtr MysteryMark() { return Shared<BuildMysteryMark>(); }

Vec3 RoofMarkPosition(int seats) {
  // Each height is 0.015 above the surface that carries the mark; the truck's load box, for one,
  // ends at 0.7 + 0.74 = 1.44. The coach's mark is moved forward, clear of the raised box at the
  // rear of its roof.
  return std::array<Vec3, 3>{{{-0.14f, 1.385f, 0}, {-0.54f, 1.455f, 0}, {0.25f, 1.415f, 0}}}[SizeIndex(seats)];
}

MeshPtr OpenCar(int seats) {
  static const CarMeshes meshes = ForEachSize(BuildOpenCar);
  return meshes[SizeIndex(seats)];
}

// The bonnet, a pitch of 0.88 for each pair of seats and 0.26 for the tub's two ends: four seats
// give 1.15 + 1.76 + 0.26 = 3.17.
float OpenCarLength(int seats) { return BonnetLength(seats) + kRowPitch * float(seats / 2) + 0.26f; }

// Rows are counted from the front, with even indices on the +z side and odd ones on the other.
// With four seats the front is at 0.315, so seats 0 and 1 are at x = -0.125 and seats 2 and 3 at
// -1.005.
Vec3 SeatPosition(int seats, int index) {
  const float front = OpenCarLength(seats) / 2 - BonnetLength(seats) - 0.12f;
  return {front - kRowPitch * (float(index / 2) + 0.5f), kFloorY, index % 2 ? -0.5f : 0.5f};
}

MeshPtr Jetpack() { return Shared<BuildJetpack>(); }

MeshPtr JetpackFlames() { return Shared<BuildJetpackFlames>(); }

}  // namespace models
