#include "framework/device/screen_fit.h"

#include <algorithm>

#include "engine/ports/device.h"

namespace {

constexpr float kWideLandscape = 1.5f;
constexpr float kWidePortrait = 0.6666667f;
constexpr float kNarrowMargin = 0.1f;

// Above 1 when the size is wider in shape than the reference.
float ShapeRatio(Vec2 size, Vec2 reference) { return (size.x / reference.x) / (size.y / reference.y); }

}  // namespace

void CanvasHelper::Awake() {
  const Vec2 screen = Ports().device->ScreenSize();
  const float threshold = screen.x > screen.y ? kWideLandscape : kWidePortrait;
  if (auto* canvas = GetObject().Get<Canvas>()) canvas->SetMatch(screen.x / screen.y >= threshold ? 1 : 0);
}

void FitResolutionHelper::Awake() {
  const Vec2 screen = Ports().device->ScreenSize();
  const float aspect = screen.x / screen.y;
  isMatchWidth = screen.x > screen.y ? aspect < kWideLandscape : aspect + kNarrowMargin < kWidePortrait;
  curRatio = isMatchWidth ? ShapeRatio(screen, screenSizeDefault) : 1;
  GetObject().SetLocalScale(curRatio);
}

void UIFitResolutionHelper::Awake() {
  firstScale = GetObject().LocalScale();
  if (!rootCanvas) rootCanvas = GetObject().GetInParent<Canvas>();
  if (rootCanvas) rootRect = RectTransform::Of(rootCanvas->Root().GetObject());
  Update();
}

void UIFitResolutionHelper::Update() {
  if (!rootRect || rootRect->Size() == Vec2(curWidth, curHeight)) return;
  curWidth = rootRect->Size().x;
  curHeight = rootRect->Size().y;
  curRatio = ShapeRatio({curWidth, curHeight}, screenSizeDefault);
  GetObject().SetLocalScale(firstScale * std::max(1.f, curRatio));
}

namespace GFramework::Notch {

bool NotchScreenUtils::IsNotchScreen(NotchScreenOrientaton orientation) {
  const int axis = orientation == NotchScreenOrientaton::Portrait ? 1 : 0;
  return GetAreaSafe()[axis] < Ports().device->ScreenSize()[axis];
}

Vec2 NotchScreenUtils::GetAreaSafe() { return Ports().device->SafeArea().Size(); }

void DetectNotchScreen::Start() {
  if (!NotchScreenUtils::IsNotchScreen(GameOrientation)) return;
  const float height = Ports().device->ScreenSize().y;
  const Rect safe = Ports().device->SafeArea();
  bottomUnits = (height - safe.max.y) / height * Canvas::kReferenceSize.y;
  topUnits = safe.min.y / height * Canvas::kReferenceSize.y;
  RectTransform& panel = RectTransform::Of(GetObject());
  panel.SetOffsets({panel.OffsetMin().x, bottomUnits}, {panel.OffsetMax().x, -topUnits});
}

}  // namespace GFramework::Notch
