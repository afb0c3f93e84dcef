#include "game/trail/reward_trail_event_manager.h"

#include "framework/screens/gui_manager.h"
#include "framework/storage/player_pref_keys.h"
#include "framework/storage/player_prefs_helper.h"
#include "framework/utils/dates.h"
#include "game/config/game_config_manager.h"
#include "game/player/user_data_service.h"

void RewardTrailEventManager::Start() {
  ts = std::chrono::seconds(int(timerDelayUpdate));
  timer = 0;
}

void RewardTrailEventManager::Init() {
  GUIManagerBase::Instance()->HideGUI(GUIName::GUI_RewardTrailEventPopupHandler);
  GUIManagerBase::Instance()->HideGUI(GUIName::GUI_TutorialEventRewardTrailHandler);
  isUpdateFragment = false;
  CheckNewEvent();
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
    player.SetEventOrder(currentEvent->Order);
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
  if (end < now) {
    isInEvent = false;
    Init();
  }
  const auto left = end - now - ts;
  if (left > std::chrono::seconds(0)) UpdateTime(left - ts);
}

void RewardTrailEventManager::UpdateFragmentCurrentEvent(const FragmentCollections& collections) {
  CheckNewEvent();
  if (IsClaimAllReward() || !IsEventStart()) {
    Log(" IsClaimAllReward: {0}, IsEventStart: {1}", IsClaimAllReward(), IsEventStart());
    isUpdateFragment = false;
    return;
  }
  const ItemColor color = currentEvent->EventColor;
  switch (currentEvent->EventType) {
    case RewardTrailEventType::CatEvent:
      frangmentColleted = collections.GetFragmentInCatCollection(color);
      break;
    case RewardTrailEventType::Car4SeatEvent:
      frangmentColleted = collections.GetFragmentInCarCollection(CarType::Car_4_seat, color);
      break;
    case RewardTrailEventType::Car6SeatEvent:
      frangmentColleted = collections.GetFragmentInCarCollection(CarType::Car_6_seat, color);
      break;
    case RewardTrailEventType::Car10SeatEvent:
      frangmentColleted = collections.GetFragmentInCarCollection(CarType::Car_10_seat, color);
      break;
  }
  UserDataService::Instance()->UpdateFragment(frangmentColleted);
  // A level that brought none of the trail's pieces has nothing to show on the widget.
  isUpdateFragment = frangmentColleted > 0;
}

bool RewardTrailEventManager::IsClaimAllReward() const { return UserDataService::Instance()->IsClaimAllReward(); }
bool RewardTrailEventManager::IsEventStart() const { return UserDataService::Instance()->IsRewardTrailEventStart(); }

DateTime RewardTrailEventManager::GetDayStartEvent() const {
  return Utils::LoadDayTime(PlayerPrefKeys::DayStartWardTrailEvent);
}
// The countdown asks for the end every second; the store is read once, and written through SetDayEndEvent.
DateTime RewardTrailEventManager::GetDayEndEvent() const {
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
