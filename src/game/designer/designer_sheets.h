// The designers' sheets and maps, fetched in creative mode: each download is saved in the data folder and the
// tables are rebuilt from the saved files. A failed download, or a sheet that does not read, leaves its table and
// its file as they were.
#pragma once

#include <string>
#include <vector>

#include "game/cards/card_pack_by_level.h"
#include "game/city/church/church_reward_config.h"
#include "game/city/school/battle_pass_config.h"
#include "game/config/game_play_config.h"
#include "game/config/level_config.h"
#include "game/designer/csv_util.h"
#include "game/rewards/daily/daily_login_manager.h"

namespace GFramework {
class ConfigReader;
}

// A row of the level sheet.
struct SubLevelConfigParse {
  int Level = 0;
  std::string MapDataID, PassengerID, MapDataLoadLink;
  int UnlockSlot = 0, Reward = 0, Ease_Threshold = 0, Normal_Threshold = 0, Hard_Threshold = 0;
  bool IsHard = false;
  RoadMapDefine RoadMapID = RoadMapDefine::Road_Default;
};

struct DEV_Data_Config {
  std::vector<DEV_Data> dev_Datas;

  // The designer with that index, else the default one.
  const DEV_Data& GetDevData(int index) const;
  const DEV_Data& GetFirstDevData() const;
  std::vector<std::string> GetListDevName() const;

  void Read(const GFramework::ConfigReader& in);
};

// The members that each sheet fills, in designer_sheets.cpp.
template <>
std::span<const CsvMember<SubLevelConfigParse>> CsvMembers();
template <>
std::span<const CsvMember<GroupPassenger>> CsvMembers();
template <>
std::span<const CsvMember<VIPCatDataParse>> CsvMembers();
template <>
std::span<const CsvMember<DailyrewardDataParse>> CsvMembers();
template <>
std::span<const CsvMember<BattlePassRewardParse>> CsvMembers();
template <>
std::span<const CsvMember<ChurchRewardDataParse>> CsvMembers();
template <>
std::span<const CsvMember<CardNormalByLevel>> CsvMembers();
template <>
std::span<const CsvMember<CardSpecialByLevel>> CsvMembers();

namespace DesignerSheets {

// The level table from the sheet's rows; throws CsvError for a first level below 1.
std::vector<LevelDatasConfig> BuildLevelTable(const std::vector<SubLevelConfigParse>& rows);
// The file of a sub-level's passengers: "SubLevelConfig_passenger_7".
std::string PassengerFileName(const std::string& passengerId);
// Only letters, digits, "-", "_" and "." (not leading), so that an id names a file of the data folder itself.
bool IsSafeFileName(const std::string& name);
// The sheet's CSV export, with the ids escaped.
std::string SheetLink(const std::string& host, const std::string& sheetId, const std::string& tabId);

}  // namespace DesignerSheets
