// Components that fit an interface laid out for 1080 x 1920 to screens of other shapes, and to notches.
#pragma once

#include "engine/ui/canvas.h"
#include "framework/prelude.h"

// Makes its canvas scale with the width of a narrow screen and with the height of a wide one, and chooses again when
// a window changes its shape.
class CanvasHelper : public engine::Component {
 public:
  void Awake() override { Update(); }
  void Update() override;

 private:
  engine::Vec2 fitted_{0};
};

// Shrinks its object on narrow screens.
class FitResolutionHelper : public engine::Component {
 public:
  void Awake() override;
  float CurRatio() const { return curRatio; }

  engine::Vec2 screenSizeDefault = engine::Canvas::kReferenceSize;
  bool isMatchWidth = true;

 private:
  float curRatio = 1;
};

// Enlarges its element on canvases that are wider than the reference.
class UIFitResolutionHelper : public engine::Component {
 public:
  void Awake() override;
  void Update() override;
  float CurRatio() const { return curRatio; }

  // The nearest root canvas, unless set.
  engine::Ref<engine::Canvas> rootCanvas;
  // The rectangle that it measures: the root canvas's, unless set, as for an element that stands in a column of a
  // wider canvas.
  engine::Ref<engine::RectTransform> rootRect;
  engine::Vec2 screenSizeDefault = engine::Canvas::kReferenceSize;

 private:
  engine::Vec3 firstScale{1};
  float curWidth = 0;
  float curHeight = 0;
  float curRatio = 1;
};

namespace GFramework::Notch {

enum class NotchScreenOrientaton { Landscape, Portrait };

namespace NotchScreenUtils {
bool IsNotchScreen(NotchScreenOrientaton orientation);
// The size of the safe area, in pixels.
engine::Vec2 GetAreaSafe();
}  // namespace NotchScreenUtils

// Keeps a stretched panel between the top and bottom of the safe area, and follows a window that changes.
class DetectNotchScreen : public engine::Component {
 public:
  void Start() override { Fit(); }
  void Update() override { Fit(); }
  void Fit();

  NotchScreenOrientaton GameOrientation = NotchScreenOrientaton::Portrait;
  // In the units of the panel's canvas.
  float bottomUnits = 0;
  float topUnits = 0;

 private:
  engine::Rect fittedSafe_;
  engine::Vec2 fittedScreen_{0};
  float fittedHeight_ = 0;
};

}  // namespace GFramework::Notch
