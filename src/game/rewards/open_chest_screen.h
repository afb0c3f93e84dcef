// Opens a chest before the player's eyes, shows what it holds, and grants each line in turn once the lid is off.
#pragma once

#include <memory>
#include <vector>

#include "framework/screens/gui_handler.h"
#include "game/rewards/chest_reward_config.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class AnimationCallBack;

// The halves in which a chest of one rank is drawn.
struct ChestMeshDefine {
  ::ChestRank ChestRank = ::ChestRank::WoodChest;
  std::string ChestBodyMesh;
  std::string ChestCapMesh;
};

// One row of the chest's contents.
class ChestRewardItemUI : public engine::Component {
 public:
  void Init(const std::string& rewardIcon, int rewardValue);

  engine::Ref<engine::Image> rewardIcon;
  engine::Ref<engine::Label> rewardValueTxt;
};

class OpenChestScreen : public GUIBase {
 public:
  struct Data {
    std::shared_ptr<const ChestRewardSO> chestRewardSO;
    // The chest's entry in the journal of grants not yet paid.
    int journalEntry = 0;
  };

  bool Show(const GUIParameter& parameter) override;
  void OnDisable() override;

  void ChangeChestMesh();
  void GetRewardData();
  void CreateRewardItem(const ChestRewardData& line);
  const ChestMeshDefine* GetChestMeshDefine(ChestRank rank) const;
  void ChestApear() {}
  // The lid is off: the lines are granted one by one, and then the screen closes.
  void ChestFinishOpenCallBack();
  engine::Routine CloseChest();

  engine::Ref<engine::Image> ChestBodyMesh;
  engine::Ref<engine::Image> ChestCapMesh;
  engine::Ref<AnimationCallBack> chestAnimCallBack;
  // Plays the chest's appearing and opening, and raises the events at their moments.
  std::function<void(OpenChestScreen&)> playOpening;
  std::vector<ChestMeshDefine> chestMeshDefines;
  engine::Ref<engine::Object> rewardParent;
  std::function<ChestRewardItemUI&(engine::Object&)> rewardTemplate;

  std::vector<ChestRewardData> listRewardData;
  Data data;

 private:
  void GrantLine();
  void PayRemainingLines();

  // The lines not yet granted. What a closing screen leaves is granted at once, so that nothing is lost.
  std::size_t nextLine = 0;
  bool opened = false;
};

using OpenChestScreenHandler = GUIHandler<OpenChestScreen>;
