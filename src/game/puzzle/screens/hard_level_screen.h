// The banner at the start of a hard level. Its icon flies to the hard-level mark of the play HUD, then the level goes
// on.
#pragma once

#include "framework/screens/gui_handler.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
}  // namespace engine

class HardLevelScreen : public GUIBase {
 public:
  struct Data {
    engine::Callback CompleteAction;
  };

  bool Show(const GUIParameter& parameter) override;
  void OnEndShowing() override {}

  engine::Ref<engine::Canvas> MyCanvas;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  // Where the icon starts, in its parent.
  engine::Vec3 origionPos{0};

 private:
  // In the banner's own space.
  engine::Vec3 TargetPosition() const;
  void OnFlightEnd();

  Data data;
};

using HardLevelScreenHandler = GUIHandler<HardLevelScreen>;
