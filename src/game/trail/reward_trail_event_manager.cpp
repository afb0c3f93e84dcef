/*
 * Keeps the player's trail record in step with the schedule and decides what a claim earns. `Init`
 * finds the current event, restores pieces not yet shown, starts the countdown and tells the views
 * to rebuild; `Update` calls it again once the stored end has passed. A won level comes in through
 * `UpdateFragmentCurrentEvent`, and the later claim goes through `DecideSteps`, which moves the
 * record on and files the rewards in the journal. The event's end is stored in the preferences, so
 * the countdown works from the stored value and not from `currentEvent`.
 */
#include "game/trail/reward_trail_event_manager.h"

#include "framework/screens/gui_manager.h"
#include "framework/storage/player_pref_keys.h"
#include "framework/storage/player_prefs_helper.h"
#include "framework/utils/dates.h"
#include "game/config/game_config_manager.h"
#include "game/player/user_data_service.h"
#include "game/rewards/grant_journal.h"

using namespace engine;

void RewardTrailEventManager::Start() {
  ts = std::chrono::seconds(int(timerDelayUpdate));
  // With zero here, the first `Update` after `StartTimer` does its check at once instead of a
  // second later.
  timer = 0;
}

void RewardTrailEventManager::Init() {
  GUIManagerBase::Instance()->HideGUI(GUIName::GUI_RewardTrailEventPopupHandler);
  GUIManagerBase::Instance()->HideGUI(GUIName::GUI_TutorialEventRewardTrailHandler);
  isUpdateFragment = false;
  // Has to come before the stored pieces are read: when the event changes, it deletes that count,
  // so pieces of the ended event are not offered in the new one.
  CheckNewEvent();
  // Pieces that a level stored and no claim showed, because the game ended in between, wait to be shown again.
  if (const int pieces = PiecesToShow(); pieces > 0 && currentEvent && !IsClaimAllReward()) {
    frangmentColleted = pieces;
    UserDataService::Instance()->LastFragmentAdd = pieces;
    isUpdateFragment = true;
  }
  StartTimer();
  RewardTrailReloadEventSO::RaiseEvent();
}

void RewardTrailEventManager::CheckNewEvent() {
  if (!rewardTrailEventDatas) rewardTrailEventDatas = GameConfigManager::Instance()->RewardTrailEventDatas;
  currentEvent = rewardTrailEventDatas->EventAt(Utils::UtcNow());
  if (!currentEvent) {
    SetFinishEvent();
    return;
  }
  isInEvent = true;
  UserDataService& player = *UserDataService::Instance();
  if (currentEvent->Order != player.CurrentEventOrder()) {
    // Settles the old event while the record still holds its step and pieces; `SetEventOrder`
    // would start that progress afresh.
    PayEndedEvent(player.CurrentEventOrder());
    player.SetEventOrder(currentEvent->Order);
    // What the ended event still paid is stored with the new one's start, before the dates are.
    player.Save(/*force=*/true);
    SetDayStartEvent(currentEvent->Start());
    SetDayEndEvent(currentEvent->End());
  }
  // A check with the clock outside the schedule marked the trail ended; the same event going on is running again.
  if (!IsEventStart()) SetStartEvent();
}

void RewardTrailEventManager::Update() {
  if (!startTimer) return;
  timer -= DeltaTime();
  if (timer > 0) return;
  timer = timerDelayUpdate;
  const DateTime end = GetDayEndEvent();
  const DateTime now = Utils::UtcNow();
  // After `Init` the local `end` is still the old one, so `left` comes out negative and this tick
  // raises no time. The next tick reads the new end.
  if (end < now) {
    isInEvent = false;
    Init();
  }
  const auto left = end - now - ts;
  if (left > std::chrono::seconds(0)) UpdateTime(left - ts);
}

void RewardTrailEventManager::UpdateFragmentCurrentEvent(const FragmentCollections& collections) {
  CheckNewEvent();
  // This also covers a null `currentEvent`: `CheckNewEvent` has then marked the trail as ended, so
  // the dereference below is not reached.
  if (IsClaimAllReward() || !IsEventStart()) {
    Log(" IsClaimAllReward: {0}, IsEventStart: {1}", IsClaimAllReward(), IsEventStart());
    isUpdateFragment = false;
    return;
  }
  frangmentColleted = PiecesFor(*currentEvent, collections);
  UserDataService::Instance()->UpdateFragment(frangmentColleted);
  // A level that brought none of the trail's pieces has nothing to show on the widget.
  isUpdateFragment = frangmentColleted > 0;
  if (isUpdateFragment) {
    PlayerPrefsHelper::SetInt(PIECES_TO_SHOW_PREF, frangmentColleted);
  } else {
    PlayerPrefsHelper::DeleteKey(PIECES_TO_SHOW_PREF);
  }
  UserDataService::Instance()->Save(/*force=*/true);
}

// With 12 pieces on record, 5 of them new, and a step of 10, the step held 7. A record of 1000
// gives 10, the step's whole need. The subtraction is done in 64 bits so that extreme records
// cannot overflow, and `max` keeps the upper bound of the clamp from falling below the lower.
int RewardTrailEventManager::FragmentsBeforeAdd(int fragment, int lastAdd, int require) {
  const std::int64_t before = std::int64_t(fragment) - lastAdd;
  return int(std::clamp<std::int64_t>(before, 0, std::max(require, 0)));
}

