#include "game/puzzle/board/camera_controller.h"

#include <algorithm>

#include "engine/ports/device.h"
#include "framework/utils/camera_fit.h"
#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/designer/ui_cheat_gp.h"
#include "game/designer/ui_config.h"
#include "game/puzzle/board/board_layout.h"

using namespace engine;

namespace {

constexpr float kWidescreen = 1.7777778f;

// Below 1 when the screen is relatively wider than 16:9.
float HeightToWidthRatio(const Camera& camera) {
  const Vec2 size = camera.PixelSize();
  return size.x > 0 ? size.y / size.x / kWidescreen : 1.f;
}

}  // namespace

void CameraController::Awake() { World::Local<Holder>().instance = this; }

void CameraController::OnEnable() {
  const auto* config = GameConfigManager::Instance() ? GameConfigManager::Instance()->GamePlayConfig.get() : nullptr;
  currentCamMode = config ? config->GameplayCameraMode : CameraMode::OrthographicCamera;
  // In the developer's creative mode the cheat overlay's choice comes first.
  if (UIConfig::IsEnableCreativeMode()) currentCamMode = CameraMode(std::clamp(UICheatGP::CameraMode(), 0, 1));
}

void CameraController::FitCameraWithMap(Object& map, Bounds mapBounds) {
  const bool orthographic = currentCamMode == CameraMode::OrthographicCamera;
  if (OrthographicCamera) OrthographicCamera->GetObject().SetActive(orthographic);
  if (PespectiveCamera) PespectiveCamera->GetObject().SetActive(!orthographic);
  if (orthographic) {
    GPCamera = OrthographicCamera;
    if (!GPCamera) return;
    const float size = FitOrthographic(map, mapBounds);
    Camera& camera = *GPCamera;
    auto sequence = Tween().Sequence();
    sequence.Append(Tween(camera.GetObject())
                        .Value([&camera] { return camera.orthographicSize; }, size, 0.25f,
                               [&camera](float value) { camera.orthographicSize = value; })
                        .Ease(Ease::OutBack));
    sequence.Join(Tween().Move(RigLookingAt(center, size), 0.5f).Ease(Ease::InOutBack));
  } else {
    GPCamera = PespectiveCamera;
    if (GPCamera) FitPerspective();
  }
}

CameraController::Band CameraController::BandBetweenBars() const {
  const Vec2 pixels = GPCamera ? GPCamera->PixelSize() : Vec2(0);
  if (pixels.x <= 0 || pixels.y <= 0) return {};
  // The bars stand inside the safe area and grow with the play column's width: the top bar up to a column as wide as
  // 9:16, the booster tray with any column.
  const Rect safe = Ports().device->SafeArea();
  const float column = board::PlayColumnWidth(pixels);
  const float top = topBar * std::min(column, pixels.y / kWidescreen) + std::max(safe.min.y, 0.f);
  const float bottom = bottomBar * column + std::max(pixels.y - safe.max.y, 0.f);
  return {std::max(1 - (top + bottom) / pixels.y, 0.2f), (bottom - top) / pixels.y};
}

float CameraController::FitOrthographic(Object& map, Bounds mapBounds) {
  mapTransform = &map;
  Bounds frame = mapBounds;
  frame.Encapsulate(map.Position());
  frame.Expand(cameraBuffer);
  frame.Encapsulate(alwaysInView);
  center = {frame.Center().x, 0, frame.Center().z};
  if (GPCamera->PixelSize().y <= 0) return GPCamera->orthographicSize;
  const float slant = std::max(-GetObject().Forward().y, 0.1f);
  // A screen wider than 16:9 shows as much height as that one would, and more width.
  const float ratio = HeightToWidthRatio(*GPCamera);
  const float across = frame.Size().x / 2 / GPCamera->Aspect() / (ratio < 1 ? ratio : 1);
  const float deep = frame.Size().z * slant / 2 / BandBetweenBars().share;
  return std::max(across, deep);
}

Vec3 CameraController::RigLookingAt(Vec3 ground, float size) const {
  const Vec3 forward = GetObject().Forward();
  const float slant = std::max(-forward.y, 0.1f);
  // The middle of the frame shows in the middle of the band, which stands off the middle of the screen.
  const float raised = size * BandBetweenBars().raised;
  const Vec3 focus = ground - Vec3(0, 0, raised / slant);
  return focus - forward * ((default_y - focus.y) / slant);
}

void CameraController::FitPerspective() {
  Camera& camera = *GPCamera;
  const Vec2 size = camera.PixelSize();
  _preWidth = int(size.x);
  _preHeight = int(size.y);
  // A wide screen keeps its wider view on every fit, not only on the first at that size.
  const float ratio = HeightToWidthRatio(camera);
  camera.fieldOfView = ratio < 1 ? defautFOV / ratio : defautFOV;
}
