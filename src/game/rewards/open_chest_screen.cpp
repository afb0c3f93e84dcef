/*
 * Shows a chest's rewards and pays them line by line. Once the opening has finished, CloseChest
 * pays a line at a time with a pause between; a new Show or the screen's disabling pays whatever
 * is left at once. All these paths go through GrantLine and share nextLine, which keeps a line
 * from being paid twice.
 */
#include "game/rewards/open_chest_screen.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/screens/gui_manager.h"
#include "game/player/user_data_service.h"
#include "game/rewards/animation_call_back.h"
#include "game/rewards/collect_reward_manager.h"
#include "game/rewards/grant_journal.h"
#include "game/rewards/reward_icon_config.h"

using namespace engine;

namespace {

constexpr float kLineInterval = 0.25f;

}  // namespace

void ChestRewardItemUI::Init(const std::string& icon, int rewardValue) {
  rewardIcon->SetSprite(icon);
  rewardValueTxt->SetText(fmt::format("x{0}", rewardValue));
}

bool OpenChestScreen::Show(const GUIParameter& parameter) {
  // The next chest may come while this one is still being closed: what it has not paid is paid first.
  PayRemainingLines();
  // Replaces the journal entry number that GrantLine uses, so the earlier chest's lines must be
  // paid before this.
  TakeData(parameter, data);
  nextLine = 0;
  opened = false;
  ChangeChestMesh();
  GetRewardData();
  const bool shown = GUIBase::Show(parameter);
  if (playOpening) playOpening(*this);
  return shown;
}

void OpenChestScreen::OnDisable() {
  // Stops CloseChest first, so that it cannot resume after the remaining lines are paid here.
  StopAllRoutines();
  PayRemainingLines();
}

void OpenChestScreen::PayRemainingLines() {
  // During shutdown the collector may already be gone. The lines then stay unpaid, and the journal
  // keeps the count reached so far.
  if (!CollectRewardManager::IsInstanceValid()) return;
  while (nextLine < listRewardData.size()) GrantLine();
}

void OpenChestScreen::ChangeChestMesh() {
  // A screen opened without a chest config gets the wooden look and no rows.
  const ChestRank rank = data.chestRewardSO ? data.chestRewardSO->ChestRank : ChestRank::WoodChest;
  if (const ChestMeshDefine* look = GetChestMeshDefine(rank)) {
    ChestBodyMesh->SetSprite(look->ChestBodyMesh);
    ChestCapMesh->SetSprite(look->ChestCapMesh);
  } else {
    Log("----> can not find ChestMeshDefine for chest rank: {}", EnumName(rank));
    Log("Chess rank is null");
  }
  Log("Chess Rank :{0}", EnumName(rank));
}

const ChestMeshDefine* OpenChestScreen::GetChestMeshDefine(ChestRank rank) const {
  for (const ChestMeshDefine& look : chestMeshDefines) {
    if (look.ChestRank == rank) return &look;
  }
  return nullptr;
}

void OpenChestScreen::GetRewardData() {
  // Each chest starts with its own rows only.
  rewardParent->DestroyChildren();
  listRewardData = data.chestRewardSO ? data.chestRewardSO->chestRewardDatas : std::vector<ChestRewardData>{};
  for (const ChestRewardData& line : listRewardData) CreateRewardItem(line);
}

void OpenChestScreen::CreateRewardItem(const ChestRewardData& line) {
  rewardTemplate(*rewardParent).Init(RewardSprite(line.RewardType()), line.RewardValue());
}

void OpenChestScreen::ChestFinishOpenCallBack() {
  // A repeated call for the same chest must not start a second closing routine; Show clears the
  // flag for the next chest.
  if (opened) return;
  opened = true;
  StartRoutine(CloseChest());
}

Routine OpenChestScreen::CloseChest() {
  // An empty chest skips the loop and closes straight away.
  while (nextLine < listRewardData.size()) {
    GrantLine();
    co_await Seconds(kLineInterval);
  }
  Hide();
  CollectRewardManager::Instance()->ShowNextGrantScreen();
}

void OpenChestScreen::GrantLine() {
  // The index moves before anything is paid, so it equals the number of lines paid including this
  // one: a chest of three notes 1, then 2, and its entry is removed with the third.
  const ChestRewardData line = listRewardData[nextLine++];
  // The journal learns how far the chest has paid in the same save as the line.
  GrantJournal& journal = *GrantJournal::Instance();
  if (nextLine < listRewardData.size()) {
    journal.SetPaid(data.journalEntry, int(nextLine));
  } else {
    journal.Remove(data.journalEntry);
  }
  CollectRewardManager::Instance()->CollectReward(line.RewardType(), line.RewardValue());
  UserDataService::Instance()->Save(/*force=*/true);
}
