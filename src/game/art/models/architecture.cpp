/*
 * Adds walls, roofs, windows, arches and a cat emblem to a mesh builder, each relative to the pose
 * it is given. The flat pieces are stacks of thin layers, whose different distances from the wall
 * decide what covers what and keep the surfaces from coinciding. Nothing is kept between calls.
 */
#include "game/art/models/architecture.h"

namespace models {

using namespace engine;

namespace {
constexpr Paint kTrim = Paint::Solid(0xFFFFFF).Unlit();
}

void AddWalls(MeshBuilder& m, const Pose& pose, Vec3 size, std::uint32_t colour) {
  // Walls catch little of the light from above, so they are painted brighter than they look.
  const Paint plaster{Rgb(colour) * Color(1.14f, 1.16f, 1.1f, 1)};
  m.Outlined(0.05f, [&] { m.Box(pose, size, 0.2f, 0.04f, plaster, 2, 1); });
  // The plinth is 0.16 larger than the walls in width and depth, so it stands out 0.08 on each
  // side.
  m.Box(pose, {size.x + 0.16f, 0.4f, size.z + 0.16f}, 0.24f, 0.08f, Paint::Solid(0xDCCFC4), 2, 1);
}

void AddRoof(MeshBuilder& m, const Pose& eaves, Vec3 size, std::uint32_t tiles, std::uint32_t gable) {
  constexpr int kCourses = 3;
  // The slope's length plus 0.45 of overhang, shared among the courses. A width of 6 and a rise of
  // 4 give (5 + 0.45) / 3, about 1.82 each.
  const float half = size.x / 2, course = (std::hypot(half, size.y) + 0.45f) / kCourses;
  const Pose ridge = eaves.Moved(0, size.y, 0);
  m.Box(ridge.Moved(0, 0.1f, 0), {0.5f, 0.36f, size.z + 0.8f}, 0.2f, 0.18f,
        Paint{Rgb(tiles) * Color(1.12f, 1.12f, 1.12f, 1)}, 1);
  for (float side : {-1.f, 1.f}) {
    // Scaling x by the side mirrors the slope, so that +x runs down from the ridge on both.
    const Pose slope = ridge.Scaled(side, 1, 1).Rolled(-glm::degrees(std::atan2(size.y, half)));
    for (int i = 0; i < kCourses; ++i) {
      m.Outlined(0.035f, [&] {
        // Each course is 0.12 longer than its share, to overlap the next, and its 5 degrees of
        // roll lift the lower edge over it.
        m.Box(slope.Moved(course * (float(i) + 0.5f), 0.02f, 0).Rolled(5), {course + 0.12f, 0.24f, size.z + 0.7f},
              0.12f, 0.1f, Paint::Solid(tiles).Gloss(0.25f), 1, 1);
      });
    }
  }
  // One prism of the roof's full depth makes both gables.
  m.Extrude(eaves.Moved(0, 0, size.z / 2).Pitched(-90), {{-half, 0}, {half, 0}, {0, size.y}}, size.z,
            Paint{Rgb(gable) * Color(1.14f, 1.16f, 1.1f, 1)});
}

void AddWindow(MeshBuilder& m, const Pose& facade, Vec2 size) {
  m.Flat(facade.Moved(0, 0.06f, 0), {0.08f, size.y}, 0, kTrim);
  m.Flat(facade.Moved(0, 0.06f, 0), {size.x, 0.1f}, 0, kTrim);
  m.Flat(facade.Moved(0, 0.04f, 0), size, 0.1f, Paint::Solid(0x62B4F0).Unlit(), 1);
  m.Flat(facade.Moved(0, 0.02f, 0), size + Vec2(0.22f, 0.3f), 0.16f, kTrim, 1);
}

void AddArch(MeshBuilder& m, const Pose& facade, Vec2 size, std::uint32_t colour) {
  const auto layer = [&](float out, float grow, const Paint& paint) {
    const float radius = size.x / 2 + grow;
    // The arc's centre lies half a width below the top: a door 2 wide and 3 tall has it at height
    // 2 with radius 1, which ends at 3. `grow` then widens the shape equally all round for the
    // surround.
    auto outline = Arc({0, size.y - size.x / 2}, Vec2(radius), 0, 180);
    outline.insert(outline.end(), {{-radius, -grow}, {radius, -grow}});
    m.Polygon(facade.Moved(0, out, 0), outline, paint);
  };
  m.Flat(facade.Moved(0, 0.14f, size.y / 2), {0.06f, size.y}, 0,
         Paint{Rgb(colour) * Color(0.7f, 0.65f, 0.7f, 1)}.Unlit());
  layer(0.12f, 0, Paint::Solid(colour).Unlit());
  layer(0.1f, 0.14f, kTrim);
}

void AddCatEmblem(MeshBuilder& m, const Pose& facade, const Paint& paint) {
  constexpr Paint kInk = Paint::Solid(0x4A2318).Unlit();
  for (float side : {-1.f, 1.f}) {
    m.Disc(facade.Moved(side * 0.38f, 0.04f, 0.05f), {0.12f, 0.17f}, kInk, 8);
    // Two lower half circles that meet in the middle form the mouth.
    m.Stroke(facade.Moved(0, 0.04f, 0), Arc({side * 0.15f, -0.25f}, Vec2(0.15f), 180, 360, 3), 0.04f, kInk, 1);
    // The ears lie at 0.01, behind the head's disc at 0.02, which hides their inner corners.
    m.Blob(facade.Moved(0, 0.01f, 0), {{side * 0.25f, 0.65f}, {side * 0.8f, 0.3f}, {side * 0.78f, 1.05f}}, 0.08f, paint,
           1);
  }
  m.Disc(facade.Moved(0, 0.02f, 0), {1, 0.82f}, paint, 18);
}

}  // namespace models
