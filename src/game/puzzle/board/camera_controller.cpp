#include "game/puzzle/board/camera_controller.h"

#include "framework/utils/camera_fit.h"
#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/designer/ui_cheat_gp.h"
#include "game/designer/ui_config.h"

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
    const Vec3 rig = GetObject().Position();
    auto sequence = Tween().Sequence();
    sequence.Append(Tween(camera.GetObject())
                        .Value([&camera] { return camera.orthographicSize; }, size, 0.25f,
                               [&camera](float value) { camera.orthographicSize = value; })
                        .Ease(Ease::OutBack));
    sequence.Join(Tween().Move({center.x, default_y, rig.z}, 0.5f).Ease(Ease::InOutBack));
  } else {
    GPCamera = PespectiveCamera;
    if (GPCamera) FitPerspective();
  }
}

float CameraController::FitOrthographic(Object& map, Bounds mapBounds) {
  mapTransform = &map;
  const auto fit = Utils::CalculateOrthoSize(*GPCamera, map, mapBounds, cameraBuffer);
  center = fit.center;
  return fit.size;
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
