// A locked pickup slot, opened for coins, which this popup spends, or for an advert.
#pragma once

#include "framework/screens/gui_handler.h"
#include "game/shop/shop_screen.h"

namespace engine {
class Label;
}

class ButtonCoinInPopup;

class OfferMoreSlot_Popup : public GUIBase {
 public:
  struct Data {
    engine::Callback UnlockByAds;
    engine::Callback UnClockbyCoin;
  };

  bool Show(const GUIParameter& parameter) override;
  void Hide() override { GUIBase::Hide(); }

  void OnByCoinClicked();
  void OnByADsClicked();
  void OnCLoseClicked() { Hide(); }

  engine::Ref<engine::Label> reviveCoinPriceTxt;
  engine::Ref<ButtonCoinInPopup> buttonCoinInPopup;

 private:
  Data data;
  int moreSlotPrice = 0;
  bool isEnoughCoin = false;
  ShopScreen::Data shopShowGroup{.GroupNeedShow = ShopItemGroup::Coin};
  // The slot is being paid for: no second payment in this show.
  bool unlocked_ = false;
};

using OfferMoreSlot_PopupHandler = GUIHandler<OfferMoreSlot_Popup>;
