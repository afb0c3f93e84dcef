// Runs the reward trail: finds the event that the UTC date falls in, starts its progress afresh when a new one begins,
// counts down to its end, and turns a won level's tally into fragments for it.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "framework/events/event_asset.h"
#include "framework/singleton.h"
#include "game/puzzle/level/fragment_collections.h"
#include "game/rewards/fill_orders.h"
#include "game/trail/reward_trail_config.h"

// The time left in the running event.
struct RewardTrailUpdateTimeSO : EventAsset<RewardTrailUpdateTimeSO, std::chrono::seconds> {};
// The trail's views rebuild themselves.
struct RewardTrailReloadEventSO : EventAsset<RewardTrailReloadEventSO> {};

// A claim as its tap decides it, for the widget to play: the pieces the step held before the last level's, the steps
// those pieces filled and where the trail then stands, and the journal's entry for each filled step's reward.
struct TrailClaim {
  int before = 0;
  OrderProgress progress;
  std::vector<int> entries;
};

class RewardTrailEventManager : public SingletonMono<RewardTrailEventManager> {
 public:
  // The pieces of the last level that no claim has shown yet, beside the player's record; they are offered again at
  // the next start when the game ended before the claim.
  static constexpr const char* PIECES_TO_SHOW_PREF = "TRAIL_PIECES_TO_SHOW";

  void Start() override;
  void Update() override;

  void Init();
  void CheckNewEvent();
  void StartTimer() { startTimer = true; }
  void UpdateFragmentCurrentEvent(const FragmentCollections& collections);

  const RewardTrailEventBase* CurrentEvent() const { return currentEvent; }
  bool IsIneEvent() const { return isInEvent; }
  bool IsUpdateFragment() const { return isUpdateFragment; }
  void SetUpdateFragment(bool value) { isUpdateFragment = value; }
  int FrangmentColleted() const { return frangmentColleted; }
  bool IsClaimAllReward() const;
  bool IsEventStart() const;

  // The claim: the steps that the record's pieces fill, `lastAdd` of them new, move the record on, and their rewards go
  // into the journal of grants not yet paid. The caller's save writes it all at once.
  TrailClaim DecideSteps(const RewardTrailEventBase& event, int lastAdd);
  // The pieces a step held before the last level's were added. A damaged record may hold a count far past the step,
  // which fills it and no more.
  static int FragmentsBeforeAdd(int fragment, int lastAdd, int require);

  engine::DateTime GetDayStartEvent() const;
  engine::DateTime GetDayEndEvent() const;
  void SetDayStartEvent(engine::DateTime date);
  void SetDayEndEvent(engine::DateTime date);
  void SetStartEvent();
  void SetFinishEvent();
  bool IsCurrentEventValid() const;
  void UpdateTime(std::chrono::seconds remaining) { RewardTrailUpdateTimeSO::RaiseEvent(remaining); }

  std::shared_ptr<const RewardTrailEventDatas> rewardTrailEventDatas;

 private:
  int PiecesToShow() const;
  // An event that has ended with steps filled and never claimed pays them at the next visit home, without the trail.
  void PayEndedEvent(int order);

  const RewardTrailEventBase* currentEvent = nullptr;
  bool isUpdateFragment = false;
  bool startTimer = false;
  bool isInEvent = false;
  int frangmentColleted = 0;
  float timerDelayUpdate = 1;
  float timer = 0;
  std::chrono::seconds ts{1};
  // The stored end of the event, once read; empty inside when the store holds none.
  mutable std::optional<std::optional<engine::DateTime>> dayEndEvent;
};
