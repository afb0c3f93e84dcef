/*
 * Turns shapes, from boxes and hoses to road strips, into the vertices, triangles, shadows and
 * bounds of one Geometry. A shape starts with BeginShape, which fixes the pose, normal matrix and
 * paint for the AddVertex calls that follow and returns the base index for its triangles.
 * Positions are baked into mesh space at once, so a later change of group leaves them alone.
 * AddTriangle settles winding from the normals; Outlined and Append write their indices directly,
 * since an outline must face against its normals. Finish gives the geometry away, so it comes
 * last.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numeric>
#include <utility>

namespace engine {
namespace {

constexpr Vec3 kUp{0, 1, 0};
constexpr Color kOutlineShade{0.46f, 0.36f, 0.50f, 1};

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }
Vec3 Lift(Vec2 point, float y = 0) { return {point.x, y, point.y}; }
// For an edge of an anticlockwise outline this is the outward side: (1, 0) gives (0, -1). The
// direction is normalised, so it must not be zero.
Vec2 RightOf(Vec2 direction) { return glm::normalize(Vec2(direction.y, -direction.x)); }
// Twice the signed area of the triangle: positive where a, b, c turn anticlockwise, 0 where they
// lie on one line. (0, 0), (1, 0), (0, 1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// A slope of 0 keeps `outward` level, 90 points straight up and a negative one tips below the
// horizon.
Vec3 SlopedNormal(Vec2 outward, float slope) {
  const Vec2 tilt = Heading(slope);
  return Lift(outward * tilt.x, tilt.y);
}

// Adds the signed areas of a fan from the first point; in a concave outline the parts that fall
// outside cancel out. Two points enclose no area and keep their order.
MeshBuilder::Points Anticlockwise(MeshBuilder::Points outline) {
  float area = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

// Cuts an anticlockwise polygon into triangles, one empty corner at a time.
std::vector<glm::uvec3> Triangulate(const MeshBuilder::Points& outline) {
  std::vector<unsigned> left(outline.size());
  std::iota(left.begin(), left.end(), 0u);
  std::vector<glm::uvec3> triangles;
  // `misses` counts the corners refused in a row. Once it equals the number left, nothing more can
  // be cut, as may happen where an outline crosses itself, and the loop ends with the triangles it
  // has. A square gives (3, 0, 1) and then (1, 2, 3).
  for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
    const glm::uvec3 corner(left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]);
    const Vec2 a = outline[corner.x], b = outline[corner.y], c = outline[corner.z];
    const auto inside = [&](unsigned index) {
      const Vec2 p = outline[index];
      // Compared by position and not by index, so a second point at the same place as a corner
      // does not block the cut. A point on an edge does.
      return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    };
    const float turn = Turn(a, b, c);
    // A hollow corner has to wait until its neighbours are gone. A straight one is cut without the
    // test; its triangle has no area, and AddTriangle drops it.
    if (turn < 0 || (turn > 0 && std::ranges::any_of(left, inside))) {
      ++misses;
      continue;
    }
    triangles.push_back(corner);
    left.erase(left.begin() + std::ptrdiff_t(at));
    misses = 0;
  }
  return triangles;
}

MeshBuilder::Points Corners(Vec2 size) {
  const Vec2 half = size / 2.f;
  return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

}  // namespace

Pose Pose::Moved(Vec3 by) const { return {glm::translate(matrix, by)}; }
Pose Pose::Pitched(float degrees) const { return {glm::rotate(matrix, glm::radians(degrees), {1, 0, 0})}; }
Pose Pose::Yawed(float degrees) const { return {glm::rotate(matrix, glm::radians(degrees), {0, 1, 0})}; }
Pose Pose::Rolled(float degrees) const { return {glm::rotate(matrix, glm::radians(degrees), {0, 0, 1})}; }
Pose Pose::Scaled(float x, float y, float z) const { return {glm::scale(matrix, {x, y, z})}; }

// The point is `direction * radii`, but the skin there faces along `direction / radii`, which
// differs unless the radii are equal. `side` is a level tangent taken from the azimuth alone, so
// the frame still holds at an elevation of 90, where a cross product with the up axis would
// vanish. `lift` moves the pose out along the normal.
Pose Pose::OnEllipsoid(Vec3 radii, float azimuth, float elevation, float lift) const {
  const Vec3 direction = SlopedNormal(Heading(90 - azimuth), elevation);
  const Vec3 out = glm::normalize(direction / radii);
  const Vec3 side = Lift(Heading(180 - azimuth));
  const Vec3 top = glm::normalize(glm::cross(side, out));
  return *this *
         Pose{{Vec4(glm::cross(out, top), 0), Vec4(out, 0), Vec4(top, 0), Vec4(direction * radii + out * lift, 1)}};
}

// Gives steps + 1 points, both ends included, so a full turn repeats its first point. `steps` must
// be at least 1.
std::vector<Vec2> Arc(Vec2 center, Vec2 radii, float from, float to, int steps) {
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i)
    points.push_back(center + radii * Heading(glm::mix(from, to, float(i) / float(steps))));
  return points;
}

void MeshBuilder::Group(const Pose& pose, const Parts& parts) {
  // Groups nest: the inner pose is applied within the outer one, which comes back once the parts
  // are in.
  const Pose outer = std::exchange(group_, group_ * pose);
  parts();
  group_ = outer;
}

// The line is an inflated, inside-out copy: only its far side is drawn, and only where it reaches past the shape.
void MeshBuilder::Outlined(float width, const Parts& parts) {
  auto& vertices = geometry_.vertices;
  auto& indices = geometry_.indices;
  // Whatever lies past these marks when `parts` returns is what gets the line, appended meshes
  // included.
  const std::size_t firstVertex = vertices.size(), firstIndex = indices.size();
  parts();
  const auto count = std::uint32_t(vertices.size() - firstVertex);
  for (std::uint32_t i = 0; i < count; ++i) {
    MeshVertex hull = vertices[firstVertex + i];
    // The normals are already in mesh space and of unit length, so the width is in the mesh's
    // units however the pose was scaled.
    hull.position += hull.normal * width;
    // A contrasting paint has a tint of -1; raising it to 0 leaves its line a plain dark shade.
    // The factor's alpha is 1, so the line keeps the paint's own alpha.
    hull.paint = {hull.paint.color * kOutlineShade, std::max(hull.paint.tint, 0.f), Paint::kUnlit};
    vertices.push_back(hull);
  }
  // `end` is read before the loop adds to the list, or the copies would be copied too. Each hull
  // vertex sits exactly `count` after its original, and swapping two corners turns the triangle
  // inside out.
  for (std::size_t i = firstIndex, end = indices.size(); i < end; i += 3) {
    indices.insert(indices.end(), {indices[i] + count, indices[i + 2] + count, indices[i + 1] + count});
  }
}

// Poses the finished vertices directly instead of through AddTriangle, which would flip the other
// mesh's outlines to face their normals and hide the shape behind them.
void MeshBuilder::Append(const Pose& pose, const Mesh& mesh, Color tint) {
  const Geometry& other = mesh.Shape();
  const std::uint32_t first = BeginShape(pose, {});
  for (MeshVertex vertex : other.vertices) {
    vertex.position = toMesh_ * Vec4(vertex.position, 1);
    vertex.normal = glm::normalize(normalToMesh_ * vertex.normal);
    // A paint with a tint of 0.5 under a tint channel of 0.2 is multiplied by 0.6. The share is
    // then set to 0, so that a renderer's tint no longer reaches it.
    vertex.paint.color *= glm::mix(Color(1), tint, std::max(vertex.paint.tint, 0.f));
    vertex.paint.tint = 0;
    geometry_.vertices.push_back(vertex);
  }
  // A mirroring pose reverses every triangle, so the last two corners trade places: i, i + 2, i +
  // 1.
  const std::size_t swap = glm::determinant(glm::mat3(toMesh_)) < 0 ? 1 : 0;
  for (std::size_t i = 0; i < other.indices.size(); i += 3) {
    for (std::size_t corner : {i, i + 1 + swap, i + 2 - swap})
      geometry_.indices.push_back(first + other.indices[corner]);
  }
  for (const auto& [at, shadow] : other.shadows) geometry_.shadows.push_back({toMesh_ * at, shadow});
  Include(other.bounds.Transformed(toMesh_));
}

void MeshBuilder::Shadow(const Pose& pose, const BlobShadow& shadow) {
  geometry_.shadows.push_back({(group_ * pose).matrix, shadow});
}

void MeshBuilder::Box(const Pose& pose, Vec3 size, float cornerRadius, float bevel, const Paint& paint, int cornerSteps,
                      int bevelSteps) {
  if (cornerRadius <= 0 && bevel <= 0) return Extrude(pose, Corners({size.x, size.z}), size.y, paint);
  std::vector<Ring> profile;
  // The foot faces a little down, which darkens it as if the ground shaded it.
  if (size.y > bevel) profile.push_back({0, 0, -12});
  // A quarter circle from upright to flat. With a height of 0.66, a bevel of 0.22 and two steps,
  // the rings lie at inset 0, y 0.44; inset 0.064, y 0.596; and inset 0.22, y 0.66. With a bevel
  // of 0 they coincide, and the empty quads between them are dropped, which leaves a sharp edge.
  for (int i = 0; i <= bevelSteps; ++i) {
    const float slope = 90 * float(i) / float(bevelSteps);
    const Vec2 round = Heading(slope) * bevel;
    profile.push_back({bevel - round.x, size.y - bevel + round.y, slope});
  }
  Loft(pose, {size.x, size.z}, cornerRadius, profile, paint, cornerSteps);
}

void MeshBuilder::Loft(const Pose& pose, Vec2 size, float cornerRadius, const std::vector<Ring>& profile,
                       const Paint& paint, int cornerSteps, bool capped, Vec2 insetScale) {
  const std::uint32_t first = BeginShape(pose, paint);
  for (const Ring& ring : profile) {
    const Vec2 half = glm::max(size / 2.f - ring.offset * insetScale, 0.f);
    // The corner shrinks with the inset, so the rings run parallel: 0.42 inset by 0.22 leaves 0.2.
    // It is also held to half the shorter side, beyond which opposite corners would overlap.
    const float radius = std::clamp(cornerRadius - ring.offset, 0.f, std::min(half.x, half.y));
    for (int corner = 0; corner < 4; ++corner) {
      // The signs pick the quadrant, anticlockwise from (+x, +z). The straight sides need no
      // vertices of their own, as they span the gap between one corner's last and the next one's
      // first.
      const Vec2 center = (half - radius) * glm::sign(Heading(45 + 90 * float(corner)));
      for (int step = 0; step <= cornerSteps; ++step) {
        const Vec2 outward = Heading(90 * (float(corner) + float(step) / float(cornerSteps)));
        AddVertex(Lift(center + outward * radius, ring.y), SlopedNormal(outward, ring.slope));
      }
    }
  }
  const int ringSize = 4 * (cornerSteps + 1);
  JoinRings(first, int(profile.size()), ringSize);
  if (!capped) return;
  // The lid is a fan over the last ring and shares its normals, so a slope of 90 there lights it
  // as flat. It needs at least one ring in the profile.
  const auto top = std::uint32_t(geometry_.vertices.size() - ringSize);
  for (int i = 2; i < ringSize; ++i) AddTriangle(top, top + i - 1, top + i);
}

// Adds no lids: an end is closed only where the profile reaches a radius of 0. There the ring
// shrinks to a point, and one triangle of each quad falls away.
void MeshBuilder::Lathe(const Pose& pose, const std::vector<Ring>& profile, const Paint& paint, int sides) {
  const std::uint32_t first = BeginShape(pose, paint);
  for (const Ring& ring : profile) {
    for (int side = 0; side < sides; ++side) {
      const Vec2 outward = Heading(360 * float(side) / float(sides));
      AddVertex(Lift(outward * ring.offset, ring.y), SlopedNormal(outward, ring.slope));
    }
  }
  JoinRings(first, int(profile.size()), sides);
}

void MeshBuilder::Ball(const Pose& pose, const Paint& paint, int sides, int rows, float fromLatitude) {
  std::vector<Ring> profile;
  for (int row = 0; row <= rows; ++row) {
    const float latitude = glm::mix(fromLatitude, 90.f, float(row) / float(rows));
    // On a unit ball the latitude is also the slope of the surface.
    profile.push_back({Heading(latitude).x, Heading(latitude).y, latitude});
  }
  Lathe(pose, profile, paint, sides);
}

void MeshBuilder::Cylinder(const Pose& pose, float radius, float height, const Paint& paint, int sides) {
  // Taken from the smaller measure, so that the bevel fits both a thin rod and a flat coin. Radius
  // 1 and height 2 give 0.3: the wall ends at 1.7 and the lid starts at radius 0.7.
  const float bevel = std::min(radius, height) * 0.3f;
  Lathe(pose, {{radius, 0, 0}, {radius, height - bevel, 10}, {radius - bevel, height, 85}, {0, height, 90}}, paint,
        sides);
}

void MeshBuilder::Cone(const Pose& pose, float radius, float height, const Paint& paint, int sides) {
  // The side of a cone faces up by the angle whose tangent is radius / height: 45 degrees where
  // they are equal.
  const float slope = glm::degrees(std::atan2(radius, height));
  Lathe(pose, {{radius, 0, slope}, {radius * 0.1f, height * 0.94f, slope}, {0, height, 90}}, paint, sides);
}

void MeshBuilder::Extrude(const Pose& pose, const Points& outline, float height, const Paint& paint) {
  const Points rim = Anticlockwise(outline);
  for (std::size_t i = 0; i < rim.size(); ++i) {
    const Vec2 from = rim[i], to = rim[(i + 1) % rim.size()];
    // A repeated point makes an edge without direction, whose normal could not be computed.
    if (from == to) continue;
    // Every wall has four vertices of its own; shared ones would blend the normals and round the
    // edge.
    const std::uint32_t first = BeginShape(pose, paint);
    for (Vec3 corner : {Lift(from), Lift(to), Lift(to, height), Lift(from, height)}) {
      AddVertex(corner, Lift(RightOf(to - from)));
    }
    AddQuad(first, first + 1, first + 2, first + 3);
  }
  Polygon(pose.Moved(0, height, 0), rim, paint);
  // Mirroring in y leaves the points on the ground but turns their normals down, and AddTriangle
  // winds the face to match.
  Polygon(pose.Scaled(1, -1, 1), rim, paint);
}

void MeshBuilder::Tube(const Pose& pose, const std::vector<Vec3>& path, float radius, const Paint& paint, int sides) {
  constexpr int kCapRings = 2;
  const std::uint32_t first = BeginShape(pose, paint);
  const int last = int(path.size()) - 1;
  // Carried from ring to ring, so that the hose never twists. It starts along no axis that a path would follow.
  Vec3 across{0.31f, 0.17f, 0.93f};
  for (int ring = 0; ring <= last + kCapRings; ++ring) {
    const int at = std::min(ring, last);
    // Inner rings lie square to the line between their two neighbours, which splits the bend; the
    // ends use their single segment. The path needs two points or more, and those two neighbours
    // must not coincide.
    const Vec3 along = glm::normalize(path[std::min(at + 1, last)] - path[std::max(at - 1, 0)]);
    across = glm::normalize(across - along * glm::dot(across, along));
    const Mat4 frame(Vec4(across, 0), Vec4(along, 0), Vec4(glm::cross(across, along), 0), Vec4(0));
    for (int side = 0; side < sides; ++side) {
      // The extra rings stay at the last point while the slope goes through 45 to 90, which makes
      // the rounded end. The near end stays open.
      const float slope = 90 * float(ring - at) / kCapRings;
      const Vec3 normal = frame * Vec4(SlopedNormal(Heading(360 * float(side) / float(sides)), slope), 0);
      AddVertex(path[at] + normal * radius, normal);
    }
  }
  JoinRings(first, last + 1 + kCapRings, sides);
}

void MeshBuilder::Flat(const Pose& pose, Vec2 size, float cornerRadius, const Paint& paint, int cornerSteps) {
  if (cornerRadius <= 0) return Polygon(pose, Corners(size), paint);
  Loft(pose, size, cornerRadius, {{0, 0, 90}}, paint, cornerSteps);
}

void MeshBuilder::Frame(const Pose& pose, Vec2 size, float cornerRadius, float thickness, const Paint& paint,
                        int cornerSteps) {
  Loft(pose, size, cornerRadius, {{0, 0, 90}, {thickness, 0, 90}}, paint, cornerSteps, /*capped=*/false);
}

