// The kit from which every model is made. A shape stands on the plane y = 0 of the pose it is given, centred on x and
// z; flat shapes lie in that plane and face up, and their 2D points are (x, z). A pose may stretch or mirror.
//
//   m.Outlined(0.04f, [&] { m.Box(At(0, 0.2f, 0), {2.6f, 0.66f, 1.5f}, 0.42f, 0.22f, Paint::Tinted()); });
//   m.Ball(At(1.2f, 0.6f, 0.4f).Scaled(0.1f, 0.16f, 0.17f), Paint::Solid(0xFFF6C8).Unlit(), 8, 4);
//   m.Shadow(At(), {.size = {2.7f, 1.6f}});
#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

// A placement. Each step acts in the space that the steps before it have left, as a child object's would.
struct Pose {
  Mat4 matrix{1};

  Pose Moved(Vec3 by) const;
  Pose Moved(float x, float y, float z) const { return Moved({x, y, z}); }
  // Degrees: about x (+y turns toward +z), about y (+z toward +x) and about z (+x toward +y).
  Pose Pitched(float degrees) const;
  Pose Yawed(float degrees) const;
  Pose Rolled(float degrees) const;
  Pose Scaled(float x, float y, float z) const;
  Pose Scaled(Vec3 by) const { return Scaled(by.x, by.y, by.z); }
  Pose Scaled(float by) const { return Scaled(by, by, by); }
  // On the skin of an ellipsoid centred here, with y pointing out and z toward its top: where eyes and stripes go.
  // The azimuth turns from +z toward +x.
  Pose OnEllipsoid(Vec3 radii, float azimuth, float elevation, float lift) const;

  Pose operator*(const Pose& inner) const { return {matrix * inner.matrix}; }
};

inline Pose At() { return {}; }
inline Pose At(Vec3 position) { return Pose().Moved(position); }
inline Pose At(float x, float y, float z) { return At({x, y, z}); }

class MeshBuilder {
 public:
  using Parts = std::function<void()>;
  using Points = std::vector<Vec2>;

  // One step of a profile, from the bottom up.
  struct Ring {
    // The radius for a lathe; the inset from the rim for a loft.
    float offset;
    float y;
    // Where the surface faces, in degrees: 0 sideways, 90 up.
    float slope;
  };

  // Places every shape that `parts` adds within this pose.
  void Group(const Pose& pose, const Parts& parts);
  // Draws a thin line round the silhouette of what `parts` adds, in a dark shade of its paint. Doubles its triangles.
  void Outlined(float width, const Parts& parts);
  // Copies another mesh in with a tint fixed for good, so that still scenery can be one mesh.
  void Append(const Pose& pose, const Mesh& mesh, Color tint = Color(1));
  void Shadow(const Pose& pose, const BlobShadow& shadow);

  // Solids. Those that stand have no underside.
  // Rounded upright corners and a bevelled top edge; with both 0 it is a plain block.
  void Box(const Pose& pose, Vec3 size, float cornerRadius, float bevel, const Paint& paint, int cornerSteps = 3,
           int bevelSteps = 2);
  // Sweeps a profile round a rounded rectangle. `insetScale` makes it lean more along x or z, like a windscreen.
  void Loft(const Pose& pose, Vec2 size, float cornerRadius, const std::vector<Ring>& profile, const Paint& paint,
            int cornerSteps = 3, bool capped = true, Vec2 insetScale = Vec2(1));
  void Lathe(const Pose& pose, const std::vector<Ring>& profile, const Paint& paint, int sides = 12);
  // Of radius 1 and centred on the pose. A `fromLatitude` of 0 gives a dome.
  void Ball(const Pose& pose, const Paint& paint, int sides = 12, int rows = 6, float fromLatitude = -90);
  void Cylinder(const Pose& pose, float radius, float height, const Paint& paint, int sides = 10);
  void Cone(const Pose& pose, float radius, float height, const Paint& paint, int sides = 10);
  // Any simple polygon raised to a height, with sharp edges and both ends closed.
  void Extrude(const Pose& pose, const Points& outline, float height, const Paint& paint);
  // A hose through the points, with a rounded far end.
  void Tube(const Pose& pose, const std::vector<Vec3>& path, float radius, const Paint& paint, int sides = 6);

  // Flat shapes. Keep overlapping ones 0.004 or more apart in height.
  void Flat(const Pose& pose, Vec2 size, float cornerRadius, const Paint& paint, int cornerSteps = 4);
  // The border of a rounded rectangle.
  void Frame(const Pose& pose, Vec2 size, float cornerRadius, float thickness, const Paint& paint, int cornerSteps = 4);
  void Disc(const Pose& pose, Vec2 radii, const Paint& paint, int sides = 10);
  // Any simple polygon, in either direction.
  void Polygon(const Pose& pose, const Points& outline, const Paint& paint);
  // A convex polygon grown by a radius, with round corners.
  void Blob(const Pose& pose, const Points& outline, float radius, const Paint& paint, int cornerSteps = 3);
  // A pen line with round ends and joints.
  void Stroke(const Pose& pose, const Points& path, float radius, const Paint& paint, int cornerSteps = 3);
  // A band with square ends and mitred joints, such as a road.
  void Strip(const Pose& pose, const Points& path, float width, const Paint& paint, bool closed = false);

  Geometry Finish() &&;

 private:
  // Sets the pose of the vertices that follow, and gives the index of the first.
  std::uint32_t BeginShape(const Pose& pose, const Paint& paint);
  void AddVertex(Vec3 position, Vec3 normal);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  void JoinRings(std::uint32_t first, int rings, int ringSize);
  void Include(const Bounds& bounds);

  Geometry geometry_;
  bool measured_ = false;
  Pose group_;
  Mat4 toMesh_{1};
  glm::mat3 normalToMesh_{1};
  Paint paint_;
};

// Points along an ellipse, from one angle to another in degrees, counted from +x toward the second axis.
std::vector<Vec2> Arc(Vec2 center, Vec2 radii, float from, float to, int steps = 8);

}  // namespace engine
