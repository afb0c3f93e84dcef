#include "platform/gl/renderer.h"

#include "engine/render/particles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"

namespace platform {

Renderer::Renderer(std::shared_ptr<ArtLibrary> art, Pace pace)
    : art_(std::move(art)), pace_(pace), scene_(*art_), interface_(*art_, pace) {
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // A processor pays for every sample, most of all in the first frames of a scene, which draw all of it: two smooth
  // the edges nearly as well as four, for much less.
  if (pace_ == Pace::RealTime && software_) samples_ = 2;
}

int Renderer::Draw(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size) {
  if (size != size_) Resize(size);
  const int sceneCalls = UpdateScene();
  list_.quads.clear();
  engine::ParticleEffect::DrawInScene(list_);
  engine::DrawInterface(list_);

  glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.Picture());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  const glm::ivec2 end = origin + size;
  glBlitFramebuffer(0, 0, size.x, size.y, origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  return sceneCalls + interface_.Draw(list_, origin, size);
}

void Renderer::Resize(glm::ivec2 size) {
  if (pace_ == Pace::RealTime && size_ == glm::ivec2(0)) {
    const engine::Vec2 scale = engine::Vec2(size) / engine::Canvas::kReferenceSize;
    interface_.GetAtlas().Prepare(std::min(scale.x, scale.y));
  }
  size_ = size;
  scene_.Resize(size, samples_);
}

// Smooth edges cost a GPU next to nothing. A processor keeps them only as long as it also keeps the frame rate.
int Renderer::UpdateScene() {
  constexpr auto kSlow = std::chrono::milliseconds(11);
  constexpr int kMostStrain = 45;
  if (pace_ == Pace::Exact || !software_ || samples_ == 0) return scene_.Update();
  if (strain_ >= kMostStrain) {
    samples_ = 0;
    Resize(size_);
  }
  const auto start = std::chrono::steady_clock::now();
  const int drawCalls = scene_.Update();
  glFinish();
  strain_ = std::max(0, strain_ + (std::chrono::steady_clock::now() - start > kSlow ? 1 : -1));
  return drawCalls;
}

}  // namespace platform
