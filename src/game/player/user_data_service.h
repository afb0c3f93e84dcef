// Every read and change of the player's progress. Coins, boosters, new cards, new buildings and trail progress mark
// the record for the periodic save; after any other change the caller saves.
#pragma once

#include "engine/ports/clock.h"
#include "framework/storage/player_pref_keys.h"
#include "framework/storage/user_data_service_base.h"
#include "game/player/user_data.h"

// Fronts the player's saved record, `userData`, and beside it a set of counters and flags kept in
// player prefs. The one-line getters read the record directly, and the one-line setters change it
// in memory and go no further, so the new value reaches the disk with a later save. The prefs half
// goes through Flag, Store and a few cached values and does not touch `userData`. The two halves
// are therefore written at different moments and can disagree after a run that ends early. What
// was last added, and how far the save notice has got, live in the service alone.
class UserDataService : public GFramework::GameData::UserDataServiceBase<UserDataService, UserData> {
 public:
  // Levels.
  int CurrentLevel() const { return userData.CurrentLevel; }
  // Moves the level alone. With level 5 and sublevel 2, setting 6 gives level 6 still at sublevel
  // 2, until ResetSublevel puts it back to 0.
  void SetCurrentLevel(int value) { userData.CurrentLevel = value; }
  int CurrentSubLevel() const { return userData.CurrentSubLevel; }
  void SetCurrentSubLevel(int value) { userData.CurrentSubLevel = value; }
  int CurrentFakeLevel() const { return userData.CurrentFakeLevel; }
  void SetCurrentFakeLevel(int value) { userData.CurrentFakeLevel = value; }
  void SetNextLevel();
  void SetNextSubLevel();
  void ResetSublevel() { userData.CurrentSubLevel = 0; }

  // Coins. An amount below 1 is ignored, and the caller checks the balance before it spends.
  int Ticket_count() const { return GetItemCount(ItemID::TICKET); }
  void AddTicket(int count, const std::string& placement);
  // `count` is the positive size of the spend: UseTicket(50) leaves LastTicketAdd at -50, while
  // -50 passed in is below 1 and does nothing.
  void UseTicket(int count, const std::string& placement);
  // Coins taken for something that may yet not happen: the spend is reported only once it is kept, and coins given
  // back were neither earned nor spent.
  void HoldTicket(int count);
  // Completes an earlier HoldTicket, which has already taken the coins, so pass the same count. A
  // hold ends either here or in RefundTicket, not in both.
  void KeepTicket(int count, const std::string& placement);
  void RefundTicket(int count);
  int TotalTicketSpent() const { return userData.TotalTicketSpent; }
  int TotalTicketEarn() const { return userData.TotalTicketEarn; }
  // The last change: negative for a spend.
  int LastTicketAdd = 0;

  // Items and boosters.
  int GetItemCount(ItemID id) const { return userData.MyStorage.GetItemCountByID(id); }
  // Goes straight to the storage that also holds coins and boosters. Called with ItemID::TICKET it
  // changes the balance that Ticket_count reads, but LastTicketAdd and the earned and spent totals
  // stay as they were; use AddTicket for coins.
  void AddItem(ItemID id, int value) { userData.MyStorage.AddItemByID(id, value); }
  void UseItem(ItemID id, int value) { userData.MyStorage.UseItemByID(id, value); }
  int GetBoosterCount(ItemID booster) const { return GetItemCount(booster); }
  // Boosters share the item storage, so AddItem with the same id changes the same count. The
  // difference is the save: this call marks the record, and AddItem leaves that to the caller.
  void AddBooster(ItemID booster, int value);
  void UseBooster(ItemID booster, int value);
  bool IsBoosterUnlocked(ItemID booster) const;
  void UnlockBooster(ItemID booster);

  // Purchases and offers.
  bool IsPackagePurchared(const std::string& productId) const;
  void AddPackagePurchared(const std::string& productId);
  bool IsDisableAds() const { return userData.IsDisableAds; }
  // Sets the flag alone; the product bought is recorded separately, through AddPackagePurchared.
  void SetIsDisableAds(bool value) { userData.IsDisableAds = value; }
  int CurrentMerchanContent() const { return userData.CurrentMerchanContent; }
  void SetCurrentMerchanContent(int value) { userData.CurrentMerchanContent = value; }

  // The reference points into the record, so copy the name if it has to outlive a change of the
  // record.
  const std::string& PlayerName() const { return userData.PlayerName; }

