// The offer to play on after a loss: for coins, for an advert, or for free on the levels that teach it. Closing it
// gives the level up.
#pragma once

#include "framework/screens/gui_handler.h"
#include "game/puzzle/level/level_state.h"
#include "game/shop/shop_screen.h"

namespace engine {
class Label;
}

class ButtonCoinInPopup;

class ReviveScreen : public GUIBase {
 public:
  struct Data {
    // The player gives up.
    Callback OnCloseAction;
    // Called once the revive is paid for.
    Callback OnReviveAction;
    ::ReasonLose ReasonLose = ::ReasonLose::OutOfSpace;
  };

  void OnEnable() override;
  void OnDisable() override;
  bool Show(const GUIParameter& parameter) override;
  void Hide() override { GUIBase::Hide(); }

  void OnReviveByCoinClicked();
  void OnReviveByAdsClicked();
  void OnReviveFreeClicked();
  void OnCloseClicked();

  Ref<Label> reviveCoinPriceTxt;
  Ref<Label> warningMess;
  // The frame of that warning, which goes with it when there is no giving up.
  Ref<Object> warningNote;
  Ref<Object> LoseOutOfSpace;
  Ref<Object> LoseNoMoreSpace;
  Ref<Object> GroupButton;
  Ref<Object> ReviveFreeButton;
  Ref<Object> Tutorial;
  Ref<Object> CloseButton;
  Ref<ButtonCoinInPopup> buttonCoinInPopup;

 private:
  void Refresh();
  // Runs the chosen ending, unless one has been chosen already.
  void Decide(const Callback& ending);

  int reviveCoinPrice = 0;
  Data data;
  bool isEnoughCoin = false;
  ShopScreen::Data shopShowGroup{.GroupNeedShow = ShopItemGroup::Coin};
  // The first revive ever offered, worked out once for each show.
  bool isFirst_ = false;
  bool decided_ = false;
};

using ReviveScreenHandler = GUIHandler<ReviveScreen>;
