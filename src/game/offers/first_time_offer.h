// The first-time offer: a one-time pack that ends adverts and adds coins, pushed once a run from home to players past
// its level who own neither it nor no-ads, and once ever at the start of a level.
#pragma once

#include <optional>

#include "framework/screens/gui_handler.h"
#include "framework/singleton.h"
#include "game/shop/iap_package_config.h"

namespace engine {
class Label;
}

class OfferIAPManager : public SingletonMono<OfferIAPManager> {
 public:
  void CheckShowFirstTimeOffer_Daily();
  void CheckShowFirstTimeOffer_OneTime();
  bool IsCanShowIconFirstTimeOffer() const;
  bool IsNoADSPurchased() const;
  bool IsReachLevelFirstTimeOffer() const;
  bool IsOfferPurchase(const std::string& productId) const;
  void ShowFirstOffer();
  void ShowFirstOfferAffterTime(float delay);

 private:
  bool isFirstTimeOfferShowed = false;
};

class FirstTimeOfferPopup : public GUIBase {
 public:
  struct Data {};

  bool Show(const GUIParameter& parameter) override;
  void Hide() override { GUIBase::Hide(); }
  void OnBackKeyAndroid() override { OnCloseClicked(); }

  void OnBuyClicked();
  void OnCloseClicked();
  void OnPurchasedSuccess(const std::string& productId);
  void OnPurchasedFail(const std::string& productId, const std::string& reason);

  std::optional<IAP_Package_Data_SO> PackData;
  engine::Ref<engine::Label> PackagePrice;
  engine::Ref<engine::Label> MessTxT;
  // The boosters of the pack, each in a cell that shows only when the pack holds some.
  engine::Ref<engine::Label> JetpackValue;
  engine::Ref<engine::Label> SortValue;
  engine::Ref<engine::Label> ShuffleValue;

 private:
  Data data;
};

using FirstTimeOfferPopupHandler = GUIHandler<FirstTimeOfferPopup>;

// The home screen's way to the offer, shown while the offer can be bought.
class ButtonFirstOffer : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void OnDestroy() override;
  void Refresh();
  void OnClicked();
};

void BuildFirstTimeOfferPopup(FirstTimeOfferPopup& screen);
