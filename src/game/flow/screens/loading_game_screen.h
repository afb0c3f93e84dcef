// The logo and the progress bar that stand in front of start-up.
#pragma once

#include "framework/screens/gui_base.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

class LoadingGame_Screen : public GUIBase {
 public:
  struct Data {
    std::function<float()> GetProgress;
  };

  bool Show(const GUIParameter& parameter) override;
  void Update() override;

  void OnProgressChanged(float value);
  void AnimTitle(int count);

  Ref<Slider> progressSlider;
  // A template may leave out any of these.
  Ref<Label> VersionText;
  Ref<Label> LoadingText;
  Ref<Label> LoadingPercent;

 private:
  Data data;
  float currentTime = 0;
};
