/*
 * Holds the journal in memory from its first use and copies it whole to its key after each change.
 * PayLeftovers picks the entries to settle by their numbers and by the released list, and Pay
 * takes each one out of the journal and pays it under one forced save.
 */
#include "game/rewards/grant_journal.h"

#include "framework/storage/record_json.h"
#include "framework/utils/utils.h"
#include "game/config/game_config_manager.h"
#include "game/player/user_data_service.h"
#include "game/rewards/chest_reward_config.h"
#include "game/rewards/collect_reward_manager.h"

using namespace engine;

template struct GFramework::Utils::StorageDataBase<PendingGrants>;

PendingGrants& GrantJournal::Journal() {
  if (!journal_) {
    // Entries already here belong to earlier runs. With a stored counter of 3 and an entry
    // numbered 7, the counter becomes 8, and everything below 8 counts as left over.
    journal_ = PendingGrants::LoadData(PENDING_GRANTS_PREF).value_or(PendingGrants{});
    // A damaged counter must not hand out a number that is still in use.
    for (const PendingGrant& grant : journal_->Grants) journal_->NextId = std::max(journal_->NextId, grant.Id + 1);
    // Numbers start at 1 because Release takes 0 to mean no entry.
    journal_->NextId = std::max(journal_->NextId, 1);
    firstIdOfThisRun_ = journal_->NextId;
  }
  return *journal_;
}

void GrantJournal::Write() {
  if (Journal().Grants.empty()) {
    PlayerPrefsHelper::DeleteKey(PENDING_GRANTS_PREF);
  } else {
    PlayerPrefsHelper::SetString(PENDING_GRANTS_PREF, Journal().ToJSonString());
  }
}

int GrantJournal::Add(RewardType type, int amount, int paid) {
  PendingGrants& journal = Journal();
  const int id = journal.NextId++;
  journal.Grants.push_back({.Id = id, .RewardType = type, .Amount = amount, .Paid = paid});
  Write();
  return id;
}

void GrantJournal::Remove(int id) {
  // A number that is not in the journal changes nothing and writes nothing.
  if (std::erase_if(Journal().Grants, [id](const PendingGrant& grant) { return grant.Id == id; })) Write();
}

void GrantJournal::SetPaid(int id, int paid) {
  for (PendingGrant& grant : Journal().Grants) {
    if (grant.Id == id) grant.Paid = paid;
  }
  Write();
}

void GrantJournal::Release(int id) {
  // The list lives in memory only. If the game ends before the next visit home, the entry is still
  // in the journal and is found as a leftover of an earlier run.
  if (id) released_.push_back(id);
}

void GrantJournal::SetAmount(int id, int amount) {
  for (PendingGrant& grant : Journal().Grants) {
    if (grant.Id == id) grant.Amount = amount;
  }
  Write();
}

void GrantJournal::PayLeftovers() {
  const bool firstVisit = !std::exchange(leftoversPaid_, true);
  const std::vector<int> released = std::exchange(released_, {});
  std::vector<PendingGrant> leftovers;
  // Copies are collected first, because Pay adds and removes entries and would upset a walk over
  // the journal itself. Journal() also has to run before the test reads firstIdOfThisRun_, which
  // is set on loading.
  std::ranges::copy_if(Journal().Grants, std::back_inserter(leftovers), [&](const PendingGrant& grant) {
    return (firstVisit && grant.Id < firstIdOfThisRun_) || std::ranges::count(released, grant.Id) > 0;
  });
  if (!leftovers.empty()) Log("Paying {} grants that were decided and not paid", leftovers.size());
  for (const PendingGrant& grant : leftovers) Pay(grant);
}

void GrantJournal::Pay(const PendingGrant& grant) {
  UserDataService& player = *UserDataService::Instance();
  if (IsCardPack(grant.RewardType) && grant.Paid > 0) {
    Remove(grant.Id);
    player.SetTotalProxyCard(Utils::SaturatingAdd(player.TotalProxyCard(), grant.Amount));
    Log("Added {0} proxy card", grant.Amount);
    player.Save(/*force=*/true);
    return;
  }
  if (!IsChest(grant.RewardType) || grant.Paid <= 0) {
    Remove(grant.Id);
    // The collector's save writes the payment and the entry's end together.
    CollectRewardManager::Instance()->CollectReward(grant.RewardType, grant.Amount);
    player.Save(/*force=*/true);
    return;
  }
  // A chest that had begun to pay: the lines it still owes become entries of their own, paid one by one.
  const auto chest = GameConfigManager::Instance()->ChestRewardConfigSO->GetChestByType(grant.RewardType);
  std::vector<PendingGrant> lines;
  if (chest) {
    const auto& all = chest->chestRewardDatas;
    for (std::size_t line = std::size_t(grant.Paid); line < all.size(); ++line) {
      const int id = Add(all[line].RewardType(), all[line].RewardValue());
      lines.push_back({.Id = id, .RewardType = all[line].RewardType(), .Amount = all[line].RewardValue()});
    }
  }
  Remove(grant.Id);
  // The new entries and the end of the chest's own entry are saved together before any line is
  // paid, so a stop halfway leaves only the unpaid lines in the journal.
  player.Save(/*force=*/true);
  for (const PendingGrant& line : lines) Pay(line);
}
