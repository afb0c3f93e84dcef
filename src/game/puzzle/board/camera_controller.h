// Chooses the gameplay camera and fits it to the board once the map builder has laid the board out: the orthographic
// camera frames the board, its lot and what stands around every lot, as close as it can and between the bars of the
// play screen.
#pragma once

#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "framework/prelude.h"
#include "game/constants/enums.h"

class CameraController : public engine::Component {
 public:
  static CameraController* Instance() { return engine::World::Local<Holder>().instance.Get(); }

  void Awake() override;
  void OnEnable() override;

  void FitCameraWithMap(engine::Object& mapTransform, engine::Bounds bounds);
  engine::Camera* GetGPCamera() const { return GPCamera.Get(); }
  CameraMode CurrentCamMode() const { return currentCamMode; }

  // Set in the scene. The rig is this component's object; the cameras hang beneath it.
  engine::Ref<engine::Camera> OrthographicCamera;
  engine::Ref<engine::Camera> PespectiveCamera;
  float defautFOV = 30;
  // Added around the board's box: the whole of it, each side taking half.
  float cameraBuffer = 1;
  float default_y = 66;
  // A world box that every fit shows, whatever the board.
  engine::Bounds alwaysInView = engine::Bounds::At(engine::Vec3(0));
  // The bars of the play screen over its top and bottom, in screen widths; the board is framed between them.
  float topBar = 0;
  float bottomBar = 0;

  engine::Ref<engine::Camera> GPCamera;

 private:
  struct Holder {
    engine::Ref<CameraController> instance;
  };

  // The band of the screen between the bars: its share of the screen's height, and how far its middle stands above
  // the screen's middle, as a share of the height too.
  struct Band {
    float share = 1;
    float raised = 0;
  };
  Band BandBetweenBars() const;
  // The size that the orthographic camera tweens to; sets `center`, the ground point that the rig then looks at.
  float FitOrthographic(engine::Object& mapTransform, engine::Bounds bounds);
  // Where the rig stands, at its height, for the orthographic camera of that size to frame the ground point.
  engine::Vec3 RigLookingAt(engine::Vec3 ground, float size) const;
  void FitPerspective();

  CameraMode currentCamMode = CameraMode::OrthographicCamera;
  engine::Ref<engine::Object> mapTransform;
  engine::Vec3 center{0};
  int _preWidth = 0;
  int _preHeight = 0;
};
