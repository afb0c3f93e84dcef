// Grants that have been decided but not yet paid in, because their animation pays them at its end. They are kept under
// a key of their own, beside the player's record: an entry is written by the same save as the claim that decides it
// and taken out by the same save as its payment, so a game that dies in between pays it once at its next start.
#pragma once

#include <vector>

#include "framework/singleton.h"
#include "framework/storage/storage_data_base.h"
#include "game/constants/reward.h"

struct PendingGrant {
  int Id = 0;
  ::RewardType RewardType = ::RewardType::None;
  int Amount = 0;
  // For a chest: how many of its lines have been paid. For a card pack: 1 once its cards are stored, and then the
  // amount is the proxy cards its duplicates still owe.
  int Paid = 0;
  SAVED_FIELDS(Id, RewardType, Amount, Paid)
};

struct PendingGrants : GFramework::Utils::StorageDataBase<PendingGrants> {
  int NextId = 1;
  std::vector<PendingGrant> Grants;
  SAVED_FIELDS(NextId, Grants)
};

class GrantJournal : public SingletonMono<GrantJournal> {
 public:
  static constexpr const char* PENDING_GRANTS_PREF = "PENDING_GRANTS";

  // These change the journal only: the caller's next save writes it, in one transaction with the record.
  // Answers the entry's number, which is never 0.
  int Add(RewardType type, int amount, int paid = 0);
  void Remove(int id);
  void SetPaid(int id, int paid);
  void SetAmount(int id, int amount);
  const std::vector<PendingGrant>& Entries() { return Journal().Grants; }

  // No screen of this run will pay the entry any more: the level or the screen that was to show it has gone. The next
  // visit home pays it.
  void Release(int id);

  // At home: pays, once in a run, what an earlier run had decided and not paid, and every entry released since the
  // last visit. Coins and boosters fly in, a chest opens, a chest that had begun to pay grants the rest of its lines,
  // a pack whose cards were stored pays its proxy cards.
  void PayLeftovers();

 private:
  PendingGrants& Journal();
  void Write();
  void Pay(const PendingGrant& grant);

  std::optional<PendingGrants> journal_;
  std::vector<int> released_;
  // Entries numbered below this were left by an earlier run.
  int firstIdOfThisRun_ = 0;
  bool leftoversPaid_ = false;
};
