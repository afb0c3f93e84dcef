#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/ports/files.h"
#include "framework/storage/config_reader.h"
#include "game/city/building_config.h"
#include "game/city/city_building_manager.h"
#include "game/city/school/battle_pass_config.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

BattlePassConfig TenEach(int orders) {
  BattlePassConfig config;
  for (int order = 1; order <= orders; ++order) {
    config.listBattlePassReward.push_back(
        BattlePassRewardData::Builder().WithOrder(order).WithFragmentRequire(10).Build());
  }
  return config;
}

TEST(BattlePassTest, FragmentsFillOrdersInTurnAndThePassEndsAtItsLastOrder) {
  const BattlePassConfig pass = TenEach(3);
  struct Case {
    int order, fragment, collected;
    std::vector<int> completed;
    int nextOrder, nextFragment;
  };
  for (const Case& c : std::vector<Case>{{1, 4, 3, {}, 1, 7},
                                         {1, 4, 19, {1, 2}, 3, 3},
                                         {1, 4, 40, {1, 2, 3}, 4, 0},
                                         {3, 4, 20, {3}, 4, 4},
                                         {2, 0, 10, {2}, 3, 0}}) {
    const BattlePassProgress progress = FillOrders(pass, c.order, c.fragment, c.collected);
    EXPECT_EQ(progress.completed, c.completed) << c.order << " " << c.fragment << " " << c.collected;
    EXPECT_EQ(progress.order, c.nextOrder);
    EXPECT_EQ(progress.fragment, c.nextFragment);
  }
}

TEST(BuildingConfigTest, AStageHoldsItsBothEndsAndAGapInTheTableIsRefused) {
  const char* good = R"({"buildingName": "School", "levelUnlock": 2, "unlockColor": "Red", "unlockType": "AllCar",
    "contentType": "Cat", "unlockIcon": "icons/car_4", "progressIcon": "icons/cat", "buildingStateConfigs": [
    {"minFragment": 0, "maxFragment": 3, "state": "State_StartConstruction"},
    {"minFragment": 4, "maxFragment": 7, "state": "State_UnderConstruction"},
    {"minFragment": 8, "maxFragment": 8, "state": "State_Complete"}]})";
  const auto school = ConfigReader::Parse(good, "buildings.json").As<BuildingConfig>();
  EXPECT_EQ(school.GetMaxProgress(), 8);
  EXPECT_EQ(school.GetBuildingStateConfig(3)->state, BuildingState::State_StartConstruction);
  EXPECT_EQ(school.GetBuildingStateConfig(4)->state, BuildingState::State_UnderConstruction);
  EXPECT_EQ(school.GetBuildingStateConfig(8)->state, BuildingState::State_Complete);
  EXPECT_EQ(school.GetBuildingStateConfig(99)->state, BuildingState::State_Complete);
  std::string gap = good;
  gap.replace(gap.find("\"minFragment\": 4"), 16, "\"minFragment\": 5");
  EXPECT_THROW(ConfigReader::Parse(gap, "buildings.json").As<BuildingConfig>(), engine::AssetError);
}

class CityTest : public testing::Test {
 protected:
  CityTest() {
    driver.WaitFor([this] { return driver.GetWorld().SceneName() == "GamePlay"; });
  }

  static UserDataService& Player() { return *UserDataService::Instance(); }
  void ReachLevel(int level) {
    Player().SetCurrentLevel(level);
    Player().SetCurrentFakeLevel(level);
    CityBuildingManager::Instance()->CheckUnlockBuilding();
  }
  // A won level whose every car was red.
  static FragmentCollections RedCars(int cars) {
    FragmentCollections tally;
    for (int i = 0; i < cars; ++i) tally.UpdateCollection(CarType::Car_4_seat, ItemColor::Red);
    return tally;
  }
  void VisitCity() {
    GameService::Instance()->ShowHome();
    driver.Until("Main_Screen");
  }

  Driver driver;
};

TEST_F(CityTest, ABuildingUnlocksOnceAtItsLevel) {
  ReachLevel(1);
  EXPECT_THAT(Player().UserData().CityProgression.ListBuildDingDataUnLocked, IsEmpty());
  ReachLevel(2);
  ReachLevel(2);
  ASSERT_EQ(Player().UserData().CityProgression.ListBuildDingDataUnLocked.size(), 1u);
  EXPECT_TRUE(Player().IsBuildingUnlocked("School"));
}

TEST_F(CityTest, AWinBuildsTheSchoolUpToCompletionAndTheRestIsLost) {
  ReachLevel(2);
  Player().GetBuildingDataByName("School")->buildingCurrentFrangment = 9;
  CityBuildingManager::Instance()->UpdateCollection(RedCars(10));
  VisitCity();
  const BuildDingData& school = *Player().GetBuildingDataByName("School");
  EXPECT_EQ(school.buildingCurrentFrangment, 12);
  EXPECT_EQ(school.buildingState, BuildingState::State_Complete);
  // Three cars come, and once the last is in, the finished school is shown with its pointer.
  ASSERT_TRUE(driver.WaitFor([&] { return school.buildingPreState == BuildingState::State_Complete; }, 15));
  EXPECT_TRUE(school.isShowTutorial);
  EXPECT_EQ(school.contentData.contentFragment, 0);
}

TEST_F(CityTest, ATallyWithoutFragmentsIsNotKept) {
  CityBuildingManager& city = *CityBuildingManager::Instance();
  city.UpdateCollection(RedCars(2));
  city.UpdateCollection(FragmentCollections{});
  ASSERT_TRUE(city.GetFragmentCollections());
  EXPECT_EQ(city.GetFragmentCollections()->GetFragmentInCarCollection(CarType::Car_4_seat, ItemColor::Red), 2);
  city.SetUpdated();
  EXPECT_FALSE(city.GetFragmentCollections());
  EXPECT_FALSE(city.IsNewUpdate());
}

}  // namespace
