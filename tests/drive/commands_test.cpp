/*
 * Drives the game through text commands and checks the replies, which are parsed as JSON. One test
 * takes the first level from its opening state to a win, so its commands build on what the earlier
 * ones left behind and their order matters. The other holds the help text against a fixed list of
 * command names.
 */
#include "drive/commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/puzzle/level/level_view.h"

namespace {

using Json = nlohmann::json;

Json Answer(Driver& driver, const std::string& command) { return Json::parse(RunCommand(driver, command)); }

TEST(DriveCommandsTest, TheFirstLevelIsReadTouchedAndPlayedToItsEnd) {
  Driver driver;
  // Read() is tested before takesTaps is looked at, because the condition is also polled while
  // there is no level to read.
  ASSERT_TRUE(driver.WaitFor([] { return LevelView::Read() && LevelView::Read()->takesTaps; }));
  const Json level = Answer(driver, "state")["level"];
  ASSERT_FALSE(level.is_null());
  EXPECT_EQ(level["state"], "TryFindMatches");
  ASSERT_FALSE(level["cars"].empty());
  EXPECT_EQ(level["cars"][0]["where"], "lot");
  EXPECT_EQ(level["slots"][0]["type"], "VIP");
  EXPECT_FALSE(level["lines"][0].empty());

  // The tutorial's hand comes to the first car.
  driver.Wait(3);
  EXPECT_EQ(Answer(driver, "car 99")["ok"], false);
  EXPECT_EQ(Answer(driver, "car 0")["ok"], true);
  driver.Wait(1.5f);
  // Its cats head the line, so it may already have filled and be on its way out.
  EXPECT_NE(Answer(driver, "state")["level"]["cars"][0]["where"], "lot");

  EXPECT_EQ(Answer(driver, "play chess")["ok"], false);
  EXPECT_EQ(Answer(driver, "play planner")["outcome"], "won");
}

TEST(DriveCommandsTest, HelpNamesEveryCommandThatIsUnderstoodAndNoOther) {
  Driver driver;
  std::vector<std::string> named;
  // Kept in a named value, since a loop straight over Answer(...)["commands"] could walk into a
  // temporary that is already gone.
  const Json help = Answer(driver, "help");
  for (const Json& usage : help["commands"]) {
    const std::string line = usage.get<std::string>();
    // Cuts at the first space or colon, so "press NAME [N]: touch" gives "press". A line with
    // neither is kept whole.
    named.push_back(line.substr(0, line.find_first_of(" :")));
  }
  EXPECT_THAT(named, testing::UnorderedElementsAre("wait", "until", "state", "tap", "drag", "press", "car", "play",
                                                   "type", "back", "home", "monkey", "shot", "help", "quit"));
  EXPECT_EQ(Answer(driver, "dance")["error"], "unknown command dance");
  EXPECT_EQ(CommandUsage("press"),
            "press NAME [N]: touch the Nth (from 0) button of that name, such as "
            "Main_Screen.OnPlayClicked");
}

}  // namespace
