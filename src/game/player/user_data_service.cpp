/*
 * Changes the player's saved record and tells the rest of the game about it. Most changes update
 * the record and mark it dirty for a later save, and some also announce themselves on the message
 * bus or to analytics. Small counters and flags live in PlayerPrefs instead and are written at
 * once. Awake and Update also watch for failing saves and show the player a single notice.
 */
#include "game/player/user_data_service.h"

#include "framework/events/message_bus.h"
#include "framework/screens/gui_manager.h"
#include "framework/utils/dates.h"
#include "framework/utils/utils.h"
#include "game/analytics/fire_event_manager.h"
#include "game/config/game_config_manager.h"
#include "game/config/level_config.h"
#include "game/flow/screens/message_popup.h"

using namespace engine;

namespace {

// These texts are the keys of values already stored on devices; changing one makes the stored
// value unreachable.
constexpr const char* kPlayedCountKey = "USER_PLAYED_COUNT";
constexpr const char* kLevelPlayCountKey = "CountPlayCurrentLevel";
constexpr const char* kFirstDayKey = "DAY_USER_PLAYED";
constexpr const char* kRevivedKey = "IsRevived";
// A forced save and the periodic retry after it: one failure alone may be a brief lock by another program.
constexpr int kFailuresBeforeNotice = 2;

void Increase(int& count, int amount) { count = Utils::SaturatingAdd(count, amount); }

// Reads the stored value on first use only. Later changes must go through the setters, which
// update the cache along with the store.
int ReadOnce(std::optional<int>& cache, std::string_view key) {
  if (!cache) cache = PlayerPrefsHelper::GetInt(key);
  return *cache;
}

// Null stands for an item that has no unlock flag, and both callers test for it.
const char* UnlockKey(ItemID booster) {
  switch (booster) {
    case ItemID::JETPACK:
      return PlayerPrefKeys::UnlockJetPackBooster;
    case ItemID::SORT:
      return PlayerPrefKeys::UnlockSortBooster;
    case ItemID::SHUFFLE:
      return PlayerPrefKeys::UnlockShuffleBooster;
    default:
      Log("[Error] Can not find this booster: {}", EnumName(booster));
      return nullptr;
  }
}

}  // namespace

void UserDataService::Awake() {
  UserDataServiceBase::Awake();
  // Play goes on from the record in memory; the player hears of it once, so as not to trust a save that did not stay.
  OnSaveFailed.Add(this, [this](int failuresInARow) {
    // Only None moves to Due, so further failures neither repeat the notice nor bring it back once
    // it has been read.
    if (failuresInARow >= kFailuresBeforeNotice && saveNotice == SaveNotice::None) saveNotice = SaveNotice::Due;
  });
}

void UserDataService::Update() {
  UserDataServiceBase::Update();
  // Runs on every update, so the usual cases leave early. Read is final for this service object.
  if (saveNotice == SaveNotice::None || saveNotice == SaveNotice::Read || !GUIManagerBase::IsInstanceValid()) return;
  GUIManagerBase& screens = *GUIManagerBase::Instance();
  // A scene change closes every screen: a notice it swept away before the player closed it comes back.
  if (saveNotice == SaveNotice::Showing && !screens.IsOpen(GUIName::GUI_MessagePopupHandler)) {
    saveNotice = SaveNotice::Due;
  }
  if (saveNotice != SaveNotice::Due) return;
  // While one of these screens is open the notice stays Due, and the next update tries again.
  for (int busy : {GUIName::GUI_LoadingGame_ScreenHandler, GUIName::GUI_Transition_ScreenHandler,
                   GUIName::GUI_MessagePopupHandler}) {
    if (screens.IsOpen(busy)) return;
  }
  Log("The progress cannot be saved; the player is told.");
  // Set before the popup is shown, so that a Read set by its close action cannot be overwritten.
  saveNotice = SaveNotice::Showing;
  screens.ShowGUI(GUIName::GUI_MessagePopupHandler,
                  MessagePopup::Data{.TitleId = "WARNING !",
                                     .MessageId = "Your progress cannot be saved right now: the device may be full. "
                                                  "The game keeps trying while you play.",
                                     .OnCloseAction = {this, [this] { saveNotice = SaveNotice::Read; }}});
}

