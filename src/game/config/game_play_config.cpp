/*
 * Reads the tuning of play and checks it once, so that later lookups can rely on it. Each row type
 * reads its own fields, and GamePlayConfig::Read then applies the rules that span several rows.
 * The lookups search the lists linearly and return pointers into them, which stay valid only while
 * the config lives and its lists are unchanged.
 */
#include "game/config/game_play_config.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "framework/storage/config_reader.h"

void BoosterData::Read(const ConfigReader& in) {
  READ_FIELDS(in, Booster, Price, UnlockLevel, Bonus);
  in.Check(Price >= 0 && Bonus >= 0, "a price or bonus cannot be negative");
}

void TutorialMechanicData::Read(const ConfigReader& in) { READ_FIELDS(in, TutorialLevel, Mechanic); }

void DEV_Data::Read(const ConfigReader& in) {
  READ_FIELDS(in, dev_Name, ggLink);
  READ_OPTIONAL(in, levelSheetGid, devIndex);
}

// Returns null, with a log line, for an item without a row. Read makes sure that the three
// boosters have one.
const BoosterData* GamePlayConfig::GetBoosterData(ItemID booster) const {
  const auto row = std::ranges::find(ListBoosterData, booster, &BoosterData::Booster);
  if (row != ListBoosterData.end()) return &*row;
  engine::Log("---> can not find price for this booster: {}", EnumName(booster));
  return nullptr;
}

// Finding no row is an ordinary answer here, so nothing is logged. If a level has two rows, the
// first one wins.
const TutorialMechanicData* GamePlayConfig::GetTutorialMechanicData(int level) const {
  const auto row = std::ranges::find(ListTutorialMechanicData, level, &TutorialMechanicData::TutorialLevel);
  return row != ListTutorialMechanicData.end() ? &*row : nullptr;
}

// A car type outside the three listed sizes earns no bonus.
int GamePlayConfig::GetCoinBonusCompleteCar(CarType type) const {
  switch (type) {
    case CarType::Car_4_seat:
      return Car4SeatBonus;
    case CarType::Car_6_seat:
      return Car6SeatBonus;
    case CarType::Car_10_seat:
      return Car10SeatBonus;
    default:
      return 0;
  }
}

void GamePlayConfig::Read(const ConfigReader& in) {
  READ_FIELDS(in, SortInterval, SortTotalTime, ShuffleInterval, ShuffleTotalTime, MoreSlotPrice, ListBoosterData);
  READ_OPTIONAL(in, LevelFirstTimrOffer, DefaultDeverloperData, BackToHomeWhenEndGame, CatSpawnInterval, RevivePrice,
                BonusSlotRetry, Car4SeatBonus, Car6SeatBonus, Car10SeatBonus, GameplayCameraMode, FreeReviveLevels,
                Tutorial, ListTutorialMechanicData);

  // A booster takes effect when its countdown of steps reads exactly 1.
  for (float steps : {SortTotalTime, ShuffleTotalTime}) {
    in.Check(steps >= 1 && steps == std::floor(steps), "a total time must be a whole number of steps, not {}", steps);
  }
  in.Check(RevivePrice >= 0 && MoreSlotPrice >= 0, "a price cannot be negative");
  // Without a row GetBoosterData would return null, and a second row would be ignored because the
  // search stops at the first.
  for (ItemID booster : {ItemID::JETPACK, ItemID::SORT, ItemID::SHUFFLE}) {
    in.Check(std::ranges::count(ListBoosterData, booster, &BoosterData::Booster) == 1,
             "ListBoosterData needs one row for {}", EnumName(booster));
  }
}
