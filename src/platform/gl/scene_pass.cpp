/*
 * Keeps a picture of the scene and repaints only the horizontal bands that changed. Gather copies
 * what the renderers show now, compares it with the copies of the last frame, and answers a mask
 * of the bands where they differ. Update then clears those bands, redraws the copies that touch
 * them, and resolves the result if the target is multisampled. Resize must come before the first
 * Update, since it makes the targets.
 */
#include "platform/gl/scene_pass.h"

#include <algorithm>
#include <bit>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace platform {
namespace {

using engine::Vec2;

SceneView PresentView(const engine::Camera* camera) {
  if (!camera) return {.clearColor = engine::Rgb(0x2A2058)};
  return {camera->ViewProjection(), -camera->GetObject().Forward(), glm::normalize(camera->lightDirection),
          camera->clearColor};
}

// Only the fraction of the offset is kept. The texture repeats, so 2.25 looks the same as 0.25,
// and a shift by whole tiles leaves the copy equal and costs no redraw.
MeshCopy CopyOf(const engine::MeshRenderer& renderer, engine::Art& art) {
  return {.mesh = renderer.mesh,
          .world = renderer.GetObject().WorldMatrix(),
          .tint = renderer.tint,
          .texture = renderer.texture.empty() ? engine::kWhiteSprite : art.Sprite(renderer.texture).id,
          .textureMapping = {renderer.textureTiling, glm::fract(renderer.textureOffset)},
          .shadowGround = renderer.shadowGround,
          .castsShadow = renderer.castsShadow};
}

}  // namespace

void ScenePass::Resize(glm::ivec2 size, int samples) {
  size_ = size;
  target_.emplace(size, samples, /*withDepth=*/true);
  resolved_.reset();
  if (samples > 0) resolved_.emplace(size, 0, /*withDepth=*/false);
  // New targets hold no picture; without a view to compare, the next Gather marks every band as
  // changed.
  view_.reset();
}

int ScenePass::Update() {
  const Bands changed = Gather();
  if (changed == 0) return 0;
  toDraw_.clear();
  for (const Shown& shown : shown_) {
    // Unchanged copies are drawn too where they touch a changed band, because clearing it wipes
    // them out.
    if (shown.bands & changed) toDraw_.push_back(&shown.copy);
  }

  glBindFramebuffer(GL_FRAMEBUFFER, *target_);
  glViewport(0, 0, size_.x, size_.y);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  Clear(changed);
  const int drawCalls = painter_.Draw(*view_, toDraw_);
  if (resolved_) {
    // The read side is still target_, and the scissor left by Clear limits the resolve to the span
    // of changed bands.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, *resolved_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  return drawCalls;
}

ScenePass::Bands ScenePass::Gather() {
  const engine::Camera* camera = engine::Camera::Main();
  const SceneView view = PresentView(camera);
  const bool viewChanged = std::exchange(view_, view) != view;
  Bands changed = viewChanged ? ~Bands(0) : 0;
  std::swap(shown_, before_);
  shown_.clear();
  for (const engine::MeshRenderer* renderer : engine::MeshRenderer::All()) {
    if (camera && renderer->mesh && renderer->tint.a > 0) shown_.push_back({CopyOf(*renderer, art_)});
  }

  // Renderers keep their order, so each is looked for only beyond the last one that was found unchanged.
  auto next = viewChanged ? before_.end() : before_.begin();
  const auto skipTo = [&](auto end) {
    for (; next != end; ++next) changed |= next->bands;
  };
  for (Shown& shown : shown_) {
    // With A B C before and A X C now, X is not found and marks its own bands; finding C then
    // skips B, which marks the bands B has left. A copy that is found reuses its old bands, as the
    // view is the same.
    const auto same = std::ranges::find(next, before_.end(), shown.copy, &Shown::copy);
    if (same == before_.end()) {
      shown.bands = BandsOf(shown.copy);
      changed |= shown.bands;
    } else {
      skipTo(same);
      shown.bands = next++->bands;
    }
  }
  skipTo(before_.end());
  return changed;
}

ScenePass::Bands ScenePass::BandsOf(const MeshCopy& copy) const {
  constexpr float kRoomForOutlines = 0.3f;
  // A copy flattened to no volume gets no bands, so Update never draws it or its shadows.
  if (glm::determinant(glm::mat3(copy.world)) == 0) return 0;
  const engine::Geometry& shape = copy.mesh->Shape();
  engine::Bounds bounds = shape.bounds;
  bounds.Expand(kRoomForOutlines);
  Bands bands = BandsOf(bounds, view_->viewProjection * copy.world);
  if (!copy.castsShadow) return bands;
  for (const auto& placed : shape.shadows) {
    bands |= BandsOf(GroundShadow(copy, placed, view_->toLight).Reach(), view_->viewProjection);
  }
  return bands;
}

ScenePass::Bands ScenePass::BandsOf(const engine::Bounds& local, const engine::Mat4& toClip) const {
  Vec2 low(1e9f), high(-1e9f);
  for (int corner = 0; corner < 8; ++corner) {
    const glm::bvec3 far(corner & 1, corner & 2, corner & 4);
    const engine::Vec4 clip = toClip * engine::Vec4(glm::mix(local.min, local.max, far), 1);
    // A corner level with the camera or behind it has no usable projection, so the whole picture
    // is assumed.
    if (!(clip.w > 0)) return ~Bands(0);
    low = glm::min(low, Vec2(clip) / clip.w);
    high = glm::max(high, Vec2(clip) / clip.w);
  }
  if (high.x < -1 || high.y < -1 || low.x > 1 || low.y > 1) return 0;
  const auto bandAt = [](float y) { return int(std::clamp((y + 1) / 2 * kBandCount, 0.f, kBandCount - 1.f)); };
  const float pixel = 2.f / float(size_.y);
  // For bands 3 to 5 the left mask keeps bits 3 and up, the right one bits 0 to 5, and both
  // together bits 3, 4 and 5. The clamp in bandAt keeps the shifts within 0 to 63.
  return (~Bands(0) << bandAt(low.y - pixel)) & (~Bands(0) >> (kBandCount - 1 - bandAt(high.y + pixel)));
}

void ScenePass::Scissor(int fromBand, int toBand) const {
  // Both edges are rounded by the same formula, so neighbouring bands meet without gap or overlap.
  // At height 100, band 1 covers rows 1 and 2.
  const int bottom = fromBand * size_.y / kBandCount;
  glScissor(0, bottom, size_.x, toBand * size_.y / kBandCount - bottom);
}

// Leaves the scissor round all the bands. Those between them are made nearer than anything, which keeps them as they
// are.
void ScenePass::Clear(Bands bands) const {
  // The mask must not be zero, which Update sees to. For bits 2, 3 and 6 the loop clears bands 2
  // to 3, shields 4 to 5 and clears 6.
  const int first = std::countr_zero(bands), end = kBandCount - std::countl_zero(bands);
  glClearColor(view_->clearColor.r, view_->clearColor.g, view_->clearColor.b, 1);
  for (int from = first; from < end;) {
    const bool wanted = bands >> from & 1;
    const int to = from + std::countr_one((wanted ? bands : ~bands) >> from);
    Scissor(from, to);
    glClearDepthf(wanted ? 1 : 0);
    glClear(GL_DEPTH_BUFFER_BIT | (wanted ? GL_COLOR_BUFFER_BIT : 0));
    from = to;
  }
  Scissor(first, end);
}

}  // namespace platform
