#include "game/city/city_scene.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/utils/camera_fit.h"
#include "game/art/models/town_layout.h"
#include "game/art/models/town_models.h"
#include "game/city/city_templates.h"

using namespace engine;

namespace {

constexpr float kCameraDistance = 80;
// The plots sit a little below the middle of the picture: the top site's sign clear of the widgets across the top of
// the home screen, and the near sites clear of its play button.
constexpr Vec3 kMapCenter{0, 0, 2.5f};
// Around the plots, on each side together.
constexpr float kCameraBuffer = 3;
constexpr float kOpeningZoom = 1.12f;

// The camera fits the town's plots and a margin across a phone's picture; a wider screen sees more of the streets
// around it. When the city opens, it settles onto them with a small bounce.
class CityBuildingCamera : public Component {
 public:
  void Start() override {
    const auto [center, size] = Fit();
    cityCamera->orthographicSize = size * kOpeningZoom;
    Tween(GetObject())
        .Value([this] { return cityCamera->orthographicSize; }, size, 0.25f,
               [this](float value) { cityCamera->orthographicSize = value; })
        .Ease(Ease::OutBack);
    const Vec3 at = GetObject().Position();
    Tween().Move({center.x, at.y, at.z}, 0.5f).Ease(Ease::InOutBack);
    pixels_ = cityCamera->PixelSize();
  }
  // A window that changes its size is fitted again at once.
  void LateUpdate() override {
    if (cityCamera->PixelSize() == pixels_) return;
    pixels_ = cityCamera->PixelSize();
    cityCamera->orthographicSize = Fit().size;
  }

  Ref<Camera> cityCamera;
  Ref<Object> mapTransform;
  // The plots, which the picture frames.
  Bounds mapBounds;
  float cameraBuffer = kCameraBuffer;

 private:
  Utils::OrthoFit Fit() const { return Utils::CalculateOrthoSize(*cityCamera, *mapTransform, mapBounds, cameraBuffer); }

  Vec2 pixels_{0};
};

void BuildCamera(World& world) {
  Object& map = world.Create("CityMap");
  map.SetPosition(kMapCenter);
  Object& rig = world.Create("CityCamera");
  rig.SetEulerAngles({town::kCameraPitch, 0, 0});
  rig.SetPosition(kMapCenter - rig.Forward() * kCameraDistance);
  auto& camera = rig.Add<Camera>();
  camera.orthographic = true;
  camera.clearColor = Rgb(0x7CC95A);
  auto& fit = rig.Add<CityBuildingCamera>();
  fit.cityCamera = camera;
  fit.mapTransform = map;
  const float halfWidth = (town::kViewWidth - kCameraBuffer) / 2;
  fit.mapBounds = {kMapCenter - Vec3(halfWidth, 0, 0), kMapCenter + Vec3(halfWidth, 0, 0)};
  camera.orthographicSize = town::kViewWidth / 2 / camera.Aspect();
}

}  // namespace

void BuildCityBuildingScene(World& world) {
  world.Create("Town").Add<MeshRenderer>(models::Town());
  BuildCityBuildings(world);
  BuildCamera(world);
}
