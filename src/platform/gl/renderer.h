// Draws the running world: its scene, the particles in it, and the interface over both.
#pragma once

#include "platform/gl/interface_pass.h"
#include "platform/gl/scene_pass.h"

namespace platform {

class Renderer {
 public:
  // Needs a current context for all its life.
  Renderer(std::shared_ptr<ArtLibrary> art, Pace pace);

  // Into the part of a framebuffer that has this lower left corner and size. Answers the number of draw calls.
  int Draw(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size);

 private:
  void Resize(glm::ivec2 size);
  int UpdateScene();

  std::shared_ptr<ArtLibrary> art_;
  Pace pace_;
  ScenePass scene_;
  InterfacePass interface_;
  engine::DrawList list_;
  glm::ivec2 size_{0};
  int samples_ = 4;
  // Rises with each slow frame and falls with each quick one.
  int strain_ = 0;
  bool software_ = gl::IsSoftware();
};

}  // namespace platform
