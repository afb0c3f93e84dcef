// The merchant cat sells the next pack of a fixed series, each for a limited time from its first showing. A pack still
// running and not bought waits behind an icon on the home screen, which counts down and opens it again.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "framework/screens/gui_handler.h"
#include "game/puzzle/level/level_manager.h"
#include "game/shop/iap_package_config.h"

namespace engine {
class Label;
}

// One pack of the series, made for each showing.
class MerchantCatContent : public Component {
 public:
  bool TryInit(bool firstShow);
  void OnBytClicked();
  void OnPurchasedSuccess(const std::string& productId);
  void OnPurchasedFail(const std::string& productId, const std::string& reason);
  void OnCloseClicked();
  void UpdateTime(std::chrono::seconds timeLeft);
  void UpdateTimeUI(const std::string& text);

  Ref<Label> Price;
  Ref<Label> TimeLeftTxt;
  Ref<Label> CoinValue;
  MerchantCatOfferClose merchantCatOfferClose;
  std::optional<IAP_Package_Data_SO> iAP_Package_Data_SO;

 private:
  Routine ICountDown(std::chrono::seconds timeLeft);
  bool closed = false;
};

class MerchantCatOffer_Popup : public GUIBase {
 public:
  struct Data {
    Callback CloseAction;
    // From 1, that pack of the series; negative, the player's place in the series.
    int ContentIndex = -1;
  };

  void OnEnable() override;
  void OnDisable() override;
  bool Show(const GUIParameter& parameter) override;
  void Hide() override;
  void CloseOffer() { Hide(); }
  void OnCloseClicked();
  void OnBackKeyAndroid() override { OnCloseClicked(); }

  Ref<Object> CommeBackLater;
  Ref<Object> InitRoot;
  MerchantCatOfferClose merchantCatOfferClose;
  std::vector<Template> listContent;

 private:
  Data data;
  Ref<MerchantCatContent> content;
};

using MerchantCatOffer_PopupHandler = GUIHandler<MerchantCatOffer_Popup>;

// A home-screen icon for one pack of the series, while that pack runs.
class MerchantCatPackageIcon : public Component {
 public:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Init();
  void OnIconClicked();
  void UpdateTime(std::chrono::seconds timeLeft);
  void UpdateTimeUI(const std::string& text);

  int ContentShow = 1;
  Ref<Label> TimeLeftTxt;
  Ref<Object> ButtonTrans;
  std::optional<IAP_Package_Data_SO> iAP_Package_Data_SO;
  MerchantCatOfferClose merchantCatOfferClose;

 private:
  Routine ICountDown(std::chrono::seconds timeLeft);
  bool isInited = false;
  static constexpr Wait waitForDelay = Seconds(1);
};

void BuildMerchantCatOffer_Popup(MerchantCatOffer_Popup& screen);
// The icon of pack `contentShow` of the series, in a column of the home screen.
MerchantCatPackageIcon& BuildMerchantCatPackageIcon(Object& column, int contentShow);
