// Shown while the player chooses the car for the jetpack: a hint, and a way to change their mind.
#pragma once

#include "framework/screens/gui_handler.h"

class GuideLineJetPackBooster : public GUIBase {
 public:
  struct Data {
    engine::Callback CancelCallBack;
  };

  bool Show(const GUIParameter& parameter) override;
  void OnBackKeyAndroid() override { OnCloseClicked(); }
  void OnCloseClicked();

 private:
  Data data;
  bool hasData = false;
};

using GuideLineJetPackBoosterHandler = GUIHandler<GuideLineJetPackBooster>;

void BuildGuideLineJetPackBooster(GuideLineJetPackBooster& screen);
