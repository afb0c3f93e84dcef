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

// The pictures and texts of the help page for one kind of event.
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
  // Order matters only where two entries share a kind: the earlier one is used.
  std::vector<RewarTrailTutorialSO> rewarTrailTutorialSOs;

  // One help for cats and one for all cars.
  const RewarTrailTutorialSO* GetTutorialData(RewardTrailEventType type) const;

  void Read(const GFramework::ConfigReader& in);
};

// Switches the parts of a row that tell how far the player is with its step.
class RewardTrailItemState : public engine::Component {
 public:
  // The values run from 1 to 3, so zero is none of them.
  enum class State { Inactive = 1, Active, Claimed };

  void SetState(State state);

  engine::Ref<engine::Object> lineDown;
  engine::Ref<engine::Object> dotActive;
  engine::Ref<engine::Object> dotClaimed;
  engine::Ref<engine::Object> icon;
};

// One row of the ladder. It sits on the same node as its RewardTrailItemState.
class RewardTrailItemUI : public engine::Component {
 public:
  void Init(const RewardTrailUnlockInOrder& step);
  // Reads the player's progress anew but uses the step kept by Init, so Init has to come first.
  void Refresh();

  engine::Ref<engine::Label> itemCount;
  engine::Ref<engine::Label> itemOrder;
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<RewardTrailItemState> itemState;

 private:
  RewardTrailUnlockInOrder data;
};

class RewardTrailEventPopup : public GUIBase {
 public:
  struct Data {};

  bool Show(const GUIParameter& parameter) override;
  void OnBackKeyAndroid() override { OnCloseClicked(); }

  // Also stores the current order, which Show then scrolls to.
  void Refresh();
  // Does nothing for an order without a visible row.
  void ScroolToTargetGroup(int order);
  void OnTutorialClicked();
  void OnCloseClicked();

  engine::Ref<engine::Image> EventIcon;
  engine::Ref<engine::Image> RewardIcon;
  engine::Ref<engine::Slider> RewardProgress;
  engine::Ref<engine::Label> ProgressTXT;
  engine::Ref<engine::Label> EventCountDownTXT;
  engine::Ref<engine::Label> Title;
  engine::Ref<engine::Object> CompleteEventTrans;
  engine::Ref<engine::Object> ProgressGroup;
  engine::Ref<engine::ScrollView> scrollRect;
  // Row i shows entry i of the event's list, while the scroll looks for order n in row n - 1. The
  // two agree only while the list runs in order from 1 without gaps.
  std::vector<engine::Ref<RewardTrailItemUI>> rewardTrailItemUIs;

 private:
  // The player's order as of the last Refresh, not a live value.
  int currentRewardOrder = 1;
  Data data;
};

// The help page. It reads the event only in Show, so a page already open does not follow a change
// of event.
class TutorialEventRewardTrail : public GUIBase {
 public:
  struct Data {};

  bool Show(const GUIParameter& parameter) override;
  void OnBackKeyAndroid() override { OnCloseClicked(); }
  void OnCloseClicked() { Hide(); }

  engine::Ref<engine::Image> Step_1_Image;
  engine::Ref<engine::Image> Step_2_Image;
  engine::Ref<engine::Image> Step_3_Image;
  engine::Ref<engine::Label> Title;
  engine::Ref<engine::Label> Step_1_mess;
  engine::Ref<engine::Label> Step_2_mess;

 private:
  Data data;
};

using RewardTrailEventPopupHandler = GUIHandler<RewardTrailEventPopup>;
using TutorialEventRewardTrailHandler = GUIHandler<TutorialEventRewardTrail>;

// Has to run before the first Show, which writes through the references set here.
void BuildRewardTrailEventPopup(RewardTrailEventPopup& screen);
void BuildTutorialEventRewardTrail(TutorialEventRewardTrail& screen);
