#include "game/city/city_scene.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/models/town_layout.h"
#include "game/art/models/town_models.h"
#include "game/city/city_templates.h"

namespace {

constexpr float kCameraDistance = 80;
// The plots sit a little above the middle of the picture, clear of the play button.
constexpr Vec3 kCameraFocus{0, 0, -1.5f};

// The town's width fills a phone's picture; a wider screen sees more of the streets around it. When the city opens,
// the camera settles onto the town with a small bounce.
class CityBuildingCamera : public Component {
 public:
  void Start() override {
    Tween().Value(kOpeningZoom, 1, 0.25f, [this](float value) { zoom = value; }).Ease(Ease::OutBack);
  }
  void LateUpdate() override {
    Camera& camera = *GetObject().Get<Camera>();
    camera.orthographicSize = zoom * town::kViewWidth / 2 / std::min(camera.Aspect(), kTallestPhone);
  }

 private:
  static constexpr float kTallestPhone = 9.f / 16;
  static constexpr float kOpeningZoom = 1.12f;
  float zoom = kOpeningZoom;
};

void BuildCamera(World& world) {
  Object& rig = world.Create("CityCamera");
  rig.SetEulerAngles({town::kCameraPitch, 0, 0});
  rig.SetPosition(kCameraFocus - rig.Forward() * kCameraDistance);
  auto& camera = rig.Add<Camera>();
  camera.orthographic = true;
  camera.clearColor = Rgb(0x7CC95A);
  rig.Add<CityBuildingCamera>().LateUpdate();
}

}  // namespace

void BuildCityBuildingScene(World& world) {
  world.Create("Town").Add<MeshRenderer>(models::Town());
  BuildCityBuildings(world);
  BuildCamera(world);
}