  // The reward trail.
  int CurrentEventOrder() const { return userData.CurrentEventOrder; }
  int CurrentRewardOrder() const { return userData.CurrentRewardOrder; }
  int CurrentFragment() const { return userData.CurrentFragment; }
  bool IsClaimAllReward() const { return userData.IsClaimAllReward; }
  void SetIsClaimAllReward(bool value) { userData.IsClaimAllReward = value; }
  void UpdateFragment(int count);
  void SetNextRewardOrder();
  void SetEventOrder(int order);
  // Belongs to the service and not to the record, so it is 0 again in a new run.
  int LastFragmentAdd = 0;

  // Cards.
  CardCollection& GetCardCollection() { return userData.CardCollection; }
  // The pointer leads into the live record: a change made through it is a change of the player's
  // progress, and nothing here marks it for saving.
  CardConceptData* GetCardConceptData(CardConcept album) { return GetCardCollection().GetCardConceptData(album); }
  CardData* GetCardData(CardConcept album, std::string_view id) { return GetCardCollection().GetCardData(album, id); }
  // Not const, because it goes through GetCardCollection, which hands out a mutable reference.
  bool IsCardCollected(CardConcept album, std::string_view id) {
    return GetCardCollection().IsCardCollected(album, id);
  }
  void AddCard(CardConcept album, CardData card);
  // The album is taken by value and moved on, so a caller that no longer needs its own can
  // std::move it in and avoid a copy.
  void AddConceptToCarCollection(CardConceptData album) { GetCardCollection().AddConcept(std::move(album)); }
  int TotalProxyCard() const { return userData.TotalProxyCard; }
  // Stores a total, not an addition: to count one more card, pass TotalProxyCard() + 1.
  void SetTotalProxyCard(int value) { userData.TotalProxyCard = value; }
  bool IsFirstProxyCardSpawned() const { return userData.IsFirstProxyCardSpawn; }
  void SetIsFirstProxyCardSpawned(bool value) { userData.IsFirstProxyCardSpawn = value; }
  bool IsTier4SpawnNewCard() const { return userData.IsTier4SpawnNewCard; }
  void SetIsTier4SpawnNewCard(bool value) { userData.IsTier4SpawnNewCard = value; }
  int CountOpenPackTier4() const { return userData.CountOpenPackTier4; }
  void SetCountOpenPackTier4(int value) { userData.CountOpenPackTier4 = value; }

  // The city.
  bool IsBuildingUnlocked(std::string_view name) { return userData.CityProgression.IsBuildingUnlocked(name); }
  // As with the cards, edits through this pointer change the record and leave the save to the
  // caller.
  BuildDingData* GetBuildingDataByName(std::string_view name) {
    return userData.CityProgression.GetBuildDingData(name);
  }
  void UnlockBuilding(const std::string& name);

  // The battle pass.
  BattlePassData& GetBattlePassData() { return userData.BattlePassData; }
  bool IsBattlePassVipBought() const { return userData.BattlePassData.IsBuyVIP(); }
  void BuyVipBattlePass() { userData.BattlePassData.BuyVip(); }
  bool IsBattlePassCompleteOrder(int order) const { return userData.BattlePassData.IsOrderCompleted(order); }
  void CompleteBattlePassOrder(int order) { userData.BattlePassData.CompleteOrder(order); }
  bool IsBattlePassNormalRewardClaimed(int order) const { return userData.BattlePassData.IsNormalRewardClaimed(order); }
  // Hands the order on without asking IsBattlePassCompleteOrder or
  // IsBattlePassNormalRewardClaimed, so ask both before giving the reward.
  void ClaimBattlePassNormalReward(int order) { userData.BattlePassData.ClaimNormalReward(order); }
  bool IsBattlePassVipRewardClaimed(int order) const { return userData.BattlePassData.IsVipRewardClaimed(order); }
  void ClaimBattlePassVipReward(int order) { userData.BattlePassData.ClaimVipReward(order); }

