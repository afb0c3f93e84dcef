/*
 * Draws mesh copies and their soft ground shadows with instanced OpenGL calls. Draw splits the
 * copies into solid and blended, sorts both, then paints solids, shadows and blended ones in that
 * order. DrawRuns cuts a sorted list into runs of like copies, and DrawRun sends each run as one
 * call with a world matrix and tint per copy. Meshes and textures are uploaded at first use and
 * kept in maps. The caller must have bound the target and switched on the depth test.
 */
#include "platform/gl/mesh_painter.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace platform {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// The world matrix comes as its upper three rows, in locations 4 to 6, so vector * rows is one dot
// product per row. tintAndGloss.x says how far the tint dyes the paint, from 0 for not at all to 1
// for fully. Below 0 it asks for contrast: dark blue if the tint's least channel is above 0.8,
// else the paint as it is.
constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec2 tintAndGloss;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;
uniform mat4 viewProjection;
out vec4 color;
out vec4 normalAndGloss;
#ifdef TEXTURED
uniform vec4 mapping;
out vec2 uv;
#endif
void main() {
  gl_Position = viewProjection * vec4(vec4(position, 1.0) * rows, 1.0);
  vec3 contrasting = min(tint.r, min(tint.g, tint.b)) > 0.8 ? vec3(0.27, 0.31, 0.48) : vec3(1.0);
  vec3 dye = tintAndGloss.x < 0.0 ? contrasting : mix(vec3(1.0), tint.rgb, tintAndGloss.x);
  color = paint * vec4(dye, tint.a);
  normalAndGloss = vec4(vec4(normal, 0.0) * rows, tintAndGloss.y);
#ifdef TEXTURED
  uv = position.xz * mapping.xy + mapping.zw;
#endif
})";

// On a level normal, dot(normal, toLight) equals toLight.y, so light and shade are both 1. The
// glint starts where the dot with halfway passes 21/22 and is full at 1. A negative gloss skips
// shade and shine. Colour leaves multiplied by alpha, to suit blending with GL_ONE.
constexpr std::string_view kMeshFragment = R"(
uniform vec3 toLight;
uniform vec3 toViewer;
uniform vec3 halfway;
in vec4 color;
in vec4 normalAndGloss;
out vec4 pixel;
#ifdef TEXTURED
uniform sampler2D art;
in vec2 uv;
#endif
void main() {
  vec3 normal = normalize(normalAndGloss.xyz);
  // Level ground is lit fully, so that it shows the colour that it was painted.
  float light = min((dot(normal, toLight) + 1.0) / (toLight.y + 1.0), 1.06);
  vec3 shade = mix(vec3(0.52, 0.44, 0.62), vec3(1.0), light * light);
  float glint = clamp(dot(normal, halfway) * 22.0 - 21.0, 0.0, 1.0);
  float rim = 1.0 - clamp(dot(normal, toViewer), 0.0, 1.0);
  float shine = glint * glint * glint * 0.42 + rim * rim * rim * light * 0.22;
  vec3 lit = normalAndGloss.w < 0.0 ? color.rgb : color.rgb * shade + shine * normalAndGloss.w;
  pixel = vec4(lit * color.a, color.a);
#ifdef TEXTURED
  pixel *= texture(art, uv);
#endif
})";

// Needs no corner data: gl_VertexID 0 to 3 gives (-1,-1), (1,-1), (-1,1) and (1,1). The quad
// exceeds the shadow by softness on each side, which leaves room for the fade.
constexpr std::string_view kShadowVertex = R"(
layout(location = 0) in vec4 centerAndOpacity;
layout(location = 1) in vec4 axisAndHalfSize;
layout(location = 2) in vec2 radiusAndSoftness;
uniform mat4 viewProjection;
out vec2 place;
flat out vec4 shape;
void main() {
  vec2 axis = axisAndHalfSize.xy, halfSize = axisAndHalfSize.zw;
  float radius = radiusAndSoftness.x, softness = radiusAndSoftness.y;
  vec2 corner = (vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0) * (halfSize + softness);
  vec2 ground = axis * corner.x + vec2(-axis.y, axis.x) * corner.y;
  gl_Position = viewProjection * vec4(centerAndOpacity.xyz + vec3(ground.x, 0.0, ground.y), 1.0);
  place = corner / softness;
  shape = vec4(vec3(halfSize - radius, radius) / softness, centerAndOpacity.w);
})";

// Lengths here are in units of softness. The shadow is full one unit inside the rounded edge, half
// on it, and gone one unit outside, where the quad ends.
constexpr std::string_view kShadowFragment = R"(
in vec2 place;
flat in vec4 shape;
out vec4 pixel;
void main() {
  vec2 beyond = abs(place) - shape.xy;
  float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - shape.z;
  pixel = vec4(0.13, 0.12, 0.33, 1.0) * shape.w * (1.0 - smoothstep(-1.0, 1.0, outside));
})";

