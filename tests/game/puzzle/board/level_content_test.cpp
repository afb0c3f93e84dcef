/*
 * Loads the shipped level config and the map design behind each sub-level, then checks the content
 * itself rather than game code. One test balances seats against cats per colour, one gathers the
 * mechanics seen over the whole set of levels, and one looks up the board of each lesson's level.
 * No world is played, so a failure points to the data or its loading.
 */
#include <map>
#include <set>

#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/config/level_config.h"
#include "game/config/map_data.h"
#include "support/world_test.h"

namespace {

using LevelContentTest = WorldTest;

// A colour with more cats than seats, or fewer, can never be cleared, however well it is played.
TEST_F(LevelContentTest, EveryLevelHasASeatForEachOfItsCatsAndNoSeatMore) {
  const LevelConfig& levels = *GameConfigManager::Instance()->LevelConfig;
  for (const LevelDatasConfig& level : levels.LevelDatasConfig) {
    for (const SubLevelConfig& subLevel : level.SubLevelsConfig) {
      // A missing map ends the test here, while an unbalanced board further down is reported and
      // the loop goes on.
      ASSERT_TRUE(MapDesign::Exists(subLevel.MapDataID)) << subLevel.MapDataID;
      std::map<ItemColor, int> seats, cats;
      const MapDesign design = MapDesign::Load(subLevel.MapDataID);
      for (const CarData& car : design.GetMapData().GetCarDatas()) {
        seats[car.CarColor()] += SeatCount(car.CarType());
      }
      for (const PassengerLineData& line : subLevel.GetListLinePassenger()) {
        for (const GroupPassenger& row : line.ListGroupPassenger) {
          for (const auto& [color, count] : row.ColorCounts()) {
            // A zero count must not reach the map: cats[color] would create an entry that seats
            // lacks, and the two maps would compare unequal.
            if (count > 0) cats[color] += count;
          }
        }
      }
      EXPECT_EQ(seats, cats) << "level " << level.Level << " on " << subLevel.MapDataID;
    }
  }
}

TEST_F(LevelContentTest, TheLevelsShowEveryMechanic) {
  bool garage = false, conveyor = false, mystery = false, specialCat = false;
  std::set<CarType> sizes;
  for (const LevelDatasConfig& level : GameConfigManager::Instance()->LevelConfig->LevelDatasConfig) {
    for (const SubLevelConfig& subLevel : level.SubLevelsConfig) {
      // Copied into a local, because the MapDesign is a temporary that is gone after this
      // statement.
      const MapData map = MapDesign::Load(subLevel.MapDataID).GetMapData();
      garage |= !map.GetListGarageData().empty();
      conveyor |= !map.GetListConvetorData().empty();
      for (const CarData& car : map.GetCarDatas()) {
        mystery |= car.IsMystery();
        sizes.insert(car.CarType());
      }
      for (const PassengerLineData& line : subLevel.GetListLinePassenger()) specialCat |= !line.ListVipCatData.empty();
    }
  }
  EXPECT_TRUE(garage && conveyor && mystery && specialCat);
  // The set drops repeats, so this counts distinct car types over all boards.
  EXPECT_EQ(sizes.size(), 3u);
}

// A level that teaches a mechanic must have it on its board.
TEST_F(LevelContentTest, EachTeachingLevelHasItsMechanic) {
  const GamePlayConfig& play = *GameConfigManager::Instance()->GamePlayConfig;
  const LevelConfig& levels = *GameConfigManager::Instance()->LevelConfig;
  for (const TutorialMechanicData& lesson : play.ListTutorialMechanicData) {
    // A lesson set for a level beyond the last one has no board to look at, so it is passed over.
    if (lesson.TutorialLevel > levels.MaxLevel()) continue;
    // Only the first sub-level counts: a mechanic that first shows in a later one fails the test.
    const MapDesign design =
        MapDesign::Load(levels.GetDataConfigByLevel(lesson.TutorialLevel).GetSubLevel(0).MapDataID);
    const MapData& map = design.GetMapData();
    // Any mechanic other than Garage and Conveyor falls through to the mystery car check, so a new
    // kind of lesson needs its own branch here.
    const bool has = lesson.Mechanic == TutorialMechanic::Garage ? !map.GetListGarageData().empty()
                     : lesson.Mechanic == TutorialMechanic::Conveyor
                         ? !map.GetListConvetorData().empty()
                         : std::ranges::any_of(map.GetCarDatas(), &CarData::IsMystery);
    EXPECT_TRUE(has) << "level " << lesson.TutorialLevel << " teaches " << EnumName(lesson.Mechanic);
  }
}

}  // namespace
