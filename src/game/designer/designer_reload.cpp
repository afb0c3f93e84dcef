// GameConfigManager's designer side: the two reloads of creative mode.
#include "engine/ports/files.h"
#include "engine/ports/http.h"
#include "engine/ports/platform.h"
#include "framework/services/debug_log_service.h"
#include "framework/services/service_settings.h"
#include "game/cards/card_pack_by_level.h"
#include "game/city/church/church_reward_config.h"
#include "game/city/school/battle_pass_config.h"
#include "game/config/game_config_manager.h"
#include "game/config/level_config.h"
#include "game/constants/constants.h"
#include "game/designer/csv_util.h"
#include "game/designer/designer_sheets.h"
#include "game/designer/ui_config.h"
#include "game/flow/game_service.h"
#include "game/rewards/daily/daily_login_manager.h"

using namespace engine;

namespace {

// The meeting point of a request and the routine that waits for it. It is held by shared_ptr, so
// the callback still has somewhere to write if the routine has ended before the response comes.
struct Download {
  bool done = false;
  HttpResponse response;
};

// Starts a request and returns at once; the caller waits on done. Without an address or a network
// it fills in an error and sets done itself, as no callback would come and the wait would never
// end.
void GetText(Component& owner, const std::string& url, const std::shared_ptr<Download>& download) {
  if (url.empty() || !Ports().http) {
    download->response.error = url.empty() ? "no address" : "no network";
    download->done = true;
    return;
  }
  Ports().http->Get(url, {&owner, [download](const HttpResponse& response) {
                            // The response goes in before done is set, since a waiting routine
                            // reads it once done is true.
                            download->response = response;
                            download->done = true;
                          }});
}

void Both(const std::string& line) {
  Log("{}", line);
  DebugLogService::Log(line);
}

// The debug log service receives the line as an error; the plain log receives it like any other.
void BothError(const std::string& line) {
  Log("{}", line);
  DebugLogService::LogError(line);
}

// Writes into the data folder and returns the full path, which callers use only for their log
// lines. A failed write is logged and not returned, so a reload still applies the rows it holds in
// memory.
std::string SaveFile(const std::string& fileName, const std::string& text) {
  std::string path = Ports().files->DataFolder() + "/" + fileName;
  Log("[SaveFile] {}: {}", fileName, path);
  if (!Ports().files->WriteData(fileName, text)) BothError("[SaveFile] could not write " + fileName);
  return path;
}

// The rows of a downloaded sheet; nothing, with the sheet, row and column in the log, when it does not read.
template <class T>
std::optional<std::vector<T>> Rows(const std::string& sheet, const Download& download) {
  if (!download.response.Ok()) {
    BothError(fmt::format("{}: the download failed: {}", sheet, download.response.error));
    return std::nullopt;
  }
  try {
    // Strict makes a row with too few fields log a warning but still count. A cell that does not
    // convert throws, which drops the whole sheet and lets the caller keep what it had.
    return CsvUtil::LoadObjects<T>(download.response.text, /*strict=*/true,
                                   [](const std::string& warning) { Log("{}", warning); });
  } catch (const CsvError& error) {
    BothError(fmt::format("{}: {}", sheet, error.what()));
    return std::nullopt;
  }
}

// The first row of cats that no level could hold, with its place in the sheet (the header is row 1).
std::optional<std::string> FirstFaultyRow(const std::vector<GroupPassenger>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Adding 2 skips the header and counts from 1, so index 3 is reported as row 5.
    if (const auto fault = rows[i].FindFault()) return fmt::format("row {}: {}", i + 2, *fault);
  }
  return std::nullopt;
}

std::string SheetHost() { return ServiceSettings::Current().sheetHost; }

// An empty link is a valid answer here: GetText turns it into a finished download with the error
// "no address", so that sheet is logged and skipped while the reload goes on.
std::string TabLink(const std::string& sheet, const std::string& tab) {
  const std::string host = SheetHost();
  return host.empty() || sheet.empty() ? "" : DesignerSheets::SheetLink(host, sheet, tab);
}

