// The level is lost: try again, try again with one more pickup slot for an advert, or go home.
#pragma once

#include "framework/screens/gui_handler.h"
#include "game/puzzle/level/level_state.h"

namespace engine {
class Label;
}

class LoseScreen : public GUIBase {
 public:
  struct Data {
    // The number shown to the player.
    int LevelLose = 0;
    ::ReasonLose ReasonLose = ::ReasonLose::OutOfSpace;
  };

  bool Show(const GUIParameter& parameter) override;
  void Hide() override { GUIBase::Hide(); }

  void OnCloseClicked();
  void OnTryAgainClicked();
  void OnTryAgainByAdsClicked();

  engine::Ref<engine::Label> LevelLose;
  // A word on how far the player got.
  engine::Ref<engine::Label> Hint;
  engine::Ref<engine::Object> RetryByAdsTrans;

 private:
  // True for the first choice of a show; the screen leaves by one way only.
  bool Choose();

  Data data;
  bool chosen_ = false;
};

using LoseScreenHandler = GUIHandler<LoseScreen>;
