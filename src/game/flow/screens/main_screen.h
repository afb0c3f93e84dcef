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

  engine::Vec3 GetCoinUIPosition() const { return CoinTrans->Position(); }
  engine::Vec3 GetPlayBtnPostion() const { return LeveNormal->Position(); }

  engine::Ref<engine::Object> LeveNormal;
  engine::Ref<engine::Object> LeveHard;
  engine::Ref<engine::Label> Level;
  engine::Ref<engine::Object> CoinTrans;
  engine::Ref<engine::Object> Dailybutton;
  engine::Ref<engine::Object> DailyTutorial;
  engine::Ref<engine::Object> DailyTutorialHand;
  engine::Ref<engine::Object> DailyTutorialHandParent;
  engine::Ref<ButtonNoAds> noAdsButton;
  engine::Ref<RewardTrailEventUI> rewardTrailEventUI;
  // Makes another daily button beneath the given parent.
  std::function<engine::Object&(engine::Object&)> buildDailyButton;

 private:
  void CityCarCallBack() { canShowDailyReward = true; }
  void ShowShop(ShopItemGroup group);
  engine::Routine IDelayshowDailyReward();

  engine::Ref<engine::Object> dailyTutorialButton;
  bool canShowDailyReward = false;
};
