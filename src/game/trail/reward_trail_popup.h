// The trail's ladder, a row for each step of the running event with the countdown, and its help page.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/screens/gui_handler.h"
#include "game/trail/reward_trail_config.h"

namespace engine {
class Image;
class Label;
class ScrollView;
class Slider;
}  // namespace engine

struct RewarTrailTutorialSO {
  RewardTrailEventType EventType = RewardTrailEventType::CatEvent;
  std::string Step_1_sprite;
  std::string Step_2_sprite;
  std::string Step_3_sprite;
  std::string Step_1_Mess;
  std::string Step_2_Mess;
  std::string Title;

  void Read(const GFramework::ConfigReader& in);
};

struct RewarTrailTutorialConfig {
  std::vector<RewarTrailTutorialSO> rewarTrailTutorialSOs;

  // One help for cats and one for all cars.
  const RewarTrailTutorialSO* GetTutorialData(RewardTrailEventType type) const;

  void Read(const GFramework::ConfigReader& in);
};

class RewardTrailItemState : public Component {
 public:
  enum class State { Inactive = 1, Active, Claimed };

  void SetState(State state);

  Ref<Object> lineDown;
  Ref<Object> dotActive;
  Ref<Object> dotClaimed;
  Ref<Object> icon;
};

class RewardTrailItemUI : public Component {
 public:
  void Init(const RewardTrailUnlockInOrder& step);
  void Refresh();

  Ref<engine::Label> itemCount;
  Ref<engine::Label> itemOrder;
  Ref<engine::Image> itemIcon;
  Ref<RewardTrailItemState> itemState;

 private:
  RewardTrailUnlockInOrder data;
};

class RewardTrailEventPopup : public GUIBase {
 public:
  struct Data {};

  bool Show(const GUIParameter& parameter) override;
  void OnBackKeyAndroid() override { OnCloseClicked(); }

  void Refresh();
  void ScroolToTargetGroup(int order);
  void OnTutorialClicked();
  void OnCloseClicked();

  Ref<engine::Image> EventIcon;
  Ref<engine::Image> RewardIcon;
  Ref<engine::Slider> RewardProgress;
  Ref<engine::Label> ProgressTXT;
  Ref<engine::Label> EventCountDownTXT;
  Ref<engine::Label> Title;
  Ref<Object> CompleteEventTrans;
  Ref<Object> ProgressGroup;
  Ref<engine::ScrollView> scrollRect;
  std::vector<Ref<RewardTrailItemUI>> rewardTrailItemUIs;

 private:
  int currentRewardOrder = 1;
  Data data;
};

class TutorialEventRewardTrail : public GUIBase {
 public:
  struct Data {};

  bool Show(const GUIParameter& parameter) override;
  void OnBackKeyAndroid() override { OnCloseClicked(); }
  void OnCloseClicked() { Hide(); }

  Ref<engine::Image> Step_1_Image;
  Ref<engine::Image> Step_2_Image;
  Ref<engine::Image> Step_3_Image;
  Ref<engine::Label> Title;
  Ref<engine::Label> Step_1_mess;
  Ref<engine::Label> Step_2_mess;

 private:
  Data data;
};

using RewardTrailEventPopupHandler = GUIHandler<RewardTrailEventPopup>;
using TutorialEventRewardTrailHandler = GUIHandler<TutorialEventRewardTrail>;

void BuildRewardTrailEventPopup(RewardTrailEventPopup& screen);
void BuildTutorialEventRewardTrail(TutorialEventRewardTrail& screen);