void UserDataService::SetNextLevel() {
  const int lastLevel = GameConfigManager::Instance()->LevelConfig->MaxLevel();
  Log("---> Max level is: {}", lastLevel);
  ResetSublevel();
  // The level shown next follows the one shown now, even when a damaged record holds the two out of step.
  const int next = Utils::SaturatingAdd(std::max({userData.CurrentFakeLevel, userData.CurrentLevel, 1}), 1);
  // At the last level, say 50, only the shown number goes on: 50/50 becomes 50/51. If the table
  // later grows to 80 while the record holds 50/60, the next step gives 61 for both.
  if (userData.CurrentLevel < lastLevel) userData.CurrentLevel = std::min(next, lastLevel);
  userData.CurrentFakeLevel = next;
  // Sent after both numbers are updated, so that listeners read the new level.
  FireEventManager::LevelReach();
  MessageBus::Annouce(MessageBusType::UPDATE_LEVELDATA);
}

void UserDataService::SetNextSubLevel() { Increase(userData.CurrentSubLevel, 1); }

void UserDataService::AddTicket(int count, const std::string& placement) {
  // Zero or less is ignored, so this cannot be used to take tickets away.
  if (count <= 0) return;
  Increase(userData.TotalTicketEarn, count);
  AddItem(ItemID::TICKET, count);
  AnnounceTicketChange(count);
  FireEventManager::EarnCoin(count, placement);
}

// A purchase in one step. Holding and keeping are separate so that a payment can wait for its
// outcome: HoldTicket takes the tickets at once, then KeepTicket confirms or RefundTicket gives
// them back.
void UserDataService::UseTicket(int count, const std::string& placement) {
  HoldTicket(count);
  KeepTicket(count, placement);
}

void UserDataService::HoldTicket(int count) {
  if (count <= 0) return;
  Increase(userData.TotalTicketSpent, count);
  UseItem(ItemID::TICKET, count);
  AnnounceTicketChange(-count);
}

void UserDataService::KeepTicket(int count, const std::string& placement) {
  // The spending is reported only here, so tickets that were held and then refunded never count as
  // spent in analytics.
  if (count > 0) FireEventManager::SpendCoin(count, placement);
}

void UserDataService::RefundTicket(int count) {
  if (count <= 0) return;
  // Undoes the hold in the spent total and not as new earnings: TotalTicketEarn and the earning
  // report are left alone. The floor of 0 covers a refund larger than the recorded spending.
  userData.TotalTicketSpent = std::max(0, userData.TotalTicketSpent - count);
  AddItem(ItemID::TICKET, count);
  AnnounceTicketChange(count);
}

void UserDataService::AnnounceTicketChange(int change) {
  // Set before the announcement, so a listener can read the signed change: -100 for a hold of 100,
  // then 100 for its refund.
  LastTicketAdd = change;
  MessageBus::Annouce(MessageBusType::UPDATE_TICKET);
  SetDirty();
}

void UserDataService::AddBooster(ItemID booster, int value) {
  if (value <= 0) return;
  AddItem(booster, value);
  SetDirty();
}

void UserDataService::UseBooster(ItemID booster, int value) {
  if (value <= 0) return;
  UseItem(booster, value);
  SetDirty();
}

bool UserDataService::IsBoosterUnlocked(ItemID booster) const {
  const char* key = UnlockKey(booster);
  // The unlock flag lives in PlayerPrefs, not in the record, and only a stored 1 counts as
  // unlocked.
  return key && PlayerPrefsHelper::GetInt(key) == 1;
}

