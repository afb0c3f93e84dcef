// The bubble that tells what a chest holds, beside the reward whose info button was pressed. It closes by itself.
#pragma once

#include <memory>
#include <vector>

#include "framework/events/event_asset.h"
#include "game/constants/reward.h"
#include "game/rewards/chest_reward_config.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

// A reward cell's info button asks for the bubble by this, with its reward and its place.
struct ShowChestInforEvent : EventAsset<ShowChestInforEvent, Reward, engine::Object&> {};

// One line of the bubble: an icon, its count when above one, and a plus sign before the next line.
class ChestItemInforUI : public engine::Component {
 public:
  void Init(const ChestRewardData& chestRewardData, bool isLast);
  void ActiveItem() { SetActive(true); }
  void DeactiveItem() { SetActive(false); }

  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Object> IconPus;
  engine::Ref<engine::Label> ItemCount;
};

// The background for a bubble of that many lines.
struct PopupSpriteDefine {
  int NumberReward = 0;
  std::string PopupSprite;
  float Width = 0;
};

class ChestInforUI : public engine::Component {
 public:
  static constexpr float autoCloseTime = 3;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ShowChestInfor(Reward rewardData, engine::Object& target);
  void ShowContent();
  void HideContent();
  void ResetTimer() { timer = autoCloseTime; }
  void UpdatePosition(engine::Vec3 position);
  const PopupSpriteDefine* GetPopupSprite(int numberReward) const;
  void CreateReward();

  engine::Ref<engine::Image> PopupSprite;
  engine::Ref<engine::Object> Content;
  std::vector<PopupSpriteDefine> listPopupSprite;
  std::vector<engine::Ref<ChestItemInforUI>> listReward;

 private:
  engine::Ref<engine::Object> target;
  Reward rewardData;
  std::shared_ptr<const ChestRewardSO> chestRewardSO;
  bool isShowing = false;
  float timer = autoCloseTime;
};
