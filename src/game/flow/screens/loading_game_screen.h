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

  engine::Ref<engine::Slider> progressSlider;
  // A template may leave out any of these.
  engine::Ref<engine::Label> VersionText;
  engine::Ref<engine::Label> LoadingText;
  engine::Ref<engine::Label> LoadingPercent;

 private:
  Data data;
  float currentTime = 0;
};
