// Fits an orthographic camera to a box of the scene.
#pragma once

#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "framework/utils/utils.h"

namespace GFramework::Utils {

struct OrthoFit {
  engine::Vec3 center{0};
  float size = 0;
};

// The box's width fills a tall screen; a screen wider than 9:16 shows as much height as that one would.
inline OrthoFit CalculateOrthoSize(const engine::Camera& camera, const engine::Object& boundCenter,
                                   engine::Bounds bounds, float cameraBuffer) {
  bounds.Encapsulate(boundCenter.Position());
  bounds.Expand(cameraBuffer);
  const auto [isWidthScale, ratio] = CheckIsWidthScale();
  return {bounds.Center(), bounds.Extents().x / camera.Aspect() / (isWidthScale ? ratio : 1)};
}

}  // namespace GFramework::Utils
