// The game's analytics catalogue: one call per event. Names and parameters are what the back end expects,
// spellings included, so change none of them.
#pragma once

#include <string>

#include "game/constants/card_enums.h"
#include "game/constants/enums.h"

namespace engine {
// Declared without its header, because BuyPack needs no more than a pointer to it.
struct ProductMetadata;
}

// The numbers are written out, so inserting or reordering a name does not shift the values of the
// others.
enum class HowUseBooster { coin = 0, ads = 1, none = 2 };

// Every method is static and the class declares no data, so events are fired on the class itself,
// without an instance.
class FireEventManager {
 public:
  enum class AdsType { rewarded_video = 0, intertitial = 1 };

  // The displayed level.
  static int Level();

  static void LoadingCompleted();
  static void LevelStart();
  static void Replay();
  static void LevelFail(float totalTime);
  static void LevelWin(float totalTime);
  static void FirstWinRate();
  static void LevelPass85Percent();
  static void UseBooster(ItemID booster, HowUseBooster how);
  // A revival has three forms here: Revive(true), Revive(false) and ReviveFree(), which takes no
  // argument.
  static void Revive(bool useByAds);
  static void ReviveFree();
  // Both arguments are plain ints, so the compiler accepts them swapped: the level goes first.
  static void DoubleRewardEndGame(int level, int multyple);
  static void UseSpaceCoin();
  static void UseSpaceAds();
  static void UseSpaceReplay();
  // The placement is free text, so a misspelt one still compiles.
  static void Rewarded_Video_Show(const std::string& placement);
  static void Intertitial_Show(const std::string& placement);
  static void SlotMachineSpinAgain();
  static void LuckyCatDoubleReward();
  static void MuscleCatDoubleReward();
  static void MeetLuckyCat();
  static void MeetMuscleCat();
  static void MeetMerchantCat();
  static void SpendCoin(int amount, const std::string& placement);
  static void EarnCoin(int amount, const std::string& placement);
  static void SpinLuckyWheelFree(int giftLevel);
  static void SpinFreeFirstTime();
  static void SpinLuckyWheelAds();
  // This and the next two share one signature. Calling the wrong one compiles, and the method's
  // name is what tells them apart.
  static void ClaimBattlePassNormal(int giffLevel);
  static void ClaimBattlePassVip(int giffLevel);
  static void ClaimChurReward(int giffLevel);
  static void Unpack(CardPackTier packTier);
  static void UnlockCard(const std::string& cardId);
  static void FirstDuplicateCard();
  static void CardUpgrade(const std::string& cardId);
  static void FirstCardFullStar(const std::string& cardId);
  static void FirstFullCardConcept(CardConcept album);
  static void BuyPack(const std::string& packID, const engine::ProductMetadata* productMetadata);
  static void RemoveAdsDX();
  static void LevelReach();
  static void DayPlaying();
  static void InstallVersion();

  // Exact decimal arithmetic on a price written as text: "0.99" gives "0.693".
  static std::string SeventyPercent(const std::string& price);
};