void MeshBuilder::Disc(const Pose& pose, Vec2 radii, const Paint& paint, int sides) {
  Points rim = Arc(Vec2(0), radii, 0, 360, sides);
  // The arc ends where it began; the doubled point would add a sliver.
  rim.pop_back();
  Polygon(pose, rim, paint);
}

void MeshBuilder::Polygon(const Pose& pose, const Points& outline, const Paint& paint) {
  const Points rim = Anticlockwise(outline);
  const std::uint32_t first = BeginShape(pose, paint);
  for (Vec2 point : rim) AddVertex(Lift(point), kUp);
  for (glm::uvec3 corner : Triangulate(rim)) AddTriangle(first + corner.x, first + corner.y, first + corner.z);
}

void MeshBuilder::Blob(const Pose& pose, const Points& outline, float radius, const Paint& paint, int cornerSteps) {
  const Points core = Anticlockwise(outline);
  const auto bearing = [&core](std::size_t edge) {
    const Vec2 outward = RightOf(core[(edge + 1) % core.size()] - core[edge % core.size()]);
    return glm::degrees(std::atan2(outward.y, outward.x));
  };
  const std::uint32_t first = BeginShape(pose, paint);
  for (std::size_t i = 0; i < core.size(); ++i) {
    const float from = bearing(i + core.size() - 1);
    // Two points make a capsule: from (0, 0) to (1, 0) the first corner sweeps from 90 to 270 and
    // the second from -90 to 90. The absolute value keeps the sweep anticlockwise even if a half
    // turn comes out negative. Neighbouring points must differ, or their edge has no bearing.
    const float sweep = std::abs(DeltaAngle(from, bearing(i)));
    for (Vec2 point : Arc(core[i], Vec2(radius), from, from + sweep, cornerSteps)) AddVertex(Lift(point), kUp);
  }
  for (auto i = first + 2; i < geometry_.vertices.size(); ++i) AddTriangle(first, i - 1, i);
}

