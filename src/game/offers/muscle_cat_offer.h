// The muscle cat hands out boosters: a free pick of one kind, one kind doubled by an advert, or one kind free at a
// small count and sold as a store pack at a larger one. The first muscle cat ever met always makes the first offer.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/events/event_asset.h"
#include "framework/screens/gui_handler.h"
#include "game/constants/enums.h"
#include "game/puzzle/hud/reward_anims.h"
#include "game/shop/iap_package_config.h"

namespace engine {
// Forward declarations are enough here because the header only names these types inside Ref and as
// reference parameters.
class Image;
class Label;
}  // namespace engine
namespace GFramework {
class ConfigReader;
}

// An event with no payload: its only template argument is the event itself, which also makes it a
// type of its own.
struct MuscleCatOfferClose : EventAsset<MuscleCatOfferClose> {};

struct MuscleCatDefaultReward {
  void Read(const GFramework::ConfigReader& in);

  int DefaultRewardValue() const { return defaultRewardValue; }
  ItemID DefaultRewardType() const { return defaultRewardType; }
  const std::string& Sprite() const { return sprite; }
  // The leading :: is needed because inside this struct the plain name means this accessor, not
  // the type. An empty optional means that the reward has no store pack.
  const std::optional<::IAP_Package_Data_SO>& IAP_Package_Data_SO() const { return iAP_Package_Data_SO; }

  // Until Read runs, a reward is one JETPACK with an empty sprite name and no pack.
  int defaultRewardValue = 1;
  ItemID defaultRewardType = ItemID::JETPACK;
  std::string sprite;
  std::optional<::IAP_Package_Data_SO> iAP_Package_Data_SO;
};

struct MuscleCatOfferContentSO {
  void Read(const GFramework::ConfigReader& in);

  const MuscleCatDefaultReward* GetMuscleCatDefaultReward(ItemID booster) const;
  bool IsSpecial() const { return isSpecial; }

  bool isSpecial = false;
  std::vector<MuscleCatDefaultReward> listDefaultReward;
};

struct MuscleCatOfferConfig {
  void Read(const GFramework::ConfigReader& in);

  // Used by position: BuildMuscleCatOffer_Popup takes entries 0, 1 and 2, so reordering them
  // changes which offer gets which settings. Sharing lets a template hold on to its entry after
  // the config is gone.
  std::vector<std::shared_ptr<const MuscleCatOfferContentSO>> listContent;
};

class MuscleCatOfferContent : public engine::Component {
 public:
  // Pure virtual, so the popup can start whichever content it made through a reference to the
  // base.
  virtual void Init() = 0;
  void ClaimAnim(ItemID booster, int total);
  void OnCloseClicked();
  void CloseOffer() { OnCloseClicked(); }

  // Assigned by the builder just after the component is added, so code that runs during the adding
  // still finds it null.
  std::shared_ptr<const MuscleCatOfferContentSO> muscleCatOfferContentSO;
  MuscleCatOfferClose muscleCatOfferClose;
  ClaimBoosterAnimEvent claimBoosterAnimEvent;

 protected:
  bool closed = false;
};

class MuscleCatOfferContentFree : public MuscleCatOfferContent {
 public:
  void Init() override;
  // The three buttons share one Claim and differ in booster, count and text. The count is read at
  // the click, not when the button is built, so it must be set before the player can press.
  void OnClaimSortClicked() { Claim(ItemID::SORT, countSort, "+{} Sort"); }
  void OnClaimShuffleClicked() { Claim(ItemID::SHUFFLE, countShuffle, "+{} Shuffle"); }
  void OnClaimJetpackClicked() { Claim(ItemID::JETPACK, countJetpack, "+{} Jet pack"); }

  // The three labels are bound by Choice in the builder, which leaves their text empty.
  engine::Ref<engine::Label> BoosterSortCountTxt;
  engine::Ref<engine::Label> BoosterShuffleTxt;
  engine::Ref<engine::Label> BoosterJetpackTxt;
  int countSort = 0;
  int countShuffle = 0;
  int countJetpack = 0;

 private:
  void Claim(ItemID booster, int count, std::string_view announcement);
};

class MuscleCatOfferContentAds : public MuscleCatOfferContent {
 public:
  void Init() override;
  void OnClaimFreeClicked();
  void OnClaimX2ByAdsClicked();
  void ClaimReward();

  engine::Ref<engine::Image> boosterIcon;
  engine::Ref<engine::Label> boosterCountTxt;
  // This default is replaced by the builder, which makes the same class for SORT, SHUFFLE and
  // JETPACK. The icon is chosen from the same value, so the two agree.
  ItemID itemID = ItemID::SORT;
  int boosterCount = 0;
  int rewardMultiple = 1;
};

class MuscleCatOfferContentIAP : public MuscleCatOfferContent {
 public:
  void Init() override;
  void OnClaimFreeClicked();
  void OnBuyIAPClicked();
  void ClaimReward(int total);
  void OnPurchasedSuccess(const std::string& productId);
  void OnPurchasedFail(const std::string& productId, const std::string& reason);

  engine::Ref<engine::Image> boosterIcon;
  engine::Ref<engine::Label> boosterCountTxt;
  engine::Ref<engine::Label> boosterPriceTxt;
  // The caption of the free button itself, not a separate text.
  engine::Ref<engine::Label> claimFreeTxt;
  ItemID itemID = ItemID::JETPACK;
  int claimFreeValue = 0;
  int claimIAPValue = 0;
  // Held by value, so it does not depend on the lifetime of the list it was taken from.
  std::optional<MuscleCatDefaultReward> rewardData;
};

class MuscleCatOffer_Popup : public GUIBase {
 public:
  struct Data {
    engine::Callback CloseAction;
  };

  void OnEnable() override;
  void OnDisable() override;
  bool Show(const GUIParameter& parameter) override;
  void Hide() override;
  void CloseOffer() { Hide(); }
  void OnCloseClicked();
  // The back key takes the same path as the close button, which the builder binds to
  // OnCloseClicked; CloseOffer goes straight to Hide.
  void OnBackKeyAndroid() override { OnCloseClicked(); }

  engine::Ref<engine::Object> InitRoot;
  MuscleCatOfferClose muscleCatOfferClose;
  // One template for each kind of offer, and the position decides the kind: 0 is the free pick, 1
  // to 3 are the advert offers, 4 to 6 the store offers. Nothing is built until a template is
  // called with a root.
  std::vector<engine::Template> listContent;

 private:
  Data data;
  // Typed as the base class, so it can refer to any of the three contents.
  engine::Ref<MuscleCatOfferContent> content;
};

using MuscleCatOffer_PopupHandler = GUIHandler<MuscleCatOffer_Popup>;

void BuildMuscleCatOffer_Popup(MuscleCatOffer_Popup& screen);