// Tab "tab" of a sheet: downloaded, read, saved as `file` and handed to `apply` when all of that went well.
template <class Row>
Routine ReloadSheet(Component& owner, std::string url, std::string file,
                    std::function<void(const std::vector<Row>&)> apply) {
  // The routine keeps its own share across the wait below, which is what makes the raw pointer in
  // the wait's condition valid. The owner is held by reference and must outlive the routine.
  auto download = std::make_shared<Download>();
  GetText(owner, url, download);
  co_await Until([d = download.get()] { return d->done; });
  // Reading comes before saving, so a sheet that fails leaves both the saved file and the current
  // config untouched. A sheet with nothing below its header counts as read, and apply then gets an
  // empty list.
  if (auto rows = Rows<Row>(file, *download)) {
    SaveFile(file, download->response.text);
    apply(*rows);
  }
}

}  // namespace

std::string GameConfigManager::LevelConfig_GoogleSheetLink() const {
  // In creative mode the designer picked by index decides the sheet, and GetDevData falls back to
  // the first designer for an index it does not find. Otherwise the default from the game play
  // config is used.
  const DEV_Data& designer = UIConfig::IsEnableCreativeMode() ? DEV_Data_Config->GetDevData(UIConfig::DeverloperIndex())
                                                              : GamePlayConfig->DefaultDeverloperData;
  Log("LevelConfig_GoogleSheetLink, dev name: {}", designer.dev_Name);
  return designer.ggLink;
}

