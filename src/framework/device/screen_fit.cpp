/*
 * Adapts canvases, objects and panels to the shape of the screen. The helpers compare width to
 * height against fixed limits or a reference size; the notch panel converts the unsafe pixels into
 * canvas units. Those that run every frame remember the sizes they last fitted and do nothing
 * until one changes.
 */
#include "framework/device/screen_fit.h"

#include <algorithm>

#include "engine/ports/device.h"

using namespace engine;

namespace {

constexpr float kWideLandscape = 1.5f;
constexpr float kWidePortrait = 0.6666667f;
constexpr float kNarrowMargin = 0.1f;

// Above 1 when the size is wider in shape than the reference.
float ShapeRatio(Vec2 size, Vec2 reference) { return (size.x / reference.x) / (size.y / reference.y); }

}  // namespace

void CanvasHelper::Update() {
  const Vec2 screen = Ports().device->ScreenSize();
  // Zero height is passed over because the aspect divides by it.
  if (screen == fitted_ || screen.y <= 0) return;
  fitted_ = screen;
  const float threshold = screen.x > screen.y ? kWideLandscape : kWidePortrait;
  // 1 follows the height, 0 the width. A portrait 1080 x 1920 has 0.56, below 0.67, and gets 0;
  // 1536 x 2048 has 0.75 and gets 1.
  if (auto* canvas = GetObject().Get<Canvas>()) canvas->SetMatch(screen.x / screen.y >= threshold ? 1 : 0);
}

void FitResolutionHelper::Awake() {
  const Vec2 screen = Ports().device->ScreenSize();
  const float aspect = screen.x / screen.y;
  // The margin lowers the portrait limit to about 0.567, so 9:16 still matches the width but 3:5
  // does not.
  isMatchWidth = screen.x > screen.y ? aspect < kWideLandscape : aspect + kNarrowMargin < kWidePortrait;
  // Against 1080 x 1920, a 1080 x 2400 screen gives 1 / 1.25 = 0.8.
  curRatio = isMatchWidth ? ShapeRatio(screen, screenSizeDefault) : 1;
  GetObject().SetLocalScale(curRatio);
}

void UIFitResolutionHelper::Awake() {
  // Taken before the first Update, which multiplies it. Scaling the current value instead would
  // compound at each resize.
  firstScale = GetObject().LocalScale();
  if (!rootCanvas) rootCanvas = GetObject().GetInParent<Canvas>();
  if (rootCanvas && !rootRect) rootRect = RectTransform::Of(rootCanvas->Root().GetObject());
  Update();
}

void UIFitResolutionHelper::Update() {
  if (!rootRect || rootRect->Size() == Vec2(curWidth, curHeight)) return;
  curWidth = rootRect->Size().x;
  curHeight = rootRect->Size().y;
  curRatio = ShapeRatio({curWidth, curHeight}, screenSizeDefault);
  // A 1440 x 1920 canvas enlarges by 1.33; a narrower one than the reference keeps the first
  // scale.
  GetObject().SetLocalScale(firstScale * std::max(1.f, curRatio));
}

namespace GFramework::Notch {

bool NotchScreenUtils::IsNotchScreen(NotchScreenOrientaton orientation) {
  const int axis = orientation == NotchScreenOrientaton::Portrait ? 1 : 0;
  return GetAreaSafe()[axis] < Ports().device->ScreenSize()[axis];
}

Vec2 NotchScreenUtils::GetAreaSafe() { return Ports().device->SafeArea().Size(); }

void DetectNotchScreen::Fit() {
  const Vec2 screen = Ports().device->ScreenSize();
  const Rect safe = Ports().device->SafeArea();
  Canvas* canvas = GetObject().GetInParent<Canvas>();
  // The canvas's own units, not the reference's: a canvas that keeps the width of a tall phone is taller than 1920
  // units, and the reference's would leave part of the notch over the panel.
  const float canvasHeight = canvas ? RectTransform::Of(canvas->Root().GetObject()).Size().y : 0;
  // The canvas height is compared too, since it can change while the screen stays the same, as
  // when the canvas matches another side.
  if (safe == fittedSafe_ && screen == fittedScreen_ && canvasHeight == fittedHeight_) return;
  fittedSafe_ = safe;
  fittedScreen_ = screen;
  fittedHeight_ = canvasHeight;
  // Reset first, so that a panel leaves no old gap once the notch is gone.
  bottomUnits = topUnits = 0;
  if (canvasHeight > 0 && screen.y > 0 && NotchScreenUtils::IsNotchScreen(GameOrientation)) {
    // A canvas of 2400 units on 1200 pixels has 2 units per pixel, so 50 unsafe pixels become 100
    // units.
    const float unitsPerPixel = canvasHeight / screen.y;
    bottomUnits = (screen.y - safe.max.y) * unitsPerPixel;
    topUnits = safe.min.y * unitsPerPixel;
  }
  RectTransform& panel = RectTransform::Of(GetObject());
  panel.SetOffsets({panel.OffsetMin().x, bottomUnits}, {panel.OffsetMax().x, -topUnits});
}

}  // namespace GFramework::Notch