void UserDataService::UnlockBooster(ItemID booster) {
  if (const char* key = UnlockKey(booster)) PlayerPrefsHelper::SetInt(key, 1);
  PlayerPrefsHelper::Save();
}

bool UserDataService::IsPackagePurchared(const std::string& productId) const {
  return std::ranges::count(userData.ListIAPPurchared, productId) > 0;
}

void UserDataService::AddPackagePurchared(const std::string& productId) {
  // Keeps each product in the list once, however often its purchase is reported.
  if (IsPackagePurchared(productId)) {
    Log("Call Duplicate purcharsed {}", productId);
    return;
  }
  userData.ListIAPPurchared.push_back(productId);
}

void UserDataService::UpdateFragment(int count) {
  LastFragmentAdd = count;
  // A damaged record may hold fewer than none.
  userData.CurrentFragment = Utils::SaturatingAdd(std::max(userData.CurrentFragment, 0), count);
  SetDirty();
}

void UserDataService::SetNextRewardOrder() {
  Increase(userData.CurrentRewardOrder, 1);
  // Any surplus is lost here: the new step starts from 0, so a caller that wants to carry
  // fragments over must work them out first and add them afterwards.
  userData.CurrentFragment = 0;
  LastFragmentAdd = 0;
  SetDirty();
}

// Restarts the whole reward trail, even when the order passed is the current one, so call it only
// when the event really changes.
void UserDataService::SetEventOrder(int order) {
  userData.CurrentEventOrder = order;
  userData.CurrentRewardOrder = 1;
  userData.CurrentFragment = 0;
  userData.IsClaimAllReward = false;
  SetDirty();
}

void UserDataService::AddCard(CardConcept album, CardData card) {
  // Nothing is added if the album is missing or already holds the card; the record is marked dirty
  // either way.
  GetCardCollection().AddCard(album, std::move(card));
  SetDirty();
}

void UserDataService::UnlockBuilding(const std::string& name) {
  userData.CityProgression.AddBuilding(name);
  SetDirty();
}

int UserDataService::UserPlayedCount() { return ReadOnce(userPlayedCount, kPlayedCountKey); }

void UserDataService::SetUserPlayedCount(int count) {
  // The cache and the store are written together, so the getter never returns an outdated count.
  userPlayedCount = count;
  Store(kPlayedCountKey, count);
}

int UserDataService::CountPlayCurentLevel() { return ReadOnce(countPlayCurrentLevel, kLevelPlayCountKey); }

void UserDataService::SetCountPlayCurentLevel(int count) {
  countPlayCurrentLevel = count;
  Store(kLevelPlayCountKey, count);
}

int UserDataService::DayUserPlayed() {
  const DateTime now = Utils::UtcNow();
  // The first day is looked up once and then kept in memory. If nothing readable is stored, the
  // present moment becomes the first day and the result is 0.
  if (!dateUserLogined) dateUserLogined = Utils::ParseDateTime(PlayerPrefsHelper::GetString(kFirstDayKey));
  if (!dateUserLogined) {
    dateUserLogined = now;
    PlayerPrefsHelper::SetString(kFirstDayKey, Utils::FormatDate(now));
    PlayerPrefsHelper::Save();
  }
  // Counts whole days of 24 hours, cut toward zero: 47 hours give 1. A device clock set back
  // before the first day gives a negative count.
  const int days = int((now - *dateUserLogined) / std::chrono::days(1));
  Log("====> DayUserPlayed:: {}", days);
  return days;
}

bool UserDataService::IsRevived() const { return Flag(kRevivedKey); }

void UserDataService::SetIsRevived(bool value) {
  Log("----> set IsRevived");
  // The flag is stored as 1 or 0 in the same integer store as the counters.
  Store(kRevivedKey, value);
}

void UserDataService::Store(std::string_view key, int value) {
  PlayerPrefsHelper::SetInt(key, value);
  PlayerPrefsHelper::Save();
}
