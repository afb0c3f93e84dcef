/*
 * Checks the city's buildings, their content targets and the lucky wheel, mostly by running the
 * game through a driver that steps frames and presses buttons by name. The stage table and the
 * wheel's arithmetic are tested without a running game. Elsewhere the usual path is to raise the
 * level so that buildings unlock, write the building's progress through the pointer the player
 * service returns, hand the city manager a tally of cars if needed, and then visit the city. That
 * order matters: the building data is dereferenced unchecked, so the level has to come first, and
 * the visit acts on what was written before it.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/ports/files.h"
#include "framework/screens/gui_manager.h"
#include "framework/storage/config_reader.h"
#include "game/city/building_config.h"
#include "game/city/building_ui.h"
#include "game/city/church/church_building.h"
#include "game/city/city_building_manager.h"
#include "game/city/market/lucky_wheel_config.h"
#include "game/city/market/lucky_wheel_popup.h"
#include "game/city/school/battle_pass_config.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "game/services/advert_card.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(BuildingConfigTest, AStageHoldsItsBothEndsAndAGapInTheTableIsRefused) {
  const char* good = R"({"buildingName": "School", "levelUnlock": 2, "unlockColor": "Red", "unlockType": "AllCar",
    "contentType": "Cat", "unlockIcon": "icons/car_4", "progressIcon": "icons/cat", "buildingStateConfigs": [
    {"minFragment": 0, "maxFragment": 3, "state": "State_StartConstruction"},
    {"minFragment": 4, "maxFragment": 7, "state": "State_UnderConstruction"},
    {"minFragment": 8, "maxFragment": 8, "state": "State_Complete"}]})";
  // Both ends of a stage belong to it: 3 is still the first stage and 4 already the second. A
  // count past the table, such as 99, gives the last stage instead of nothing.
  const auto school = ConfigReader::Parse(good, "buildings.json").As<BuildingConfig>();
  EXPECT_EQ(school.GetMaxProgress(), 8);
  EXPECT_EQ(school.GetBuildingStateConfig(3)->state, BuildingState::State_StartConstruction);
  EXPECT_EQ(school.GetBuildingStateConfig(4)->state, BuildingState::State_UnderConstruction);
  EXPECT_EQ(school.GetBuildingStateConfig(8)->state, BuildingState::State_Complete);
  EXPECT_EQ(school.GetBuildingStateConfig(99)->state, BuildingState::State_Complete);
  std::string gap = good;
  // The 16 characters replaced are exactly the key, colon, space and digit. The stages then run 0
  // to 3 and 5 to 7, so a count of 4 has no stage and parsing has to throw.
  gap.replace(gap.find("\"minFragment\": 4"), 16, "\"minFragment\": 5");
  EXPECT_THROW(ConfigReader::Parse(gap, "buildings.json").As<BuildingConfig>(), engine::AssetError);
}

class CityTest : public testing::Test {
 protected:
  // Lets the game run until the GamePlay scene is up, because the tests use the singletons from
  // their first line.
  CityTest() {
    driver.WaitFor([this] { return driver.GetWorld().SceneName() == "GamePlay"; });
  }

  static UserDataService& Player() { return *UserDataService::Instance(); }
  static int MaxProgress(BuildingConfig::BuildingNameEnum name) {
    return CityBuildingManager::Instance()->Buildings().FindShared(name)->GetMaxProgress();
  }
  // Sets the real and the fake level together before the unlock check, which is called by hand
  // here because no level is actually won.
  void ReachLevel(int level) {
    Player().SetCurrentLevel(level);
    Player().SetCurrentFakeLevel(level);
    CityBuildingManager::Instance()->CheckUnlockBuilding();
  }
  // A won level whose every car was red.
  static FragmentCollections RedCars(int cars) {
    FragmentCollections tally;
    // One call adds one car: RedCars(2) reads back as 2 for red four-seaters.
    for (int i = 0; i < cars; ++i) tally.UpdateCollection(CarType::Car_4_seat, ItemColor::Red);
    return tally;
  }
  // The popups of a visit, closed as they come to the top: the first-time offer, the trail's ladder and the calendar of
  // a new day.
  void VisitCity() {
    // Goes home and returns once the main screen has stayed free of the listed popups for a while,
    // so that a later press is not caught by one of them.
    GameService::Instance()->ShowHome();
    driver.Until("Main_Screen");
    constexpr std::pair<const char*, const char*> kPopups[] = {
        {"FirstTimeOfferPopup", "FirstTimeOfferPopup.OnCloseClicked"},
        {"RewardTrailEventPopup", "RewardTrailEventPopup.OnCloseClicked"},
        {"DailyRewardPopup", "DailyRewardPopup.OnCloseClicked"}};
    // Counts frames in a row without a listed popup. A popup sets the count to 0 and the loop then
    // steps it to 1, so 89 more quiet frames must follow the last one. This leaves time for a
    // popup that opens only after another has closed.
    for (int quietFrames = 0; quietFrames < 90; ++quietFrames) {
      driver.Frame();
      for (const auto& [screen, close] : kPopups) {
        if (!driver.IsShown(screen)) continue;
        // A popup can be on screen before its close button takes a press. The count is reset in
        // that case too, so the loop keeps waiting for the button.
        if (driver.CanPress(close)) driver.Press(close);
        quietFrames = 0;
      }
    }
  }

  // GoogleTest builds a new fixture for each test, so each one starts its own driver.
  Driver driver;
};

TEST_F(CityTest, ABuildingUnlocksOnceAtItsLevel) {
  ReachLevel(1);
  EXPECT_THAT(Player().UserData().CityProgression.ListBuildDingDataUnLocked, IsEmpty());
  ReachLevel(2);
  // The repeat at the same level is the point: a second unlock check must leave the list at one
  // entry, not add the school again.
  ReachLevel(2);
  ASSERT_EQ(Player().UserData().CityProgression.ListBuildDingDataUnLocked.size(), 1u);
  EXPECT_TRUE(Player().IsBuildingUnlocked("School"));
}

TEST_F(CityTest, AWinBuildsTheSchoolUpToCompletionAndTheRestIsLost) {
  ReachLevel(2);
  const int complete = MaxProgress(BuildingConfig::BuildingNameEnum::School);
  // Leaves room for three fragments. Of the ten red cars handed over next, three complete the
  // school and seven are dropped.
  Player().GetBuildingDataByName("School")->buildingCurrentFrangment = complete - 3;
  CityBuildingManager::Instance()->UpdateCollection(RedCars(10));
  VisitCity();
  // Held by reference so that the wait below sees buildingPreState change. The count and
  // buildingState are already final when the visit returns, while buildingPreState catches up as
  // the cars arrive.
  const BuildDingData& school = *Player().GetBuildingDataByName("School");
  EXPECT_EQ(school.buildingCurrentFrangment, complete);
  EXPECT_EQ(school.buildingState, BuildingState::State_Complete);
  // Three cars come, and once the last is in, the finished school is shown with its pointer.
  ASSERT_TRUE(driver.WaitFor([&] { return school.buildingPreState == BuildingState::State_Complete; }, 15));
  EXPECT_TRUE(school.isShowTutorial);
  // The seven surplus cars must not spill over into the finished school's content target.
  EXPECT_EQ(school.contentData.contentFragment, 0);
}

TEST_F(CityTest, ATallyWithoutFragmentsIsNotKept) {
  CityBuildingManager& city = *CityBuildingManager::Instance();
  city.UpdateCollection(RedCars(2));
  // An empty tally must neither replace nor clear the one waiting, so the two red cars are still
  // there afterwards. Only SetUpdated drops them.
  city.UpdateCollection(FragmentCollections{});
  ASSERT_TRUE(city.GetFragmentCollections());
  EXPECT_EQ(city.GetFragmentCollections()->GetFragmentInCarCollection(CarType::Car_4_seat, ItemColor::Red), 2);
  city.SetUpdated();
  EXPECT_FALSE(city.GetFragmentCollections());
  EXPECT_FALSE(city.IsNewUpdate());
}

}  // namespace

namespace {

TEST_F(CityTest, AFullTargetLightsItsBuildingsDot) {
  ReachLevel(8);
  for (const char* name : {"Market", "Church"}) {
    BuildDingData& building = *Player().GetBuildingDataByName(name);
    // With both states equal there is no construction left to play out, and the visit deals with a
    // finished building.
    building.buildingState = building.buildingPreState = BuildingState::State_Complete;
    building.buildingCurrentFrangment = MaxProgress(Utils::ParseEnum<BuildingConfig::BuildingNameEnum>(name));
    building.contentData.contentFragment = 10;
  }
  VisitCity();
  driver.Wait(1);
  int lit = 0;
  for (const auto& root : driver.GetWorld().Roots()) {
    // Adds 1 for each dot whose icon is active, over all the scene's roots. Expecting exactly 2
    // also means that the dot of any other building stays dark.
    root->ForEachInChildren<BuildContentNotification>(
        [&](BuildContentNotification& dot) { lit += dot.icon->ActiveSelf(); });
  }
  EXPECT_EQ(lit, 2);
}

}  // namespace

namespace {

TEST(LuckyWheelTest, PiecesAreDrawnByWeightAndLandInTheMiddleOfTheirWedge) {
  std::vector<MarketLuckyWheelItemSO> pieces(3);
  // The other two pieces keep their default Chance. The expected shares of a quarter, a quarter
  // and a half hold only if that default is 100, giving 100 + 100 + 200.
  pieces[2].Chance = 200;
  const std::vector<float> weights = AccumulatedWeights(pieces);
  std::array<int, 3> landed{};
  constexpr int kDraws = 4000;
  // The draws are spaced evenly over 0 to 1 instead of being random, so the counts come out near
  // 1000, 1000 and 2000 on every run and a tolerance of 2 is enough.
  for (int i = 0; i < kDraws; ++i) ++landed[PieceForDraw(weights, (i + 0.5) / kDraws)];
  EXPECT_NEAR(landed[2], kDraws / 2, 2);
  EXPECT_NEAR(landed[0], kDraws / 4, 2);
  // When all chances are 0 there is no weight to divide the draw by, and the first piece is the
  // answer.
  EXPECT_EQ(PieceForDraw(AccumulatedWeights(std::vector<MarketLuckyWheelItemSO>(3, {.Chance = 0})), 0.7), 0);

  // Eight pieces get 45 degrees each, so the middle of piece 2 is at -90. The last argument moves
  // the stop 16.875 degrees to either side, three quarters of the half wedge of 22.5, which keeps
  // the pointer off the borders.
  EXPECT_FLOAT_EQ(LandingAngle(2, 8, 0), -73.125f);
  EXPECT_FLOAT_EQ(LandingAngle(2, 8, 1), -106.875f);
  // Seven pieces share the whole turn too: the last one's middle is not pulled toward the first.
  EXPECT_NEAR(LandingAngle(6, 7, 0.5f), -6 * 360.f / 7, 1e-3f);
}

TEST_F(CityTest, TheMarketsTargetTakesWhatFitsAndAFullOneOpensTheWheel) {
  ReachLevel(8);
  Player().SetIsLuckySpinShowed(true);
  BuildDingData& market = *Player().GetBuildingDataByName("Market");
  market.buildingState = market.buildingPreState = BuildingState::State_Complete;
  market.buildingCurrentFrangment = MaxProgress(BuildingConfig::BuildingNameEnum::Market);
  market.contentData.contentFragment = 3;
  FragmentCollections tally;
  // A single ten-seat car has to lift the target from 3 to 10, so it counts for at least seven
  // here, not for one, and whatever exceeds 10 is cut off.
  tally.UpdateCollection(CarType::Car_10_seat, ItemColor::Blue);
  CityBuildingManager::Instance()->UpdateCollection(tally);
  VisitCity();
  EXPECT_EQ(market.contentData.contentFragment, 10);
  // Nothing is pressed to open the wheel: the full target brings it up during the visit.
  driver.Until("LuckyWheelPopup", 20);
  driver.Press("LuckyWheelPopup.SpinNormal");
  // Checked straight after the press, with no wait: the spin is paid for with the full target when
  // it starts, not when the wheel stops.
  EXPECT_EQ(market.contentData.contentOrder, 2);
  EXPECT_EQ(market.contentData.contentFragment, 0);
}

TEST_F(CityTest, AFullChurchOrderIsClaimedOnceAndTheNextOrderStarts) {
  ReachLevel(8);
  BuildDingData& church = *Player().GetBuildingDataByName("Church");
  church.buildingState = church.buildingPreState = BuildingState::State_Complete;
  church.buildingCurrentFrangment = MaxProgress(BuildingConfig::BuildingNameEnum::Church);
  church.contentData.contentFragment = 10;
  VisitCity();
  driver.Wait(1);
  // Index 2 picks the church's button among those of the same name; the wheel tests use 1 for the
  // market's.
  driver.Press("BuildingUIBase.ShowContent", 2);
  driver.Until("ChurchRewardPopup");
  const int coins = Player().Ticket_count();
  auto& popup = *GUIManagerBase::Instance()->GetGUI<ChurchRewardPopup>(GUIName::GUI_ChurchRewardPopupHandler);
  // Called directly, since a second press through the driver would depend on the button still
  // being there. The second claim must add nothing: 150 coins and one step of the order, not 300
  // and two.
  popup.OnClaimClicked();
  popup.OnClaimClicked();
  EXPECT_EQ(Player().Ticket_count(), coins + 150);
  EXPECT_EQ(church.contentData.contentOrder, 2);
  EXPECT_EQ(church.contentData.contentFragment, 0);
}

}  // namespace

namespace {

class WheelTest : public CityTest {
 protected:
  // Opens the wheel through the market's content button. The content target is not filled here, so
  // the tests that use it spin by advert.
  LuckyWheelPopup& OpenWheel() {
    ReachLevel(8);
    Player().SetIsLuckySpinShowed(true);
    BuildDingData& market = *Player().GetBuildingDataByName("Market");
    market.buildingState = market.buildingPreState = BuildingState::State_Complete;
    market.buildingCurrentFrangment = MaxProgress(BuildingConfig::BuildingNameEnum::Market);
    VisitCity();
    driver.Wait(1);
    driver.Press("BuildingUIBase.ShowContent", 1);
    driver.Until("LuckyWheelPopup");
    return *GUIManagerBase::Instance()->GetGUI<LuckyWheelPopup>(GUIName::GUI_LuckyWheelPopupHandler);
  }
};

TEST_F(WheelTest, AnAdvertClosedBeforeItsRewardGivesTheButtonsBack) {
  LuckyWheelPopup& wheel = OpenWheel();
  driver.Press("LuckyWheelPopup.SpinAds");
  // Closes the advert as soon as its button allows, without waiting for the reward. The spin
  // button must come back and the wheel must stand still.
  driver.PressWhenReady("Advert.Close", 10);
  ASSERT_TRUE(driver.WaitFor([&] { return driver.CanPress("LuckyWheelPopup.SpinAds"); }, 5));
  EXPECT_FALSE(wheel.marketLuckyWheel->IsSpinning());
}

TEST_F(WheelTest, ASpinUnderWayStillPaysWhenTheCityIsLeft) {
  LuckyWheelPopup& wheel = OpenWheel();
  // Gives every piece the same prize, so the payout is known whichever one is drawn.
  for (MarketLuckyWheelItemSO& piece : wheel.marketLuckyWheel->marketLuckyWheelItemSOs) {
    piece.ItemID = RewardType::Coin;
    piece.RewardAmount = 70;
  }
  const int coins = Player().Ticket_count();
  driver.Press("LuckyWheelPopup.SpinAds");
  ASSERT_TRUE(driver.WaitFor([&] { return driver.CanPress("Advert.Close"); }, 10));
  // Half a second past the reward time, so that closing the advert counts as having watched it and
  // the wheel starts.
  driver.Wait(Advert::kRewardSeconds + 0.5f);
  driver.Press("Advert.Close");
  ASSERT_TRUE(driver.WaitFor([&] { return wheel.marketLuckyWheel->IsSpinning(); }, 5));
  driver.Wait(2);
  // Starts a level, which leaves the city. Afterwards only the player's coins are read, not the
  // popup, so the check does not rely on the popup outliving the city.
  GameService::Instance()->PlayGame(/*isReplay=*/false);
  driver.Wait(2);
  EXPECT_EQ(Player().Ticket_count(), coins + 70);
}

}  // namespace
