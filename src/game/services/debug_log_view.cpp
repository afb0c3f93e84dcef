/*
 * Builds the on-screen log as a canvas that survives scene changes. The service is created in
 * every build, on an inactive object when it is not a debug build, so callers always get a usable
 * reference.
 */
#include "game/services/debug_log_view.h"

#include "engine/ui/canvas_group.h"
#include "framework/device/screen_fit.h"
#include "framework/services/debug_log_service.h"
#include "game/art/kit.h"

using namespace engine;

DebugLogService& BuildDebugLog(bool isDebugBuild) {
  Object& root = World::Current().Create("[DebugLog]");
  root.DontDestroyOnLoad();
  root.Add<Canvas>(990);
  root.Add<CanvasHelper>();
  // Touches pass through the strip to the buttons beneath it.
  root.Add<CanvasGroup>().blocksTouches = false;
  const ui::Node strip =
      ui::Image(ui::SafeArea(root), "kit/rounded", 1040, 700).At(anchor::kTop, 0, -380).Tint(theme::kNight).Alpha(0.6f);
  DebugLogService& service = root.Add<DebugLogService>();
  service.contentText = ui::Text(strip, "", 30).Size(1000, 660).Wrap().Align(anchor::kTopLeft);
  service.isDebugBuild = isDebugBuild;
  // Active in a debug build, so that its start switches it on; elsewhere it never shows.
  root.SetActive(isDebugBuild);
  return service;
}
