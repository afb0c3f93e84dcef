// The cats grow restless when the player leaves the board alone: after 10 s without a tap one mews, then another every
// 10 to 14 s.
#pragma once

#include "framework/prelude.h"
#include "game/puzzle/level/level_state.h"

class RandomCatSound : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  bool IsRunning() const { return startRd; }

  float timeDoNothing = 10;

 private:
  void OnStateChange(LevelState state) { startRd = state != LevelState::EndGame; }

  bool startRd = false;
  float timerNothingTouch = 0;
  float timerPlaySound = 0;
  float intervalPlaySound = 0;
};
