// What the player sees of a building beyond its model: the lock, the progress bar, the pointer at a new building,
// the button that opens its content and the red dot of a waiting reward. It only shows; it changes no record.
#pragma once

#include <vector>

#include "framework/screens/gui_name.h"
#include "game/city/building_base.h"

namespace engine {
class Image;
class Label;
class Slider;
class ParticleEffect;
}  // namespace engine

// A part of a building that squashes when it is pressed or a car arrives.
class CityElementClicked : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnMyPress();

  engine::Vec3 scaleAdd{-0.1f, -0.1f, 0};
  float duration = 0.1f;

 private:
  engine::Vec3 currentScale{1};
  engine::Vec3 nextScale{1};
  bool isPlaying = false;
};

class BuildingSliderControl : public engine::Component {
 public:
  void OnEnable() override;

  void SetUpProgressSlider(int maximum, int value);
  void UpdateSlider(int count, engine::Callback callback = nullptr);
  void UpdateProgressIcon(const std::string& sprite);
  void UpdateTargetFragment(int count) { targetFragment = count; }
  void ShowProgress() { SetActive(true); }
  void HideProgress() { SetActive(false); }

  engine::Ref<engine::Slider> ProgressSlider;
  engine::Ref<engine::Image> ProgressIcon;
  engine::Ref<engine::Label> ProgressTxt;
  float duration = 0.1f;
  engine::Vec3 scaleAdd{-0.03f, -0.03f, 0};

 private:
  int maxProgress = 0;
  int currentFragment = 0;
  int targetFragment = 0;
  engine::Vec3 currentScale{1};
  engine::Vec3 nextScale{1};
  bool isPlaying = false;
  engine::TweenHandle sliderTween;
};

// The red dot of a building whose content has a reward waiting.
class BuildContentNotification : public engine::Component {
 public:
  virtual void CheckNotification() = 0;
  void TurnOnIcon() { icon->SetActive(true); }
  void TurnOffIcon() { icon->SetActive(false); }

  engine::Ref<engine::Object> icon;
};

class BuildingUIBase : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void LockBuilding(int lockLevel);
  void UnlockBuilding();
  void ShowProgress() { buildingSliderControl->ShowProgress(); }
  void HideProgress() { buildingSliderControl->HideProgress(); }

  // Opens the building's content popup, when the building allows it.
  virtual void ShowContent();
  virtual void SetUpProgressSlider(int maximum, int value);
  virtual void UpdateProgressIcon(const std::string& sprite) { buildingSliderControl->UpdateProgressIcon(sprite); }
  virtual void UpdateTargetFragment(int count);
  virtual void UpdateSlider(int count, engine::Callback callback = nullptr);
  virtual void CatEnterCallBack();
  virtual void ShowBuildingTutorial();
  virtual void ShowTutorial();
  virtual void HideTutorial();
  virtual void UpdateNotification();
  void OnMyPress();

  engine::Ref<engine::Label> BuildLockedTxt;
  engine::Ref<engine::Object> BuildLockedTrans;
  engine::Ref<engine::Object> TutorialTrans;
  engine::Ref<BuildingBase> buildingBase;
  engine::Ref<BuildContentNotification> buildContentNotification;
  engine::Ref<BuildingSliderControl> buildingSliderControl;
  engine::Ref<engine::ParticleEffect> effectCatEnter;
  std::vector<engine::Ref<CityElementClicked>> listImageEffect;
  // Shows the model of a stage; a new stage arrives with a hop.
  std::function<void(BuildingState state, bool isNewState)> showState;
  // The popup that the content opens.
  int contentScreen = -1;

 private:
  bool IsUnderConstruction() const;
  void ExplainConstruction();
  void UpdateCurrentFragment();
  void OnUpdateState(const BuildingStateConfig& config, bool isNewState);

  int maxProgress = 0;
  int currentFragment = 0;
  int targetFragment = 0;
  bool isTutorialShowing = false;
  bool isContentShowing = false;
};

// The three buildings share one view and differ in the popup of their content.
template <int kContentScreen>
class ContentBuildingUI : public BuildingUIBase {
 public:
  ContentBuildingUI() { contentScreen = kContentScreen; }
};

using SchoolBuildingUI = ContentBuildingUI<GUIName::GUI_BattlePassPopupHandler>;
using MarketBuildingUI = ContentBuildingUI<GUIName::GUI_LuckyWheelPopupHandler>;
using ChurchBuildingUI = ContentBuildingUI<GUIName::GUI_ChurchRewardPopupHandler>;
