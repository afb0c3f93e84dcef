// The tuning of play: prices, coin bonuses, booster timings and the levels that teach.
#pragma once

#include "game/constants/enums.h"

namespace GFramework {
class ConfigReader;
}

struct BoosterData {
  ItemID Booster = ItemID::JETPACK;
  int Price = 0;
  int UnlockLevel = 1;
  // How many the player is given when it unlocks.
  int Bonus = 0;

  void Read(const GFramework::ConfigReader& in);
};

struct TutorialMechanicData {
  int TutorialLevel = 0;
  TutorialMechanic Mechanic = TutorialMechanic::Garage;

  void Read(const GFramework::ConfigReader& in);
};

// A designer, and the spreadsheet that holds their levels.
struct DEV_Data {
  std::string dev_Name;
  std::string ggLink;
  std::string levelSheetGid;
  int devIndex = 0;

  const std::string& Dev_Name() const { return dev_Name; }
  const std::string& GGLink() const { return ggLink; }
  const std::string& LevelSheetGid() const { return levelSheetGid; }
  int DevIndex() const { return devIndex; }

  void Read(const GFramework::ConfigReader& in);
};

struct GamePlayConfig {
  // The sort and the shuffle flicker in steps: an interval is in seconds, a total time is a number of steps.
  float SortInterval = 0;
  float SortTotalTime = 0;
  float ShuffleInterval = 0;
  float ShuffleTotalTime = 0;
  float LevelFirstTimrOffer = 5;
  DEV_Data DefaultDeverloperData;
  bool BackToHomeWhenEndGame = false;
  float CatSpawnInterval = 0.15f;
  int RevivePrice = 90;
  int MoreSlotPrice = 0;
  int BonusSlotRetry = 1;
  int Car4SeatBonus = 4;
  int Car6SeatBonus = 6;
  int Car10SeatBonus = 10;
  CameraMode GameplayCameraMode = CameraMode::OrthographicCamera;
  std::vector<int> FreeReviveLevels;
  std::vector<int> Tutorial;
  std::vector<BoosterData> ListBoosterData;
  std::vector<TutorialMechanicData> ListTutorialMechanicData;

  // Every booster has a row; the coin has none.
  const BoosterData* GetBoosterData(ItemID booster) const;
  // Null for a level that introduces nothing.
  const TutorialMechanicData* GetTutorialMechanicData(int level) const;
  int GetCoinBonusCompleteCar(CarType type) const;

  void Read(const GFramework::ConfigReader& in);
};