// Reloads the enabled sheets one after another, each waiting for the one before. A sheet that
// fails is logged and leaves its config as it was, and the routine goes on, so done also runs
// after failures and when online config is off.
Routine GameConfigManager::ReloadLevelConfig(Callback done) {
  if (!IsUsingOnlineConfig) {
    done();
    co_return;
  }
  const std::string host = SheetHost();
  // The changes go into a copy, so readers never see a half-loaded table while downloads are
  // pending, and the old lines stay at hand for the loop below. The leading :: names the type,
  // because inside this class LevelConfig is the member.
  auto levels = std::make_shared<::LevelConfig>(*LevelConfig);
  if (EnableLoadLevelData) {
    const std::string sheet = LevelConfig_GoogleSheetLink();
    auto download = std::make_shared<Download>();
    GetText(*this, host.empty() ? "" : DesignerSheets::SheetLink(host, sheet, "0"), download);
    co_await Until([d = download.get()] { return d->done; });
    bool rebuilt = false;
    if (auto rows = Rows<SubLevelConfigParse>("LevelDataConfig.text", *download)) {
      try {
        // Building can throw for a bad level number, and an empty table is refused as well. Both
        // happen before the save and the swap, so neither the file nor the levels are replaced by
        // a sheet that cannot be used.
        std::vector<LevelDatasConfig> table = DesignerSheets::BuildLevelTable(*rows);
        if (table.empty()) throw CsvError("row 2: the sheet has no level");
        const std::string path = SaveFile("LevelDataConfig.text", download->response.text);
        levels->LevelDatasConfig = std::move(table);
        rebuilt = true;
        Log("Success LevelDataConfig.text, in {}", path);
      } catch (const CsvError& error) {
        // The copied table stays in place, and the passenger tabs are still loaded for its
        // sub-levels.
        BothError(fmt::format("LevelDataConfig.text: {}", error.what()));
      }
    }
    Log("Finish load level config");

    for (LevelDatasConfig& level : levels->LevelDatasConfig) {
      for (std::size_t index = 0; index < level.SubLevelsConfig.size(); ++index) {
        SubLevelConfig& sub = level.SubLevelsConfig[index];
        Both(fmt::format("Get passenger data at level: {}", sub.Level));
        // A rebuilt sub-level starts from the lines it had, so that a failed tab leaves them as they were.
        if (rebuilt) {
          const auto& old = LevelConfig->LevelDatasConfig;
          // The old sub-level is found by level number and position within the level. If level 7
          // had two sub-levels and now has three, the third finds no match and starts without
          // lines.
          const auto before = std::ranges::find(old, level.Level, &LevelDatasConfig::Level);
          if (before != old.end() && index < before->SubLevelsConfig.size())
            sub.ListLinePassenger = before->SubLevelsConfig[index].ListLinePassenger;
        }
        const std::string file = DesignerSheets::PassengerFileName(sub.PassengerID);
        // The id comes from a cell and becomes part of a path, so it is checked before anything is
        // fetched or written. An id such as "a/b" is refused, and only this sub-level is passed
        // over.
        if (!DesignerSheets::IsSafeFileName(file)) {
          BothError(fmt::format("Level {}: the passenger id \"{}\" cannot name a file", sub.Level, sub.PassengerID));
          continue;
        }
        auto tab = std::make_shared<Download>();
        GetText(*this, host.empty() ? "" : DesignerSheets::SheetLink(host, sheet, sub.PassengerID), tab);
        co_await Until([d = tab.get()] { return d->done; });
        auto rows = Rows<GroupPassenger>(file, *tab);
        // A tab without rows is treated like a failed one: the sub-level keeps its lines and the
        // saved file stays.
        if (!rows || rows->empty()) continue;
        // One faulty row rejects the whole tab, before the save, so the file and the lines in
        // memory do not drift apart.
        if (const auto fault = FirstFaultyRow(*rows)) {
          BothError(fmt::format("{}: {}", file, *fault));
          continue;
        }
        SaveFile(file, tab->response.text);
        sub.SetUpLinePassenger(*rows);
      }
    }
    Log("Finish load passenger config");
  }
  if (EnableLoadVIPCatData) {
    Log("---> start GetVIPCatConfig");
    // Named, not a temporary of the co_await: the routine owns its arguments.
    Routine vipCats =
        ReloadSheet<VIPCatDataParse>(*this, TabLink(levels->VIPCatConfig_GoogleSheetLink, "0"), "VipCatConfig.text",
                                     [levels](const std::vector<VIPCatDataParse>& rows) {
                                       // Works on the copy that is not yet published, so this has
                                       // to finish before LevelConfig is replaced.
                                       for (LevelDatasConfig& level : levels->LevelDatasConfig) {
                                         for (SubLevelConfig& sub : level.SubLevelsConfig) {
                                           const auto row = std::ranges::find(rows, sub.Level, &VIPCatDataParse::Level);
                                           // All sub-levels of one level get the same row, the
                                           // first with that number. A level that the sheet does
                                           // not list is left alone.
                                           if (row != rows.end()) sub.SetUpListGoupVIPCatData(*row);
                                         }
                                       }
                                     });
    co_await vipCats;
    Log("----> finish GetVIPCatConfig");
  }
  // Publishes lines and VIP cats in one step. Code that still holds the old pointer, such as a
  // running ReloadMapDataConfig, keeps a whole old table.
  LevelConfig = levels;
  if (EnableLoadBattlePassConfig) {
    Log("---> start GetBattlePassData");
    Routine battlePass =
        ReloadSheet<BattlePassRewardParse>(*this, TabLink(BattlePassConfig->BattlePassConfig_GoogleSheetLink, "0"),
                                           "BattlePass.text", [this](const std::vector<BattlePassRewardParse>& rows) {
                                             // This and the later sheets are published one by one,
                                             // each from its own apply function. Starting from a
                                             // copy carries over what the rows do not hold, such
                                             // as the link that the next reload needs, and the
                                             // pointer is swapped only after the rows are in.
                                             auto pass = std::make_shared<::BattlePassConfig>(*BattlePassConfig);
                                             pass->TryParseConfig(rows);
                                             BattlePassConfig = pass;
                                           });
    co_await battlePass;
  }
  if (EnableLoadChurchRewardConfig) {
    Routine church = ReloadSheet<ChurchRewardDataParse>(
        *this, TabLink(ChurchRewardConfig->ChurchRewardConfig_GoogleSheetLink, "0"), "ChurchRewardConfig.text",
        [this](const std::vector<ChurchRewardDataParse>& rows) {
          auto church = std::make_shared<::ChurchRewardConfig>(*ChurchRewardConfig);
          church->TryParseBattlePassReward(rows);
          ChurchRewardConfig = church;
        });
    co_await church;
  }
  if (EnableLoadCardNormalPackByLevelConfig) {
    Log("---> start CardNormalPackByLevelConfig");
    Routine normal = ReloadSheet<CardNormalByLevel>(
        *this, TabLink(CardPackByLevel_GoogleSheetLink, "0"), "CardNormalPackByLevel.text",
        [this](const std::vector<CardNormalByLevel>& rows) {
          auto packs = std::make_shared<::CardNormalPackByLevelConfig>(*CardNormalPackByLevelConfigs);
          // The rows replace the former list outright; nothing is merged by level.
          packs->cardNormalByLevels = rows;
          CardNormalPackByLevelConfigs = packs;
        });
    co_await normal;
    Log("----> finish CardNormalPackByLevelConfig");
  }
  if (EnableLoadCardSpecialPackByLevelConfig) {
    Log("---> start CardSpecialByLevelConfig");
    Routine special = ReloadSheet<CardSpecialByLevel>(
        *this, TabLink(CardPackByLevel_GoogleSheetLink, ServiceSettings::Current().specialCardPackTab),
        "CardSpecialByLevel.text", [this](const std::vector<CardSpecialByLevel>& rows) {
          // The special packs come from the same spreadsheet as the normal ones, but from a tab
          // named in the service settings, not from tab "0".
          auto packs = std::make_shared<::CardSpecialPackByLevelConfig>(*CardSpecialPackByLevelConfigs);
          packs->cardSpecialByLevels = rows;
          CardSpecialPackByLevelConfigs = packs;
        });
    co_await special;
    Log("----> finish CardSpecialByLevelConfig");
  }
  if (EnableLoadDailyRewardConfig) {
    Routine daily = ReloadSheet<DailyrewardDataParse>(
        *this, TabLink(DailyRewardDataConfig->DailyrewardConfig_GoogleSheetLink, "0"), "DailyRewardConfig.text",
        [this](const std::vector<DailyrewardDataParse>& rows) {
          auto daily = std::make_shared<::DailyRewardDataConfig>(*DailyRewardDataConfig);
          daily->TryParseConfig(rows);
          DailyRewardDataConfig = daily;
        });
    co_await daily;
  }
  // Reached only after the last enabled sheet has been applied or skipped, so the callback sees
  // the final configs.
  done();
}

