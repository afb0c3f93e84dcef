// Two watchers of the cats that are left: the chest bar that fills as the lines empty, and the analytics mark at 85 %.
#pragma once

#include "framework/prelude.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

class ChestProgressUI : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;
  void OnPassengerLineChange(int catsLeft);

  engine::Ref<engine::Slider> ChestSlider;
  engine::Ref<engine::Label> Percent;

 private:
  bool isInited = false;
  float max = 0;
  float current = 0;
};

class FireEventLevelPass85Percent : public engine::Component {
 public:
  static constexpr int kMark = 85;

  void Start() override;
  void OnDisable() override;
  void OnPassengerLineChange(int catsLeft);

  bool IsFired() const { return isFireEvent; }

 private:
  bool isInited = false;
  bool isFireEvent = false;
  int max = 0;
  int current = 0;
};

// The share of the level's cats that have left, in whole per cent; 0 while there were none to count.
int PercentGone(int total, int left);
