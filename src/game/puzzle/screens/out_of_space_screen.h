// The notice that the pickup slots are full. It gives way to the queued revive offer after two seconds, or at a tap.
#pragma once

#include "framework/screens/gui_handler.h"

class OutOfSpaceScreen : public GUIBase {
 public:
  struct Data {};

  bool Show(const GUIParameter& parameter) override;
  void OnEndShowing() override { startCooldown = true; }
  void Update() override;

  void OnCloseClicked();

 private:
  Data data;
  bool startCooldown = false;
  float timer = 0;
  const float timeClose = 2;
};

using OutOfSpaceScreenHandler = GUIHandler<OutOfSpaceScreen>;
