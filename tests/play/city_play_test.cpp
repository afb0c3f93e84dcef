// The town built by playing: won levels of red cars raise the school, and then their red cats fill its battle pass.
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "framework/screens/gui_manager.h"
#include "game/city/building_config.h"
#include "game/city/city_building_manager.h"
#include "game/city/school/battle_pass_popup.h"
#include "game/city/school/school_building.h"
#include "game/player/user_data_service.h"
#include "support/puzzle_test.h"

using namespace engine;

namespace {

bool IsOpen(int screen) { return GUIManagerBase::instance()->IsOpen(screen); }
bool IsHome() {
  return World::Current().SceneName() == "CityBuilding" &&
         GUIManagerBase::instance()->IsShowed(GUIName::GUI_Main_ScreenHandler) &&
         !IsOpen(GUIName::GUI_Transition_ScreenHandler);
}

class CityPlayTest : public PuzzleTest {
 protected:
  // Six red taxis and their cats.
  void WinAndGoHome() {
    for (int car = 0; car < 6; ++car) SendCar(car);
    ASSERT_TRUE(RunUntil([] { return IsOpen(GUIName::GUI_ResultScreenHandler); }));
    Press("ResultScreen.OnClaimClicked");
    ASSERT_TRUE(RunUntil(IsHome));
    // Past the first levels, the trail's ladder and the calendar of a new day open by themselves, once a day.
    Pass(1);
    if (IsOpen(GUIName::GUI_RewardTrailEventPopupHandler)) Press("RewardTrailEventPopup.OnCloseClicked");
    if (IsOpen(GUIName::GUI_DailyRewardPopupHandler)) Press("DailyRewardPopup.OnCloseClicked");
    // The week's trail collects red taxis too: its pieces are claimed before the next level.
    if (RunUntil([] { return Reachable("RewardTrailEventUI.OnClaimFragmentClicked"); }, 3)) {
      Press("RewardTrailEventUI.OnClaimFragmentClicked");
      Pass(4);
    }
  }
  static bool Reachable(std::string_view button) {
    return std::ranges::any_of(ControlsOnScreen(), [button](const ControlOnScreen& each) {
      return each.reachable && each.control->name == button;
    });
  }
  void PlayNext() {
    Press("Main_Screen.OnPlayClicked");
    ASSERT_TRUE(RunUntil([this] {
      const auto view = LevelView::Read();
      return view && view->takesTaps && World::Current().SceneName() == "GamePlay";
    }));
  }
  // The pixels that a control covers on the screen.
  static std::pair<Vec2, Vec2> ScreenBox(std::string_view button) {
    for (const ControlOnScreen& each : ControlsOnScreen()) {
      if (each.control->name != button) continue;
      const Rect rect = Ref(each.control->GetObject().Get<RectTransform>())->LocalRect();
      const Vec2 a = ScreenPointOf(each.control->GetObject(), {rect.min, 0});
      const Vec2 b = ScreenPointOf(each.control->GetObject(), {rect.max, 0});
      return {glm::min(a, b), glm::max(a, b)};
    }
    ADD_FAILURE() << button << " is not on the screen";
    return {};
  }
  // The store's sheet comes a frame or two after the tap that asks for it.
  bool TapOpensPurchase(Vec2 point) {
    Tap(point);
    Pass(0.2f);
    return World::Current().FindRoot("[Purchase]") != nullptr;
  }
  static const BuildDingData& School() { return *UserDataService::Instance()->GetBuildingDataByName("School"); }
};

TEST_F(CityPlayTest, WonLevelsBuildTheSchoolAndThenFillItsBattlePass) {
  Start({.cars = "R4 R4 R4 R4 R4 R4", .lines = {"RRRRRRRRRRRRRRRRRRRRRRRR"}, .unlockSlot = 7, .level = 2});
  WinAndGoHome();
  ASSERT_TRUE(UserDataService::Instance()->IsBuildingUnlocked("School"));
  EXPECT_EQ(School().buildingCurrentFrangment, 6);
  EXPECT_NE(School().buildingState, BuildingState::State_Complete);
  // Many wins later, one short of the last six fragments.
  const int complete = CityBuildingManager::Instance()
                           ->Buildings()
                           .FindShared(BuildingConfig::BuildingNameEnum::School)
                           ->GetMaxProgress();
  UserDataService::Instance()->GetBuildingDataByName("School")->buildingCurrentFrangment = complete - 6;

  PlayNext();
  WinAndGoHome();
  EXPECT_EQ(School().buildingCurrentFrangment, complete);
  EXPECT_EQ(School().buildingState, BuildingState::State_Complete);
  // The level that completes the school brings nothing to its content.
  ASSERT_TRUE(RunUntil([] { return School().buildingPreState == BuildingState::State_Complete; }));
  EXPECT_FALSE(UserDataService::Instance()->IsBattlePassCompleteOrder(1));

  // 24 red cats: the first three orders of 8 are filled, and the battle pass opens by itself.
  PlayNext();
  WinAndGoHome();
  for (int order : {1, 2, 3}) EXPECT_TRUE(UserDataService::Instance()->IsBattlePassCompleteOrder(order)) << order;
  EXPECT_EQ(School().contentData.contentOrder, 4);
  ASSERT_TRUE(RunUntil([] { return GUIManagerBase::instance()->IsShowed(GUIName::GUI_BattlePassPopupHandler); }, 20));
  Pass(1);
  const BattlePassPopup& pass =
      *GUIManagerBase::instance()->GetGUI<BattlePassPopup>(GUIName::GUI_BattlePassPopupHandler);
  // It stands at order 4, and says how it got there in one go.
  EXPECT_EQ(pass.ProgressTargetTxt->Text(), "4");
  EXPECT_TRUE(pass.CompletedTxt->IsActiveAndEnabled());
  EXPECT_EQ(pass.CompletedTxt->Text(), "Your last win completed Lv 1 to 3 of the pass!");
  const int coins = UserDataService::Instance()->Ticket_count();
  // The list stands at the current order, past the first, whose claim a touch reaches once the list is scrolled back.
  const auto& first = *pass.battlePassItemUIControllers[0]->normalItem;
  EXPECT_FALSE(IsReachable(*first.claimButton));
  ScrollIntoView(*first.claimButton);
  Press("BattlePassItemNormalUI.OnClaimClicked");
  EXPECT_EQ(UserDataService::Instance()->Ticket_count(), coins + 50);
  EXPECT_TRUE(UserDataService::Instance()->IsBattlePassNormalRewardClaimed(1));

  // Asked for its sheet as the player sets off for a level, the school keeps it for the next visit.
  Press("BattlePassPopup.HideGUIQueue");
  ASSERT_TRUE(RunUntil([] { return !IsOpen(GUIName::GUI_BattlePassPopupHandler); }));
  World::Current().FindFirst<SchoolBuilding>()->buildingUIBase->ShowContent();
  Press("Main_Screen.OnPlayClicked");
  bool sheetShown = false;
  ASSERT_TRUE(RunUntil([&] {
    sheetShown |= IsOpen(GUIName::GUI_BattlePassPopupHandler);
    return World::Current().SceneName() == "GamePlay" && !IsOpen(GUIName::GUI_Transition_ScreenHandler);
  }));
  EXPECT_FALSE(sheetShown);
}

// The battle pass opens by itself a few seconds after the player comes home, as a finger may be on its way to PLAY.
TEST_F(CityPlayTest, APopupThatOpensByItselfTakesNoTapMeantForWhatLayBeneath) {
  Start({.cars = "R4 R4 R4 R4 R4 R4", .lines = {"RRRRRRRRRRRRRRRRRRRRRRRR"}, .unlockSlot = 7, .level = 2});
  BuildDingData& school = *UserDataService::Instance()->GetBuildingDataByName("School");
  school.buildingState = school.buildingPreState = BuildingState::State_Complete;
  school.buildingCurrentFrangment = CityBuildingManager::Instance()
                                        ->Buildings()
                                        .FindShared(BuildingConfig::BuildingNameEnum::School)
                                        ->GetMaxProgress();
  for (int car = 0; car < 6; ++car) SendCar(car);
  ASSERT_TRUE(RunUntil([] { return IsOpen(GUIName::GUI_ResultScreenHandler); }));
  Press("ResultScreen.OnClaimClicked");
  ASSERT_TRUE(RunUntil([] { return IsOpen(GUIName::GUI_BattlePassPopupHandler); }, 20));
  // Beneath it.
  ASSERT_TRUE(IsHome());
  const auto [playMin, playMax] = ScreenBox("Main_Screen.OnPlayClicked");
  // Its purchase, once it has zoomed in, and yet within its first half second.
  Pass(0.32f);
  ASSERT_TRUE(GUIManagerBase::instance()->IsShowed(GUIName::GUI_BattlePassPopupHandler));
  const auto [buyMin, buyMax] = ScreenBox("BattlePassPopup.OnBuyBattlePassVipClicked");
  EXPECT_FALSE(TapOpensPurchase((buyMin + buyMax) / 2.f));
  EXPECT_EQ(World::Current().SceneName(), "CityBuilding");

  // Once it takes taps, none of its purchases stands where PLAY was.
  ASSERT_TRUE(RunUntil([] { return Reachable("BattlePassPopup.OnBuyBattlePassVipClicked"); }));
  for (float x : {0.1f, 0.5f, 0.9f}) {
    for (float y : {0.1f, 0.5f, 0.9f}) {
      EXPECT_FALSE(TapOpensPurchase(glm::mix(playMin, playMax, Vec2(x, y)))) << x << ", " << y << " of PLAY";
    }
  }
  EXPECT_TRUE(IsOpen(GUIName::GUI_BattlePassPopupHandler));
  EXPECT_TRUE(TapOpensPurchase((buyMin + buyMax) / 2.f));
  Press("Purchase.Cancel");
}

}  // namespace
