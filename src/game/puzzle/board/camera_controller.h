// Chooses the gameplay camera and fits it to the board once the map builder has laid the board out.
#pragma once

#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "framework/prelude.h"
#include "game/constants/enums.h"

class CameraController : public Component {
 public:
  static CameraController* Instance() { return World::Local<Holder>().instance.Get(); }

  void Awake() override;
  void OnEnable() override;

  void FitCameraWithMap(Object& mapTransform, Bounds bounds);
  Camera* GetGPCamera() const { return GPCamera.Get(); }
  CameraMode CurrentCamMode() const { return currentCamMode; }

  // Set in the scene. The rig is this component's object; the cameras hang beneath it.
  Ref<Camera> OrthographicCamera;
  Ref<Camera> PespectiveCamera;
  float defautFOV = 30;
  float cameraBuffer = 1;
  float default_y = 66;

  Ref<Camera> GPCamera;

 private:
  struct Holder {
    Ref<CameraController> instance;
  };

  // The size that the orthographic camera tweens to.
  float FitOrthographic(Object& mapTransform, Bounds bounds);
  void FitPerspective();

  CameraMode currentCamMode = CameraMode::OrthographicCamera;
  Ref<Object> mapTransform;
  Vec3 center{0};
  int _preWidth = 0;
  int _preHeight = 0;
};
