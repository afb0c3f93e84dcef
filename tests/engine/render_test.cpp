/*
 * Checks drawing geometry by numbers that can be worked out by hand: the areas of built meshes,
 * the agreement of the camera's two projections, and the place of particles on a canvas. The mesh
 * test needs no world, while the other two run in the interface fixture and its picture of known
 * size.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particles.h"
#include "support/interface_test.h"

namespace {

using namespace engine;
using RenderTest = InterfaceTest;

// The area that faces up, less the area that faces down.
float AreaFromAbove(const Mesh::Recipe& recipe) {
  const MeshPtr mesh = MakeMesh(recipe);
  const Geometry& shape = mesh->Shape();
  float area = 0;
  for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
    const auto corner = [&](int n) { return shape.vertices[shape.indices[i + n]].position; };
    // Half the cross product's y is the triangle's area seen from above, signed by its winding.
    // Triangles that overlap or face down therefore change the sum instead of going unnoticed.
    area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
  }
  return area;
}

TEST(MeshKit, ShapesCoverTheirOutlineOnceAndFaceOutEvenWhenMirrored) {
  const MeshBuilder::Points u{{0, 0}, {1, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const MeshBuilder::Points square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const MeshPtr tile = MakeMesh([](MeshBuilder& m) { m.Flat(At(), {2, 3}, 0, {}); });
  // The second pose mirrors x, which reverses the winding of the triangles unless the builder
  // turns them back; the move and the yaw leave the area alone.
  for (const Pose& pose : {At(), At(1, 2, 3).Yawed(30).Scaled(-1, 1, 1)}) {
    // The outline is 3 by 2 less a notch of 1 by 1, which makes 5. It is given in both directions,
    // with a needless point at (1, 0) on a straight side.
    EXPECT_NEAR(AreaFromAbove([&](MeshBuilder& m) { m.Polygon(pose, u, {}); }), 5, 1e-3);
    EXPECT_NEAR(AreaFromAbove([&](MeshBuilder& m) { m.Polygon(pose, {u.rbegin(), u.rend()}, {}); }), 5, 1e-3);
    // The closed strip runs half a unit to either side of the square: 5 * 5 - 3 * 3 = 16.
    EXPECT_NEAR(AreaFromAbove([&](MeshBuilder& m) { m.Strip(pose, square, 1, {}, true); }), 16, 1e-3);
    EXPECT_NEAR(AreaFromAbove([&](MeshBuilder& m) { m.Stroke(pose, {{0, 0}, {3, 0}}, 1, {}, 40); }), 6 + kPi, 0.01);
    // A 4 by 3 top with corners of radius 1 has 12 - (4 - pi) = 8 + pi. A closed solid would add
    // up to 0, so the box has no underside.
    EXPECT_NEAR(AreaFromAbove([&](MeshBuilder& m) { m.Box(pose, {4, 1, 3}, 1, 0.3f, {}, 40); }), 8 + kPi, 0.01);
    EXPECT_NEAR(AreaFromAbove([&](MeshBuilder& m) { m.Append(pose, *tile); }), 6, 1e-3);
  }
}

TEST_F(RenderTest, ARayThroughAPixelMeetsWhatIsSeenThere) {
  Camera& camera = world.Create("Camera").Add<Camera>();
  camera.GetObject().SetPosition({2, 30, -18});
  camera.GetObject().SetEulerAngles({60, 0, 0});
  for (bool orthographic : {true, false}) {
    camera.orthographic = orthographic;
    const Ray ray = camera.ScreenPointToRay({100, 800});
    // Follows the ray to the height y = 0. The pixel lies left of and below the middle, so the
    // point must be left of the camera and nearer than where its central ray lands, at about z =
    // -0.7.
    const Vec3 ground = ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
    EXPECT_TRUE(Near(camera.WorldToScreenPoint(ground), {100, 800}));
    EXPECT_LT(ground.x, 2);
    EXPECT_LT(ground.z, -1);
  }
}

TEST_F(RenderTest, ParticlesOnACanvasMoveInItsUnitsAndDieOut) {
  auto& effect = AddRect(NewCanvas(), "Sparks", {0, 0}, {10, 10})
                     .Add<ParticleEffect>(ParticleStyle{.burst = 3, .spread = 0, .speed = {400}, .size = {40}});
  effect.Play();
  Pass(0.5f);
  DrawList list;
  ParticleEffect::DrawInScene(list);
  DrawInterface(list);
  ASSERT_EQ(list.quads.size(), 3u);
  // Half a second at 400 units is 200 units, or 100 pixels at two units to a pixel. From the
  // middle at (270, 480) that gives (270, 380), and the corner of a 20 pixel square lies 10 before
  // it both ways.
  EXPECT_TRUE(Near(list.quads[0].corners[0], {260, 370}));
  Pass(0.6f);
  EXPECT_FALSE(effect.IsPlaying());
}

}  // namespace