void MeshBuilder::Stroke(const Pose& pose, const Points& path, float radius, const Paint& paint, int cornerSteps) {
  for (std::size_t i = 1; i < path.size(); ++i) {
    // Each piece is a capsule whose round ends cover the joints. Pieces too short to have a
    // direction are skipped, so a lone dot draws nothing.
    if (glm::distance(path[i - 1], path[i]) > 1e-5f) Blob(pose, {path[i - 1], path[i]}, radius, paint, cornerSteps + 1);
  }
}

void MeshBuilder::Strip(const Pose& pose, const Points& path, float width, const Paint& paint, bool closed) {
  Points points = path;
  points.erase(std::unique(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-4f; }),
               points.end());
  // A closed path may repeat its first point at the end; the edge back to the start is added by
  // wrapping round.
  if (closed && glm::distance(points.front(), points.back()) < 1e-4f) points.pop_back();
  const int count = int(points.size());
  const int edges = closed ? count : count - 1;
  const auto sideOf = [&](int edge) {
    // At the ends of an open path both neighbours become the same edge, which cuts the band off
    // square.
    const int from = closed ? (edge + count) % count : std::clamp(edge, 0, edges - 1);
    return RightOf(points[(from + 1) % count] - points[from]);
  };
  const std::uint32_t first = BeginShape(pose, paint);
  for (int i = 0; i < count; ++i) {
    const Vec2 mitre = glm::normalize(sideOf(i - 1) + sideOf(i));
    // The mitre is longer than half the width, so that the band keeps its width through a bend: at
    // a right angle a width of 2 reaches 1.414. A path that doubles straight back has no mitre, as
    // the two sides cancel.
    const Vec2 reach = mitre * (width / 2 / glm::dot(mitre, sideOf(i)));
    AddVertex(Lift(points[i] - reach), kUp);
    AddVertex(Lift(points[i] + reach), kUp);
  }
  for (int i = 0; i < edges; ++i) {
    const std::uint32_t from = first + 2 * i, to = first + 2 * ((i + 1) % count);
    AddQuad(from, from + 1, to + 1, to);
  }
}

