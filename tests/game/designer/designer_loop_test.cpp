// The designer's loop, whole: the sample sheets and maps of docs/designer-sample served from this machine, reloaded
// in creative mode, and played.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "drive/driver.h"
#include "drive/journeys.h"
#include "engine/ports/files.h"
#include "framework/screens/gui_manager.h"
#include "game/config/game_config_manager.h"
#include "game/config/level_config.h"
#include "game/designer/parse_map.h"
#include "game/designer/ui_config.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/board/map_creator.h"
#include "support/loopback_server.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// An unreadable path gives nullopt, so Answer can tell a file that isn't there from one that is
// there and empty. Paths are relative to docs/designer-sample, which lies beside the asset folder.
std::optional<std::string> Sample(const std::string& path) {
  std::ifstream in(fs::path(DefaultAssetFolder()).parent_path() / "docs/designer-sample" / path);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DesignerLoopTest : public testing::Test {
 protected:
  DesignerLoopTest() {
    driver.WaitFor([this] { return driver.GetWorld().SceneName() == "GamePlay"; });
    UIConfig::SetIsEnableCreativeMode(true);
    UIConfig::SetDeverloperIndex(1);
  }

  // The cases run from special to general: failSheets beats everything, then the two sheets a test
  // can replace, then the sample's own sheets. Whatever is left is looked up as a plain sample
  // file, and only then comes a 404.
  LoopbackServer::Reply Answer(const std::string& path) {
    std::lock_guard lock(mutex);
    if (path.starts_with("/spreadsheets/d/sample/export?")) {
      if (failSheets) return {.status = 500};
      // The tab is everything after the last "gid=", so a query ending in "gid=P1" gives "P1".
      // This holds only while gid is the last parameter.
      const std::string tab = path.substr(path.rfind("gid=") + 4);
      // The optional is tested and not its text, so a test replaces the sheet by assigning the
      // member at all.
      if (tab == "0" && levelSheet) return {.body = *levelSheet};
      if (tab == "P1" && firstLines) return {.body = *firstLines};
      if (auto sheet = Sample("sheets/sample/" + tab + ".csv")) {
        // The sample's links name the designer's own server.
        std::string text = *sheet;
        // The 21 is the length of the address searched for, and has to change with it. Each turn
        // searches again from the start until no occurrence is left.
        for (std::size_t at; (at = text.find("http://127.0.0.1:8000")) != std::string::npos;)
          text.replace(at, 21, server.Url(""));
        return {.body = text};
      }
    }
    // The leading slash is cut because joining an absolute path to a folder with std::filesystem
    // would drop the folder.
    if (auto file = Sample(path.substr(1))) return {.body = *file};
    return {.status = 404};
  }
  // Runs a reload of the game's own and waits until its overlay has gone.
  void Reload(void (GameService::*reload)()) {
    (GameService::Instance()->*reload)();
    // One frame runs before the wait, since a wait begun before the overlay is up could end at
    // once and let the test read the old table.
    driver.Frame();
    ASSERT_TRUE(
        driver.WaitFor([] { return !GUIManagerBase::Instance()->IsOpen(GUIName::GUI_LoadingAds_ScreenHandler); }, 20));
  }
  const LevelConfig& Levels() { return *GameConfigManager::Instance()->LevelConfig; }
  int CountLogs(std::string_view text) {
    return int(std::ranges::count_if(log, [text](const std::string& line) { return line.find(text) != npos; }));
  }

  static constexpr auto npos = std::string::npos;
  std::mutex mutex;
  std::optional<std::string> levelSheet;
  std::optional<std::string> firstLines;
  bool failSheets = false;
  // Members are built in the order declared and destroyed in reverse. The server must come before
  // the driver, whose prepare step asks for its URL, and the log before the driver too, so that
  // the subscribed callback never outlives the vector it fills.
  LoopbackServer server{[this](const std::string& path) { return Answer(path); }};
  std::vector<std::string> log;
  // The prepare step points sheetHost at the loopback server before the game starts. The doubled
  // braces are fmt's escape for single ones.
  Driver driver{DriveOptions{.prepare = [this](Platform& platform) {
    platform.files->WriteData("services.json", fmt::format(R"({{"sheetHost": "{}"}})", server.Url("")));
  }}};
  // The value is never read: the member exists so that its initialiser subscribes to the log once
  // the driver has been built. Lines logged during the driver's construction are therefore not in
  // the vector.
  bool listening = [this] {
    driver.GetWorld().OnLog.Add(&driver.GetWorld(), [this](const std::string& line) { log.push_back(line); });
    return true;
  }();
};

TEST_F(DesignerLoopTest, SheetsAndMapsReloadAndTheLevelPlaysTheDrawnMap) {
  Reload(&GameService::ReloadLevelConfig);
  ASSERT_EQ(Levels().MaxLevel(), 2);
  // Indices count from 0, so entry 0 is level 1 and entry 1, checked below, is level 2.
  const SubLevelConfig& first = Levels().LevelDatasConfig[0].SubLevelsConfig[0];
  EXPECT_EQ(first.MapDataID, "M_A");
  ASSERT_EQ(first.ListLinePassenger.size(), 1u);
  EXPECT_EQ(first.ListLinePassenger[0].ListGroupPassenger[0].Red, 8);
  EXPECT_EQ(Levels().LevelDatasConfig[1].SubLevelsConfig[0].ListLinePassenger.size(), 2u);
  EXPECT_TRUE(driver.GetWorld().platform.files->ReadData("SubLevelConfig_passenger_P2"));

  // With both limits at 0 the reload still fetches the maps of both levels, as the loop below
  // checks for M_A and M_B.
  GameService::Instance()->SetMinLevelReloadConfig(0);
  GameService::Instance()->SetMaxLevelReloadConfig(0);
  Reload(&GameService::ReloadMapDataConig);
  GoHome(driver);
  for (const char* map : {"M_A.txt", "M_B.txt"}) EXPECT_TRUE(ParseMap::TryParseMap(map)) << map;

  driver.Press("Main_Screen.OnPlayClicked");
  // The board is looked up afresh on every call, because there is none until the level has
  // started, and even then its cars may not be placed yet.
  auto board = [this] { return driver.GetWorld().FindFirst<MapCreator>(); };
  ASSERT_TRUE(driver.WaitFor([&board] { return board() && board()->GetTotalCar() > 0; }));
  // The drawn map's three cars, where the default map that stands in for a missing one has twelve.
  EXPECT_EQ(board()->GetTotalCar(), 3) << testing::PrintToString(log);
  driver.Until("MessagePopup");
  EXPECT_TRUE(driver.Shows("Level infor"));
  // The 8 cats are the Red count read from the sheet above, and the drawn cars give 8 Red seats,
  // so the difference is 8 - 8 = 0.
  EXPECT_TRUE(driver.Shows("--> Car Red [8], Cat Red [8], diff = 0"));
}

TEST_F(DesignerLoopTest, AFailedOrUnreadableSheetLeavesTheTableAsItWas) {
  const auto before = GameConfigManager::Instance()->LevelConfig;
  failSheets = true;
  Reload(&GameService::ReloadLevelConfig);
  EXPECT_EQ(GameConfigManager::Instance()->LevelConfig->MaxLevel(), before->MaxLevel());
  // The refused answer is not stored either, so a later start can't pick it up from the data
  // folder.
  EXPECT_FALSE(driver.GetWorld().platform.files->ReadData("LevelDataConfig.text"));

  failSheets = false;
  for (const char* sheet : {"Level,IsHard\n1,maybe\n", "", "Level,MapDataID\n0,M_A\n"}) {
    levelSheet = sheet;
    Reload(&GameService::ReloadLevelConfig);
    EXPECT_EQ(GameConfigManager::Instance()->LevelConfig->MaxLevel(), before->MaxLevel()) << sheet;
  }
  // Rows are counted from 1 with the header included, so the "maybe" under IsHard, in the first
  // line of data, is reported as row 2.
  EXPECT_GE(CountLogs("LevelDataConfig.text: row 2, column IsHard"), 1);
  EXPECT_GE(CountLogs("LevelDataConfig.text: row 1"), 1);
}

TEST_F(DesignerLoopTest, ATabOfMoreCatsThanALotCanSeatLeavesTheLinesAsTheyWere) {
  // The first reload brings in the sample's line of 8 Red cats. The second then has a known table
  // to leave alone.
  Reload(&GameService::ReloadLevelConfig);
  // Only the last line is at fault. It is row 3, because the header is row 1.
  firstLines = "LineID,Red,Blue\n1,8,6\n1,1000000000,0\n";
  Reload(&GameService::ReloadLevelConfig);
  const auto& lines = Levels().LevelDatasConfig[0].SubLevelsConfig[0].ListLinePassenger;
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].ListGroupPassenger.size(), 1u);
  EXPECT_EQ(lines[0].ListGroupPassenger[0].Red, 8);
  EXPECT_EQ(CountLogs("SubLevelConfig_passenger_P1: row 3: 1000000000 Red cats are more than a lot has seats for"), 1);
}

TEST_F(DesignerLoopTest, AnIdCannotNameAFileOutsideTheDataFolder) {
  levelSheet = "Level,MapDataID,PassengerID,MapDataLoadLink\n1,../../escape,../prefs,\n";
  Reload(&GameService::ReloadLevelConfig);
  EXPECT_GE(CountLogs("cannot name a file"), 1);
  Reload(&GameService::ReloadMapDataConig);
  EXPECT_GE(CountLogs("---> Failed load level [1] map [../../escape]"), 1);
  // The server keeps the paths it was asked for, so this shows that the refused passenger id never
  // became a request.
  EXPECT_THAT(server.Paths(), testing::Not(testing::Contains(testing::HasSubstr("prefs"))));
}

}  // namespace