  // The daily calendar.
  bool IsDailyRewardByVip() const { return userData.DailyLoginData.IsBuyVIP(); }
  // The calendar's VIP is kept apart from the battle pass's: buying one leaves the other as it
  // was.
  void ByVipDailyReard() { userData.DailyLoginData.BuyVip(); }
  int TotaldayLogin() const { return userData.DailyLoginData.TotalDayLogin(); }
  void UpdateDailyRewardLoginTotalDay(int total) { userData.DailyLoginData.UpdateTotalDayLogin(total); }
  bool IsDailyClaimNormalReward(int order) const { return userData.DailyLoginData.IsNormalRewardClaimed(order); }
  void DailyClaimNormalReward(int order) { userData.DailyLoginData.ClaimNormalReward(order); }
  bool IsDailyCalimVipReward(int order) const { return userData.DailyLoginData.IsVipRewardClaimed(order); }
  void DailyClaimVipReward(int order) { userData.DailyLoginData.ClaimVipReward(order); }
  void ResetDailyReward() { userData.DailyLoginData.ResetAll(); }

  // Counters and flags under their own keys. These work before Init, and each setter saves at once.
  int UserPlayedCount();
  void SetUserPlayedCount(int count);
  int CountPlayCurentLevel();
  void SetCountPlayCurentLevel(int count);
  // Whole days since the first day played.
  int DayUserPlayed();
  bool IsRevived() const;
  void SetIsRevived(bool value);
  bool IsLuckyCatShowed() const { return Flag(PlayerPrefKeys::ShowLuckyCat); }
  void SetIsLuckyCatShowed(bool value) { Store(PlayerPrefKeys::ShowLuckyCat, value); }
  bool IsMuscleCatShowed() const { return Flag(PlayerPrefKeys::ShowMuscleCat); }
  void SetIsMuscleCatShowed(bool value) { Store(PlayerPrefKeys::ShowMuscleCat, value); }
  bool IsFirstTimeOfferShowed() const { return Flag(PlayerPrefKeys::ShowFirstTimeOffer); }
  void SetIsFirstTimeOfferShowed(bool value) { Store(PlayerPrefKeys::ShowFirstTimeOffer, value); }
  bool IsLuckySpinShowed() const { return Flag(PlayerPrefKeys::LuckySpinShowed); }
  void SetIsLuckySpinShowed(bool value) { Store(PlayerPrefKeys::LuckySpinShowed, value); }
  bool IsRewardTrailEventStart() const { return Flag(PlayerPrefKeys::RewardTrailEventStart); }
  // Saved at once, while the trail's progress in the record waits for the periodic save. A run
  // that ends in between can leave the event started with older progress.
  void SetIsRewardTrailEventStart(bool value) { Store(PlayerPrefKeys::RewardTrailEventStart, value); }
  bool IsFirstShowDailyReward() const { return Flag(PlayerPrefKeys::IsFirstShowDailyReward); }
  bool IsFirstUnpack() const { return Flag(PlayerPrefKeys::FirstUnpack); }
  void SetIsFirstUnpack(bool value) { Store(PlayerPrefKeys::FirstUnpack, value); }
  bool IsFirstUpdateCard() const { return Flag(PlayerPrefKeys::FirstUpdateCard); }
  void SetIsFirstUpdateCard(bool value) { Store(PlayerPrefKeys::FirstUpdateCard, value); }
  // The key ends in "Star" and the method in "Start", so search for both spellings.
  bool IsFirstCardFullStart() const { return Flag(PlayerPrefKeys::FirstCardFullStar); }
  void SetIsFirstCardFullStart(bool value) { Store(PlayerPrefKeys::FirstCardFullStar, value); }
  bool IsFirstFullCardConcept() const { return Flag(PlayerPrefKeys::FirstFullCardConcept); }
  void SetIsFirstFullCardConcept(bool value) { Store(PlayerPrefKeys::FirstFullCardConcept, value); }

  void Awake() override;
  void Update() override;

 private:
  // Any value above 0 counts as set. A bool given to Store converts to 1 or 0, so true reads back
  // as 1 > 0. Being static, it cannot depend on the record.
  static bool Flag(std::string_view key) { return PlayerPrefsHelper::GetInt(key) > 0; }
  static void Store(std::string_view key, int value);

  void AnnounceTicketChange(int change);

  // An empty optional stays distinct from 0, so a count of zero can be held as a known value.
  std::optional<int> userPlayedCount;
  std::optional<int> countPlayCurrentLevel;
  std::optional<engine::DateTime> dateUserLogined;
  // The player is told when saves keep failing, once a run, and until the notice has been closed.
  enum class SaveNotice { None, Due, Showing, Read };
  // Moves forward only, and Read has to last for the rest of the run: going back to None would let
  // the notice appear again.
  SaveNotice saveNotice = SaveNotice::None;
};