bool IsOpaque(const MeshCopy* copy) {
  return copy->tint.a >= 1 && copy->texture == engine::kWhiteSprite && !copy->mesh->Shape().transparent;
}

bool IsMirrored(const MeshCopy* copy) { return glm::determinant(glm::mat3(copy->world)) < 0; }

// What may differ within a run is sent per instance or matters only to shadows; the rest is set
// once per draw call.
bool DrawnAlike(const MeshCopy* a, const MeshCopy* b) {
  return a->mesh == b->mesh && a->texture == b->texture && a->textureMapping == b->textureMapping &&
         IsMirrored(a) == IsMirrored(b);
}

}  // namespace

// Scale is read from the lengths of the matrix columns. The shadow moves away from the light: with
// height 1, altitude 2 and toLight.x 0.5, center.x shifts by -0.5 * (0.5 + 1.2) = -0.85. Altitude
// also thins it: at 5, opacity is divided by 1.6.
GroundShadow::GroundShadow(const MeshCopy& copy, const engine::Geometry::PlacedShadow& placed, Vec3 toLight) {
  const engine::Mat4 at = copy.world * placed.at;
  const Vec2 scale(glm::length(at[0]), glm::length(at[2]));
  const float height = placed.shadow.height * glm::length(at[1]);
  const float altitude = std::max(at[3].y - copy.shadowGround, 0.f);
  const Vec2 aside = Vec2(-toLight.x, -toLight.z) * (height * 0.5f + altitude * 0.6f);
  const Vec2 along(at[0].x, at[0].z);
  center = {at[3].x + aside.x, copy.shadowGround, at[3].z + aside.y};
  opacity = placed.shadow.opacity * copy.tint.a / (1 + altitude * 0.12f);
  axis = glm::length(along) > 1e-5f ? glm::normalize(along) : Vec2(1, 0);
  halfSize = placed.shadow.size * scale / 2.f;
  cornerRadius = std::min({placed.shadow.cornerRadius * scale.x, halfSize.x, halfSize.y});
  // The constant keeps softness above zero for a flat caster on the ground, since the shader
  // divides by it.
  softness = 0.01f + 0.14f * scale.x + 0.08f * height + 0.04f * altitude;
}

// Boxes the turned quad, fade included. With axis (0.6, 0.8) and half (2, 1) it reaches 0.6 * 2 +
// 0.8 * 1 = 2 in x and 0.8 * 2 + 0.6 * 1 = 2.2 in z.
engine::Bounds GroundShadow::Reach() const {
  const Vec2 half = halfSize + softness;
  const Vec2 reach = glm::abs(axis) * half.x + glm::abs(Vec2(axis.y, axis.x)) * half.y;
  return {center - Vec3(reach.x, 0, reach.y), center + Vec3(reach.x, 0, reach.y)};
}

MeshPainter::MeshPainter(const ArtLibrary& art)
    : art_(art),
      plain_(kMeshVertex, kMeshFragment),
      textured_(kMeshVertex, kMeshFragment, "#define TEXTURED"),
      shadow_(kShadowVertex, kShadowFragment) {
  glBindVertexArray(shadowLayout_);
  glBindBuffer(GL_ARRAY_BUFFER, shadowBuffer_);
  // The sizes follow the member order of GroundShadow, so that struct, this list and the shader's
  // inputs must change together.
  gl::SetFloatAttributes(0, {4, 4, 2}, /*perInstance=*/true);
}

int MeshPainter::Draw(const SceneView& view, std::span<const MeshCopy*> copies) {
  const auto firstBlended = std::partition(copies.begin(), copies.end(), IsOpaque);
  const std::span opaque(copies.begin(), firstBlended), blended(firstBlended, copies.end());
  // Small things first, so that the depth test spares the ground beneath them.
  std::ranges::sort(opaque, {}, [](const MeshCopy* copy) {
    const Vec3 size = copy->mesh->Shape().bounds.Size();
    // Copies of one mesh tie on footprint, so the mesh pointer puts them side by side for
    // DrawRuns.
    return std::tuple(size.x * size.z, copy->mesh.get(), copy);
  });
  std::ranges::sort(blended, {}, [&view](const MeshCopy* copy) {
    // A smaller product is farther from the viewer, so blended copies are drawn back to front,
    // judged by their origins.
    return std::pair(glm::dot(Vec3(copy->world[3]), view.toViewer), copy);
  });

  drawCalls_ = 0;
  glDisable(GL_BLEND);
  DrawRuns(view, opaque);
  glEnable(GL_BLEND);
  // Shadows darken the solids already drawn and lie under the blended meshes, though copies of
  // both kinds cast them.
  DrawShadows(view, copies);
  DrawRuns(view, blended);
  return drawCalls_;
}

