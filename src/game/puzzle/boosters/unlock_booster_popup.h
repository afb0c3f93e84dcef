// Presents a booster that has become available, with a CLAIM button.
#pragma once

#include "framework/screens/gui_handler.h"
#include "game/config/game_play_config.h"

namespace engine {
class Label;
}

// The references are filled by BuildUnlockBoosterPopup; the data arrives with each Show.
class UnlockBoosterPopup : public GUIBase {
 public:
  struct Data {
    ::BoosterData BoosterData;
    // Run on each CLAIM click without a check, so the caller has to supply one.
    engine::Callback ClaimCallBack;
  };

  bool Show(const GUIParameter& parameter) override;
  void OnClaimClicked();

  engine::Ref<engine::Label> ClaimTxt;
  // The panels share one place, and Show leaves at most one of them active.
  engine::Ref<engine::Object> ShufferConten;
  engine::Ref<engine::Object> SortConten;
  engine::Ref<engine::Object> JetPackConten;

 private:
  Data data;
};

using UnlockBoosterPopupHandler = GUIHandler<UnlockBoosterPopup>;
void BuildUnlockBoosterPopup(UnlockBoosterPopup& screen);
