// The shop: coin packs, bundles and no adverts in one scrolling list. Entries hide themselves once their pack can no
// longer be bought, and a section with no entry left hides with them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/screens/gui_handler.h"
#include "game/shop/group_item_loacation.h"
#include "game/shop/iap_package_config.h"

namespace engine {
class Image;
class Label;
class ScrollView;
}  // namespace engine

// One pack for sale. The contents arrive through the store's grant, never through the entry.
class IAP_Item : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  virtual void InitPackage();
  virtual void GetPackageData();
  virtual void GetPackPrice();
  virtual void GetPackValue() {}
  virtual void GetPackIconSprite() {}
  virtual void OnBuyClicked();
  virtual void OnPurchasedSuccess(const std::string& productId);
  virtual void OnPurchasedFail(const std::string& productId, const std::string& reason);

  IAP_Package_Name IAPPackageName() const { return PackageName; }

  IAP_Package_Name PackageName{};
  engine::Ref<engine::Label> PackagePrice;
  bool IsTest = false;

 protected:
  // Whether the pack can still be bought; a one-time pack that was bought hides its entry.
  virtual bool IsForSale() const { return true; }
  void RefreshVisibility();

  // A copy, so that a reload of the packs never leaves the entry pointing at a dead row.
  std::optional<IAP_Package_Data_SO> PackData;
};

class IAP_Item_Coin : public IAP_Item {
 public:
  void GetPackValue() override;
  void GetPackIconSprite() override;

  engine::Ref<engine::Label> PackageVaulue;
  engine::Ref<engine::Image> PackageIcon;
};

class IAP_Item_Pack : public IAP_Item {
 public:
  void GetPackValue() override;

  engine::Ref<engine::Label> CoinValue;
  engine::Ref<engine::Label> SortValue;
  engine::Ref<engine::Label> ShuffleValue;
  engine::Ref<engine::Label> JetpackValue;

 protected:
  bool IsForSale() const override;
};

class IAP_Item_NoAds : public IAP_Item {
 public:
  void InitPackage() override;

 protected:
  bool IsForSale() const override;
};

// A section, shown while any of its entries is.
class ShopGroupPack : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  void Refresh();

  std::vector<engine::Ref<IAP_Item>> Groups;
};

class ShopScreen : public GUIBase {
 public:
  struct Data {
    ShopItemGroup GroupNeedShow = ShopItemGroup::Pack;
  };

  // The room above a section's first entry that holds the section's ribbon.
  static constexpr float kSectionHead = 180;

  bool Show(const GUIParameter& parameter) override;
  void Hide() override { GUIBase::Hide(); }
  void OnCloseClicked() { Hide(); }
  void OnBackKeyAndroid() override { OnCloseClicked(); }

  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::Object> contentPanel;
  std::vector<GroupItemLoacation> listGroupItem;
  std::vector<engine::Ref<IAP_Item>> ListIAP_Item;
  std::vector<engine::Ref<ShopGroupPack>> listGroupPack;

 private:
  void ScrollToGroup(ShopItemGroup group);

  std::optional<Data> data;
};

using ShopScreenHandler = GUIHandler<ShopScreen>;

// The home screen's own no-ads button, which buys the pack at once.
class ButtonNoAds : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnBuyClicked();
  void Refresh();

  std::optional<IAP_Package_Data_SO> noAdsDataSO;
};

// What a price label reads: the store's text, or the pack's own price after a dollar sign.
std::string PackPriceText(const IAP_Package_Data_SO& pack);

void BuildShopScreen(ShopScreen& screen);