TrailClaim RewardTrailEventManager::DecideSteps(const RewardTrailEventBase& event, int lastAdd) {
  // The pieces count as shown from here on, even if the order has no step and the claim comes back
  // empty.
  PlayerPrefsHelper::DeleteKey(PIECES_TO_SHOW_PREF);
  UserDataService& player = *UserDataService::Instance();
  TrailClaim claim{.progress = {.order = player.CurrentRewardOrder(), .fragment = player.CurrentFragment()}};
  const RewardTrailUnlockInOrder* step = event.GetRewardTrailUnlockInOrder(player.CurrentRewardOrder());
  if (!step) return claim;
  // As the widget's bar counts: what the step held before the last level's pieces, then those pieces.
  claim.before = FragmentsBeforeAdd(player.CurrentFragment(), lastAdd, step->FragmentRequire);
  const std::vector<int> require = event.FragmentRequires();
  // Holding 7 and adding 5 against steps of 10 and 20 fills the first and leaves 2 in the second.
  claim.progress = FillOrders(require, player.CurrentRewardOrder(), claim.before, lastAdd);
  if (claim.progress.completed.empty()) return claim;
  GrantJournal& journal = *GrantJournal::Instance();
  for (const int order : claim.progress.completed) {
    const RewardTrailUnlockInOrder& filled = *event.GetRewardTrailUnlockInOrder(order);
    // Entries are added in the order of `completed`, one for each filled step; the widget relies
    // on that when it uses one index for both.
    claim.entries.push_back(journal.Add(filled.RewardType, filled.RewardValue));
    player.SetNextRewardOrder();
  }
  player.UpdateFragment(claim.progress.fragment);
  // An order past the last requirement means that the ladder is finished.
  if (claim.progress.order > int(require.size())) player.SetIsClaimAllReward(true);
  return claim;
}

int RewardTrailEventManager::PiecesToShow() const {
  const int stored = PlayerPrefsHelper::GetInt(PIECES_TO_SHOW_PREF);
  // A stored count above the record is cut down to it: 8 stored with 5 on record gives 5. A
  // negative value in either place gives 0.
  return std::clamp(stored, 0, std::max(UserDataService::Instance()->CurrentFragment(), 0));
}

void RewardTrailEventManager::PayEndedEvent(int order) {
  // Order 0 or below stands for no earlier event, and an order no longer in the schedule finds
  // none; both pay nothing.
  const RewardTrailEventBase* ended = order > 0 ? rewardTrailEventDatas->GetEventByOrder(order) : nullptr;
  if (ended) {
    // No widget plays these steps, so their journal entries are released here instead of being
    // carried by tokens.
    for (const int entry : DecideSteps(*ended, PiecesToShow()).entries) GrantJournal::Instance()->Release(entry);
  }
  // Needed for the case where no ended event was found, as `DecideSteps` did not run then.
  PlayerPrefsHelper::DeleteKey(PIECES_TO_SHOW_PREF);
}

bool RewardTrailEventManager::IsClaimAllReward() const { return UserDataService::Instance()->IsClaimAllReward(); }
bool RewardTrailEventManager::IsEventStart() const { return UserDataService::Instance()->IsRewardTrailEventStart(); }

DateTime RewardTrailEventManager::GetDayStartEvent() const {
  return Utils::LoadDayTime(PlayerPrefKeys::DayStartWardTrailEvent);
}
// The countdown asks for the end every second; the store is read once, and written through SetDayEndEvent.
DateTime RewardTrailEventManager::GetDayEndEvent() const {
  // The outer optional tells whether the store was read, the inner one whether it held a date. A
  // missing date is therefore remembered too and not parsed again.
  if (!dayEndEvent)
    dayEndEvent = Utils::ParseDateTime(PlayerPrefsHelper::GetString(PlayerPrefKeys::DayEndWardTrailEvent));
  if (*dayEndEvent) return **dayEndEvent;
  Log("---> this key do not save yet");
  return Utils::UtcNow();
}

void RewardTrailEventManager::SetDayStartEvent(DateTime date) {
  Log("---> day start : {}", Utils::FormatDateTime(date));
  Utils::SaveDateTime(PlayerPrefKeys::DayStartWardTrailEvent, date);
}

void RewardTrailEventManager::SetDayEndEvent(DateTime date) {
  Log("---> day end : {}", Utils::FormatDateTime(date));
  Utils::SaveDateTime(PlayerPrefKeys::DayEndWardTrailEvent, date);
  // Reads back what was just stored, so the cached end equals the one a restart would load,
  // including any precision the text form drops.
  dayEndEvent = Utils::ParseDateTime(PlayerPrefsHelper::GetString(PlayerPrefKeys::DayEndWardTrailEvent));
}

void RewardTrailEventManager::SetStartEvent() {
  Log("---> start event");
  UserDataService::Instance()->SetIsRewardTrailEventStart(true);
}

void RewardTrailEventManager::SetFinishEvent() {
  Log("---> end event");
  UserDataService::Instance()->SetIsRewardTrailEventStart(false);
}

bool RewardTrailEventManager::IsCurrentEventValid() const {
  Log("---> currentEvent: {}", currentEvent ? "not null" : "null");
  return currentEvent != nullptr;
}
