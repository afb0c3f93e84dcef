/*
 * Turns a draw list into one vertex buffer and a run of batches. Add looks up each quad's picture
 * in the atlas, appends six vertices and either extends the last batch or opens a new one. Draw
 * uploads everything at once and then issues the batches in list order, so later quads cover
 * earlier ones. Colours are premultiplied throughout, and the blend function is used as the
 * context has it.
 */
#include "platform/gl/interface_pass.h"

#include <algorithm>

namespace platform {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr std::string_view kVertex = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexEdge;
out vec2 uv;
flat out vec4 color;
flat out vec2 edge;
void main() {
  gl_Position = vec4(positionAndUv.xy, 0.0, 1.0);
  uv = positionAndUv.zw;
  color = vertexColor;
  edge = vertexEdge;
})";

// A positive edge.x marks a glyph, whose texel is a distance and not a colour. GlyphEdge keeps its
// factor above zero, so glyphs never take the sprite branch.
constexpr std::string_view kFragment = R"(
uniform sampler2D atlas;
in vec2 uv;
flat in vec4 color;
flat in vec2 edge;
out vec4 pixel;
void main() {
  vec4 texel = texture(atlas, uv);
  pixel = color * (edge.x > 0.0 ? vec4(clamp(texel.a * edge.x + edge.y, 0.0, 1.0)) : texel);
})";

// Coverage rises from nothing to all over one pixel of the screen, centred on the fattened edge.
Vec2 GlyphEdge(float grow, float pixelsPerTexel) {
  // Values from 0 to 1 span the reach on both sides of the edge, 36 texels.
  constexpr float kTexelsPerValue = 2 * Typeface::kReach;
  // At 0.5 pixels per texel the slope is 18, so coverage climbs from 0 to 1 within 1/18 of the
  // value range: 2 texels, or one pixel.
  const float slope = kTexelsPerValue * std::max(pixelsPerTexel, 0.01f);
  // Growing by 0.05 em lowers the threshold from 0.5 to about 0.367. The lower bound keeps the
  // offset from rising above zero, so a field value of 0 stays uncovered.
  const float threshold = std::max(0.5f - grow * Typeface::kTexelsPerEm / kTexelsPerValue, 0.5f / slope);
  return {slope, 0.5f - threshold * slope};
}

}  // namespace

InterfacePass::InterfacePass(const ArtLibrary& art, Pace pace) : atlas_(art, pace), program_(kVertex, kFragment) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // Must match the order of Vertex: position and uv share the first attribute, then come color and
  // edge.
  gl::SetFloatAttributes(0, {4, 4, 2});
}

int InterfacePass::Draw(const engine::DrawList& list, glm::ivec2 origin, glm::ivec2 size) {
  // Has to come before the first Find, since it may drop the pages and regions of earlier frames.
  atlas_.BeginFrame();
  vertices_.clear();
  batches_.clear();
  for (const engine::Quad& quad : list.quads) Add(quad, size);

  program_.Use();
  glBindVertexArray(layout_);
  gl::Upload(GL_ARRAY_BUFFER, buffer_, vertices_, GL_STREAM_DRAW);
  glViewport(origin.x, origin.y, size.x, size.y);
  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  for (const Batch& batch : batches_) {
    const Rect clip = batch.clip.value_or(Rect{Vec2(0), size});
    const glm::ivec2 min = glm::round(glm::clamp(clip.min, Vec2(0), Vec2(size)));
    // Held to at least min, because glScissor rejects a negative size; a clip that lies outside
    // gives an empty box.
    const glm::ivec2 max = glm::round(glm::clamp(clip.max, Vec2(min), Vec2(size)));
    // Clips count from the top, OpenGL from the bottom: in a height of 600, a clip from 100 to 250
    // starts at 350 and is 150 high.
    glScissor(origin.x + min.x, origin.y + size.y - max.y, max.x - min.x, max.y - min.y);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
  }
  glDisable(GL_SCISSOR_TEST);
  return int(batches_.size());
}

void InterfacePass::Add(const engine::Quad& quad, Vec2 size) {
  // Invisible quads are dropped before the lookup, so they cost no rasterising.
  const Atlas::Region* region = quad.color.a > 0 ? atlas_.Find(quad) : nullptr;
  if (!region) return;
  const auto fitsIn = [&quad](const Rect& rect) {
    return std::ranges::all_of(quad.corners, [&rect](Vec2 corner) { return rect.Contains(corner); });
  };
  const std::optional<Rect> clip = fitsIn(quad.clip) ? std::nullopt : std::optional(quad.clip);
  const auto canJoin = [&](const Batch& batch) {
    // An unclipped quad may join a clipped batch whose clip it fits in. Two missing clips already
    // compare equal, so batch.clip is set whenever it is dereferenced.
    return batch.texture == region->texture && (batch.clip == clip || (!clip && fitsIn(*batch.clip)));
  };
  // Only the last batch is considered, as joining an earlier one would change the drawing order.
  if (batches_.empty() || !canJoin(batches_.back()))
    batches_.push_back({region->texture, clip, GLint(vertices_.size())});

  const Vec2 from = glm::mix(region->uv.min, region->uv.max, quad.uv.min);
  const Vec2 to = glm::mix(region->uv.min, region->uv.max, quad.uv.max);
  const std::array<Vec2, 4> uvs{from, {to.x, from.y}, to, {from.x, to.y}};
  const engine::Color color(engine::Vec3(quad.color) * quad.color.a, quad.color.a);
  // Corners 0 and 3 span the height: 48 pixels over 96 texels give 0.5.
  const float pixelsPerTexel = glm::distance(quad.corners[0], quad.corners[3]) / ((to.y - from.y) * Atlas::kPageSize);
  const Vec2 edge = quad.glyph != 0 ? GlyphEdge(quad.grow, pixelsPerTexel) : Vec2(0);
  for (int corner : {0, 1, 2, 0, 2, 3}) {
    // Pixels become -1 to 1 with y turned up: the top left corner lands on (-1, 1).
    vertices_.push_back({(quad.corners[corner] / size - 0.5f) * Vec2(2, -2), uvs[corner], color, edge});
  }
  batches_.back().count += 6;
}

}  // namespace platform
