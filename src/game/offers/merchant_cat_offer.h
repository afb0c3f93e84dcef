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
class MerchantCatContent : public engine::Component {
 public:
  bool TryInit(bool firstShow);
  void OnBytClicked();
  void OnPurchasedSuccess(const std::string& productId);
  void OnPurchasedFail(const std::string& productId, const std::string& reason);
  void OnCloseClicked();
  void UpdateTime(std::chrono::seconds timeLeft);
  void UpdateTimeUI(const std::string& text);

  engine::Ref<engine::Label> Price;
  engine::Ref<engine::Label> TimeLeftTxt;
  engine::Ref<engine::Label> CoinValue;
  MerchantCatOfferClose merchantCatOfferClose;
  std::optional<IAP_Package_Data_SO> iAP_Package_Data_SO;

 private:
  engine::Routine ICountDown(std::chrono::seconds timeLeft);
  bool closed = false;
};

class MerchantCatOffer_Popup : public GUIBase {
 public:
  struct Data {
    engine::Callback CloseAction;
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

  engine::Ref<engine::Object> CommeBackLater;
  engine::Ref<engine::Object> InitRoot;
  MerchantCatOfferClose merchantCatOfferClose;
  std::vector<engine::Template> listContent;

 private:
  Data data;
  engine::Ref<MerchantCatContent> content;
};

using MerchantCatOffer_PopupHandler = GUIHandler<MerchantCatOffer_Popup>;

// A home-screen icon for one pack of the series, while that pack runs.
class MerchantCatPackageIcon : public engine::Component {
 public:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Init();
  void OnIconClicked();
  void UpdateTime(std::chrono::seconds timeLeft);
  void UpdateTimeUI(const std::string& text);

  int ContentShow = 1;
  engine::Ref<engine::Label> TimeLeftTxt;
  engine::Ref<engine::Object> ButtonTrans;
  std::optional<IAP_Package_Data_SO> iAP_Package_Data_SO;
  MerchantCatOfferClose merchantCatOfferClose;

 private:
  engine::Routine ICountDown(std::chrono::seconds timeLeft);
  bool isInited = false;
  static constexpr engine::Wait waitForDelay = engine::Seconds(1);
};

void BuildMerchantCatOffer_Popup(MerchantCatOffer_Popup& screen);
// The icon of pack `contentShow` of the series, in a column of the home screen.
MerchantCatPackageIcon& BuildMerchantCatPackageIcon(engine::Object& column, int contentShow);
