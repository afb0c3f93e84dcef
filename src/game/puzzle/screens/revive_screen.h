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
    engine::Callback OnCloseAction;
    // Called once the revive is paid for.
    engine::Callback OnReviveAction;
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

  engine::Ref<engine::Label> reviveCoinPriceTxt;
  engine::Ref<engine::Label> warningMess;
  // The frame of that warning, which goes with it when there is no giving up.
  engine::Ref<engine::Object> warningNote;
  engine::Ref<engine::Object> LoseOutOfSpace;
  engine::Ref<engine::Object> LoseNoMoreSpace;
  engine::Ref<engine::Object> GroupButton;
  engine::Ref<engine::Object> ReviveFreeButton;
  engine::Ref<engine::Object> Tutorial;
  engine::Ref<engine::Object> CloseButton;
  engine::Ref<ButtonCoinInPopup> buttonCoinInPopup;

 private:
  void Refresh();
  // Runs the chosen ending, unless one has been chosen already.
  void Decide(const engine::Callback& ending);

  int reviveCoinPrice = 0;
  Data data;
  bool isEnoughCoin = false;
  ShopScreen::Data shopShowGroup{.GroupNeedShow = ShopItemGroup::Coin};
  // The first revive ever offered, worked out once for each show.
  bool isFirst_ = false;
  bool decided_ = false;
};

using ReviveScreenHandler = GUIHandler<ReviveScreen>;
