/*
 * Fills the bubble from the chest's config when a ShowChestInforEvent arrives, then lets Update
 * keep it on its target and count the timer down until it hides. Showing and hiding switch
 * Content, while listening follows the component's own enabling and disabling.
 */
#include "game/rewards/chest_infor_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/config/game_config_manager.h"
#include "game/rewards/reward_icon_config.h"

using namespace engine;

void ChestItemInforUI::Init(const ChestRewardData& line, bool isLast) {
  Icon->SetSprite(RewardSprite(line.RewardType()));
  IconPus->SetActive(!isLast);
  ItemCount->GetObject().SetActive(line.RewardValue() > 1);
  ItemCount->SetText(fmt::format("{0}", line.RewardValue()));
}

void ChestInforUI::OnEnable() { ShowChestInforEvent::AddListener(this, &ChestInforUI::ShowChestInfor); }

void ChestInforUI::OnDisable() {
  ShowChestInforEvent::RemoveListener({this, &ChestInforUI::ShowChestInfor});
  HideContent();
}

void ChestInforUI::ShowChestInfor(Reward reward, Object& at) {
  auto chest = GameConfigManager::Instance()->ChestRewardConfigSO->GetChestByType(reward.RewardType());
  // Returns before anything is changed, so a bubble already open keeps its chest, target and
  // remaining time.
  if (!chest) return;
  chestRewardSO = std::move(chest);
  rewardData = reward;
  target = at;
  // The background goes by the number of lines. Without an entry for that number the former sprite
  // and size stay, and a Width of 0 changes the sprite alone.
  if (const PopupSpriteDefine* look = GetPopupSprite(int(chestRewardSO->chestRewardDatas.size()))) {
    PopupSprite->SetSprite(look->PopupSprite);
    if (look->Width > 0) {
      RectTransform& box = RectTransform::Of(PopupSprite->GetObject());
      box.SetSize({look->Width, box.Size().y});
    }
  }
  CreateReward();
  ResetTimer();
  ShowContent();
  UpdatePosition(target->Position());
}

void ChestInforUI::ShowContent() {
  isShowing = true;
  Content->SetActive(true);
}

void ChestInforUI::HideContent() {
  isShowing = false;
  Content->SetActive(false);
}

void ChestInforUI::UpdatePosition(Vec3 position) { GetObject().SetPosition({position.x, position.y, 0}); }

const PopupSpriteDefine* ChestInforUI::GetPopupSprite(int numberReward) const {
  for (const PopupSpriteDefine& look : listPopupSprite) {
    if (look.NumberReward == numberReward) return &look;
  }
  return nullptr;
}

// Cells are reused, not created: with 3 lines and 5 cells, cells 0 to 2 are filled, cell 2 without
// its plus sign, and cells 3 and 4 are hidden. Lines beyond the last cell are not shown.
void ChestInforUI::CreateReward() {
  const auto& lines = chestRewardSO->chestRewardDatas;
  for (int k = 0; k < int(listReward.size()); ++k) {
    if (k < int(lines.size())) {
      listReward[k]->Init(lines[k], k == int(lines.size()) - 1);
      listReward[k]->ActiveItem();
    } else {
      listReward[k]->DeactiveItem();
    }
  }
}

void ChestInforUI::Update() {
  if (!isShowing) return;
  timer -= DeltaTime();
  // Once the target is gone the bubble stays at its last place until the time is up.
  if (target) UpdatePosition(target->Position());
  if (timer <= 0) {
    HideContent();
    ResetTimer();
  }
}
