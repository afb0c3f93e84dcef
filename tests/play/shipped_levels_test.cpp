// Every shipped level played to its end by each bot, from the home screen by touches: none may leave a player stuck.
#include <gtest/gtest.h>

#include "drive/play.h"
#include "engine/ports/key_value_store.h"
#include "game/player/user_data.h"
#include "game/player/user_data_service.h"

using namespace engine;

namespace {

constexpr int kShippedLevels = 8;

struct ShippedLevel {
  int level;
  Bot bot;
};

class ShippedLevelPlayTest : public testing::TestWithParam<ShippedLevel> {};

TEST_P(ShippedLevelPlayTest, TheBotPlaysTheLevelToAnEnd) {
  const auto [level, bot] = GetParam();
  Driver driver({.prepare = [level](Platform& platform) {
    UserData record;
    record.CurrentLevel = record.CurrentFakeLevel = level;
    platform.store->Set(UserDataService::USER_DATA_PREF, record.ToJSonString());
  }});
  ASSERT_TRUE(driver.WaitFor([&driver] { return driver.IsShown("Main_Screen"); }));
  // The day's popups are closed the plain way.
  for (int popup = 0; popup < 5 && !driver.CanPress("Main_Screen.OnPlayClicked"); ++popup) {
    driver.Back();
    driver.Wait(1);
  }
  driver.PressWhenReady("Main_Screen.OnPlayClicked");
  ASSERT_TRUE(driver.WaitFor([] { return LevelView::Read() && LevelView::Read()->takesTaps; }));
  EXPECT_NE(Play(driver, bot), "stuck");
}

std::vector<ShippedLevel> AllLevels() {
  std::vector<ShippedLevel> cases;
  for (int level = 2; level <= kShippedLevels; ++level) {
    for (Bot bot : {Bot::planner, Bot::greedy, Bot::random}) cases.push_back({level, bot});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelPlayTest, testing::ValuesIn(AllLevels()), [](const auto& info) {
  return fmt::format("Level{}_{}", info.param.level, EnumName(info.param.bot));
});

}  // namespace
