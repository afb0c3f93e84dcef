// The home screen, over the city: the way into the next level, the shop, the albums and the daily reward.
#pragma once

#include "framework/screens/gui_base.h"
#include "game/shop/group_item_loacation.h"

namespace engine {
class Label;
}

class ButtonNoAds;
class RewardTrailEventUI;

class Main_Screen : public GUIBase {
 public:
  void OnEnable() override;
  void OnDisable() override;
  bool Show(const GUIParameter& parameter) override;

  void OnPlayClicked();
  void OnSettingsClicked();
  void OnShopClicked();
  void OnNoAdsClicked();
  void OnCardGalleryClicked();

  void CheckShowDailyReward();
  void ShowDailyReward();
  // Dims all but the daily button, and points at it.
  void ShowDailyTutorial();
  void HideDailyTutorial();

  Vec3 GetCoinUIPosition() const { return CoinTrans->Position(); }
  Vec3 GetPlayBtnPostion() const { return LeveNormal->Position(); }

  Ref<Object> LeveNormal;
  Ref<Object> LeveHard;
  Ref<Label> Level;
  Ref<Object> CoinTrans;
  Ref<Object> Dailybutton;
  Ref<Object> DailyTutorial;
  Ref<Object> DailyTutorialHand;
  Ref<Object> DailyTutorialHandParent;
  Ref<ButtonNoAds> noAdsButton;
  Ref<RewardTrailEventUI> rewardTrailEventUI;
  // Makes another daily button beneath the given parent.
  std::function<Object&(Object&)> buildDailyButton;

 private:
  void CityCarCallBack() { canShowDailyReward = true; }
  void ShowShop(ShopItemGroup group);
  Routine IDelayshowDailyReward();

  Ref<Object> dailyTutorialButton;
  bool canShowDailyReward = false;
};