void MeshPainter::DrawRuns(const SceneView& view, std::span<const MeshCopy*> copies) {
  glEnable(GL_CULL_FACE);
  for (auto from = copies.begin(); from != copies.end();) {
    const auto to = std::find_if(from + 1, copies.end(), [from](auto* copy) { return !DrawnAlike(*from, copy); });
    DrawRun(view, {from, to});
    from = to;
  }
  glDisable(GL_CULL_FACE);
}

void MeshPainter::DrawRun(const SceneView& view, std::span<const MeshCopy*> run) {
  const MeshCopy& first = *run.front();
  const engine::Geometry& shape = first.mesh->Shape();
  if (shape.indices.empty()) return;
  const bool isTextured = first.texture != engine::kWhiteSprite;
  const gl::Program& program = isTextured ? textured_ : plain_;
  program.Use();
  glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(program.Uniform("toLight"), 1, glm::value_ptr(view.toLight));
  glUniform3fv(program.Uniform("toViewer"), 1, glm::value_ptr(view.toViewer));
  glUniform3fv(program.Uniform("halfway"), 1, glm::value_ptr(glm::normalize(view.toLight + view.toViewer)));
  if (isTextured) {
    const Vec3 size = glm::max(shape.bounds.Size(), 1e-4f);
    // The corner at min.x and max.z gets the bare offset, and v grows as z falls. For x from 2 to
    // 4 with tiling 1 and offset 0, scale is 0.5 and shift -1, so u runs from 0 to 1.
    const Vec2 scale = Vec2(first.textureMapping) / Vec2(size.x, -size.z);
    const Vec2 shift =
        Vec2(first.textureMapping[2], first.textureMapping[3]) - Vec2(shape.bounds.min.x, shape.bounds.max.z) * scale;
    glUniform4f(program.Uniform("mapping"), scale.x, scale.y, shift.x, shift.y);
    BindTexture(first.texture);
  }

  instances_.clear();
  for (const MeshCopy* copy : run) instances_.push_back({glm::mat3x4(glm::transpose(copy->world)), copy->tint});
  BindMesh(first.mesh);
  gl::Upload(GL_ARRAY_BUFFER, instanceBuffer_, instances_, GL_STREAM_DRAW);
  // Mirroring reverses the winding, so without this the culling would drop the wrong side.
  glFrontFace(IsMirrored(&first) ? GL_CCW : GL_CW);
  glDrawElementsInstanced(GL_TRIANGLES, GLsizei(shape.indices.size()), GL_UNSIGNED_INT, nullptr, GLsizei(run.size()));
  ++drawCalls_;
}

void MeshPainter::DrawShadows(const SceneView& view, std::span<const MeshCopy*> copies) {
  shadows_.clear();
  for (const MeshCopy* copy : copies) {
    if (!copy->castsShadow) continue;
    for (const auto& placed : copy->mesh->Shape().shadows) shadows_.emplace_back(*copy, placed, view.toLight);
  }
  if (shadows_.empty()) return;
  shadow_.Use();
  glUniformMatrix4fv(shadow_.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glBindVertexArray(shadowLayout_);
  gl::Upload(GL_ARRAY_BUFFER, shadowBuffer_, shadows_, GL_STREAM_DRAW);
  glDepthMask(GL_FALSE);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(shadows_.size()));
  // Clearing depth obeys this mask too, so ScenePass::Clear depends on its being on again.
  glDepthMask(GL_TRUE);
  ++drawCalls_;
}

// Keys compare by owner, so a new mesh at a dead one's address is not mistaken for it. Dead
// entries go only when another mesh is uploaded. Geometry is sent once, so a later change to it
// would not reach the GPU.
void MeshPainter::BindMesh(const engine::MeshPtr& mesh) {
  if (const auto found = meshes_.find(mesh); found != meshes_.end()) return glBindVertexArray(found->second.layout);
  std::erase_if(meshes_, [](const auto& entry) { return entry.first.expired(); });
  const UploadedMesh& uploaded = meshes_[mesh];
  // The index buffer binding belongs to the vertex array, so the layout must be bound before the
  // indices are uploaded.
  glBindVertexArray(uploaded.layout);
  gl::Upload(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices, mesh->Shape().indices, GL_STATIC_DRAW);
  gl::Upload(GL_ARRAY_BUFFER, uploaded.vertices, mesh->Shape().vertices, GL_STATIC_DRAW);
  gl::SetFloatAttributes(0, {3, 3, 4, 2});
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  gl::SetFloatAttributes(4, {4, 4, 4, 4}, /*perInstance=*/true);
}

void MeshPainter::BindTexture(engine::SpriteId sprite) {
  if (const auto found = textures_.find(sprite); found != textures_.end()) {
    return glBindTexture(GL_TEXTURE_2D, found->second);
  }
  const ArtLibrary::SpriteFile& file = art_.Sprites()[sprite];
  const Bitmap bitmap = RasteriseSvg(file.path, int(file.info.size.x));
  textures_.emplace(sprite, gl::MakeTexture(bitmap.size, bitmap.pixels.data(), GL_REPEAT));
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

}  // namespace platform
