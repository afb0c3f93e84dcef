// Presents a booster that has become available, with a CLAIM button.
#pragma once

#include "framework/screens/gui_handler.h"
#include "game/config/game_play_config.h"

namespace engine {
class Label;
}

class UnlockBoosterPopup : public GUIBase {
 public:
  struct Data {
    ::BoosterData BoosterData;
    Callback ClaimCallBack;
  };

  bool Show(const GUIParameter& parameter) override;
  void OnClaimClicked();

  Ref<Label> ClaimTxt;
  Ref<Object> ShufferConten;
  Ref<Object> SortConten;
  Ref<Object> JetPackConten;

 private:
  Data data;
};

using UnlockBoosterPopupHandler = GUIHandler<UnlockBoosterPopup>;
void BuildUnlockBoosterPopup(UnlockBoosterPopup& screen);