Geometry MeshBuilder::Finish() && {
  geometry_.transparent =
      std::ranges::any_of(geometry_.vertices, [](const MeshVertex& vertex) { return vertex.paint.color.a < 1; });
  return std::move(geometry_);
}

std::uint32_t MeshBuilder::BeginShape(const Pose& pose, const Paint& paint) {
  toMesh_ = (group_ * pose).matrix;
  // The inverse transpose keeps normals square to a surface that is stretched unevenly. It needs
  // an invertible pose, so no axis may be scaled to 0.
  normalToMesh_ = glm::transpose(glm::inverse(glm::mat3(toMesh_)));
  paint_ = paint;
  return std::uint32_t(geometry_.vertices.size());
}

void MeshBuilder::AddVertex(Vec3 position, Vec3 normal) {
  const Vec3 placed = toMesh_ * Vec4(position, 1);
  geometry_.vertices.push_back({placed, glm::normalize(normalToMesh_ * normal), paint_});
  Include(Bounds::At(placed));
}

// The normals decide which way a triangle faces, so no shape has to mind its winding, or a mirroring pose.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const auto& v = geometry_.vertices;
  const Vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
  // Poles, collapsed rings and straight corners end up here. Without an area there is no facing to
  // compare.
  if (glm::dot(face, face) < 1e-13f) return;
  // The sum of all three normals decides, since those of a rounded edge differ from corner to
  // corner.
  if (glm::dot(face, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
  geometry_.indices.insert(geometry_.indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

// Expects the rings one after another from `first`, all of the same size. The last vertex of a
// ring joins its first: with a size of 4, 3 is followed by 0. A single ring adds nothing.
void MeshBuilder::JoinRings(std::uint32_t first, int rings, int ringSize) {
  for (int ring = 0; ring + 1 < rings; ++ring) {
    for (int i = 0; i < ringSize; ++i) {
      const std::uint32_t here = first + ring * ringSize + i, next = first + ring * ringSize + (i + 1) % ringSize;
      AddQuad(here, next, next + ringSize, here + ringSize);
    }
  }
}

void MeshBuilder::Include(const Bounds& bounds) {
  // The first bounds replace the default ones, which would otherwise count as part of the model.
  if (!std::exchange(measured_, true)) geometry_.bounds = bounds;
  geometry_.bounds.Encapsulate(bounds);
}

}  // namespace engine
