// The popups that the home screen opens by itself after a level: each comes only when it has something to give.
#include <nlohmann/json.hpp>

#include "framework/screens/gui_manager.h"
#include "framework/storage/player_pref_keys.h"
#include "game/player/user_data_service.h"
#include "support/puzzle_test.h"

using namespace engine;

namespace {

using HomePopupsTest = PuzzleTest;

bool IsOpen(int screen) { return GUIManagerBase::instance()->IsOpen(screen); }

bool IsHome() {
  return World::Current().SceneName() == "CityBuilding" &&
         GUIManagerBase::instance()->IsShowed(GUIName::GUI_Main_ScreenHandler) &&
         !IsOpen(GUIName::GUI_Transition_ScreenHandler);
}

// The record's calendar as it stands before the game starts. The date of the last count is lost, so the start counts
// day 1 again whatever the record says was taken.
std::function<void(engine::KeyValueStore&)> Calendar(std::vector<int> normalTaken, bool vip,
                                                     std::vector<int> vipTaken) {
  return [=](engine::KeyValueStore& store) {
    store.Delete(PlayerPrefKeys::LastdayLoginForReward);
    const auto stored = store.Get(UserDataService::USER_DATA_PREF);
    nlohmann::json record = nlohmann::json::parse(std::get<std::string>(*stored));
    record["DailyLoginData"]["isBuyVIP"] = vip;
    record["DailyLoginData"]["listNormalRewardOrderClaimed"] = normalTaken;
    record["DailyLoginData"]["listVipRewardOrderClaimed"] = vipTaken;
    store.Set(UserDataService::USER_DATA_PREF, record.dump());
  };
}

TEST_F(HomePopupsTest, TheCalendarOpensByItselfOnlyWithARewardToTake) {
  struct Case {
    const char* what;
    std::vector<int> normalTaken;
    bool vip = false;
    std::vector<int> vipTaken;
    bool opens = false;
  };
  for (const Case& each : {
           Case{"nothing taken", {}, false, {}, true},
           Case{"the day's reward taken, no VIP", {1}, false, {}, false},
           Case{"the day's reward taken, its VIP reward waiting", {1}, true, {}, true},
           Case{"both of the day's rewards taken", {1}, true, {1}, false},
       }) {
    SCOPED_TRACE(each.what);
    log.clear();
    Start(
        {.cars = "R4", .lines = {"RRRR"}, .level = 5, .prepare = Calendar(each.normalTaken, each.vip, each.vipTaken)});
    if (HasFatalFailure()) return;
    ASSERT_EQ(CountLogs("---> DailyLoginManager ShowReward,"), 1);
    SendCar(0);
    ASSERT_TRUE(RunUntil([] { return IsOpen(GUIName::GUI_ResultScreenHandler); }));
    Press("ResultScreen.OnClaimClicked");
    ASSERT_TRUE(RunUntil(IsHome));
    EXPECT_EQ(RunUntil([] { return IsOpen(GUIName::GUI_DailyRewardPopupHandler); }, 3), each.opens);
  }
}

}  // namespace
