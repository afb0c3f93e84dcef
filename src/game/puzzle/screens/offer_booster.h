// One use of a booster of which none is stored, for coins or for an advert. The opener charges and applies it.
#pragma once

#include "framework/screens/gui_handler.h"
#include "game/constants/enums.h"
#include "game/shop/shop_screen.h"

namespace engine {
class Label;
}

class ButtonCoinInPopup;

class OfferBooster : public GUIBase {
 public:
  struct Data {
    ItemID Booster = ItemID::JETPACK;
    int BoosTerPrice = 0;
    engine::Callback OnSuccessUseBoosterByAds;
    engine::Callback OnSuccessUseBoosterByCoin;
    engine::Callback OnCloseBooster;
  };

  void OnEnable() override;
  void OnDisable() override;
  bool Show(const GUIParameter& parameter) override;
  void Hide() override { GUIBase::Hide(); }

  void OnUseByCoinClicked();
  void OnUseByAdsClicked();
  void OnCloseClicked() { CloseOffer(); }
  void CloseOffer();

  engine::Ref<engine::Object> ShufferConten;
  engine::Ref<engine::Object> SortConten;
  engine::Ref<engine::Object> JetPackConten;
  engine::Ref<engine::Label> Tile;
  engine::Ref<engine::Label> BoosterPriceTxt;
  engine::Ref<ButtonCoinInPopup> buttonCoinInPopup;

 private:
  void Refresh();
  // True for the first answer of a show: the opener hears exactly one.
  bool Answer();

  ShopScreen::Data shopShowGroup{.GroupNeedShow = ShopItemGroup::Pack};
  bool isEnoughCoin = false;
  Data data;
  bool answered_ = false;
};

using OfferBoosterHandler = GUIHandler<OfferBooster>;