// Downloads the map text of each sub-level in the chosen range and saves it under its map id. It
// neither parses the maps nor changes a config in memory, and a map that fails does not stop the
// rest.
Routine GameConfigManager::ReloadMapDataConfig(Callback done) {
  if (!IsUsingOnlineConfig) {
    done();
    co_return;
  }
  Both("Start get map");
  const GameService& game = *GameService::Instance();
  const int maxLevel = game.GetMaxLevelReloadConfig();
  const int minLevel = game.GetMinLevelReloadConfig();
  // Copies: the table may be replaced while the maps come in.
  const std::shared_ptr<const ::LevelConfig> levels = LevelConfig;
  for (const LevelDatasConfig& level : levels->LevelDatasConfig) {
    // Both limits at 0 mean no filter. Otherwise the range includes both ends: 5 and 8 load levels
    // 5, 6, 7 and 8.
    if ((maxLevel != 0 || minLevel != 0) && (level.Level < minLevel || level.Level > maxLevel)) continue;
    for (const SubLevelConfig& sub : level.SubLevelsConfig) {
      Both(fmt::format("---> start load level [{}] map [{}]", sub.Level, sub.MapDataID));
      const std::string file = sub.MapDataID + FileExtension::TXT;
      if (!DesignerSheets::IsSafeFileName(file)) {
        BothError(
            fmt::format("---> Failed load level [{}] map [{}]: the id cannot name a file", sub.Level, sub.MapDataID));
        continue;
      }
      auto download = std::make_shared<Download>();
      GetText(*this, sub.MapDataLoadLink, download);
      co_await Until([d = download.get()] { return d->done; });
      // The text is written as it came. After a failed download nothing is written, so an earlier
      // copy of the map stays in the data folder.
      if (download->response.Ok()) {
        const std::string path = SaveFile(file, download->response.text);
        Log("Success load: {}, save in {}", file, path);
      } else {
        BothError(fmt::format("---> Failed load level [{}] map [{}]", sub.Level, sub.MapDataID));
      }
    }
  }
  done();
}
