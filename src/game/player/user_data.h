// The player's saved progress. It changes only through UserDataService.
#pragma once

#include "game/player/card_collection.h"
#include "game/player/city_progression.h"
#include "game/player/reward_tracks.h"
#include "game/player/storage.h"

struct UserData : GFramework::Utils::StorageDataBase<UserData> {
  // Stops at the last level of the table.
  int CurrentLevel = 1;
  int CurrentSubLevel = 0;
  // The number that the player sees, which counts on past the last level.
  int CurrentFakeLevel = 1;
  int TotalTicketSpent = 0;
  int TotalTicketEarn = 0;
  int TotalProxyCard = 0;
  // The reward trail: its event, the step being earned, and the fragments toward it.
  int CurrentEventOrder = 0;
  int CurrentRewardOrder = 1;
  int CurrentFragment = 0;
  int CurrentMerchanContent = 1;
  bool IsDisableAds = false;
  bool IsClaimAllReward = false;
  std::string PlayerName = "Player";
  std::string UpdateEventVersion;
  Storage MyStorage;
  ::CardCollection CardCollection;
  ::CityProgression CityProgression;
  ::BattlePassData BattlePassData;
  ::DailyLoginData DailyLoginData;
  std::vector<std::string> ListIAPPurchared;
  bool IsFirstProxyCardSpawn = false;
  bool IsTier4SpawnNewCard = false;
  int CountOpenPackTier4 = 0;

  SAVED_FIELDS(CurrentLevel, CurrentSubLevel, CurrentFakeLevel, TotalTicketSpent, TotalTicketEarn, TotalProxyCard,
               CurrentEventOrder, CurrentRewardOrder, CurrentFragment, CurrentMerchanContent, IsDisableAds,
               IsClaimAllReward, PlayerName, UpdateEventVersion, MyStorage, CardCollection, CityProgression,
               BattlePassData, DailyLoginData, ListIAPPurchared, IsFirstProxyCardSpawn, IsTier4SpawnNewCard,
               CountOpenPackTier4)
};

extern template struct GFramework::Utils::StorageDataBase<UserData>;
