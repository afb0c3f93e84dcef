/*
 * Lets a view ask its handler to show or hide it, and records in selfHide whether the view closed
 * itself.
 */
#include "framework/screens/gui_base.h"

#include "engine/ports/device.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "framework/screens/gui_handler.h"

using namespace engine;

namespace GFramework::GUI {

bool GUIBase::Show(const GUIParameter& parameter) {
  if (!handler) return false;
  // A view that closed itself while it was being set up stays closed.
  if (handler->Status() == GUIStatus::Hiding && selfHide) return true;
  selfHide = false;
  return handler->Show(parameter);
}

void GUIBase::Hide() {
  if (!handler) return;
  // Set before the call, because the hide can finish inside it and reads this flag to decide
  // whether to call the view's Hide.
  selfHide = true;
  handler->Hide();
}

void GUIBase::AddActionToAllButton(const Callback& action) {
  GetObject().ForEachInChildren<Button>([&action](Button& button) { button.onClick.Add(action); });
}

void GUIBase::CheckScale() {
  constexpr float kReferenceAspect = 0.5625f;
  const Vec2 screen = Ports().device->ScreenSize();
  Canvas* canvas = GetObject().GetInParent<Canvas>();
  // A 1536 x 2048 screen gives 0.75 and matches the height; 1080 x 2400 gives 0.45 and matches the
  // width.
  if (isCheckScale && canvas) canvas->SetMatch(screen.x / screen.y > kReferenceAspect ? 1 : 0);
}

}  // namespace GFramework::GUI
