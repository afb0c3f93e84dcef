/*
 * Binds the columns of the designers' sheets to record members and turns the parsed level rows
 * into the nested table that the game uses. The CSV loaders ask CsvMembers<T>() for a record's
 * table and fill the members through it; ReloadLevelConfig then passes the level rows to
 * BuildLevelTable. The link and file name helpers serve the same reloads: ids from config or cells
 * are escaped for a link and checked before they name a file. The designer list decides whose
 * spreadsheet is read.
 */
#include "game/designer/designer_sheets.h"

#include "framework/prelude.h"
#include "framework/storage/config_reader.h"
#include "framework/utils/text.h"
#include "game/city/church/church_reward_config.h"
#include "game/city/school/battle_pass_config.h"
#include "game/designer/csv_util.h"
#include "game/rewards/daily/daily_login_manager.h"

namespace {

// CSV_MEMBER takes the column name from the member's own name, so renaming a member also renames
// the column that the sheets must have. Reading matches by name, and the order here only sets the
// column order when saving.
constexpr CsvMember<SubLevelConfigParse> kSubLevelMembers[] = {
    CSV_MEMBER(SubLevelConfigParse, Level),          CSV_MEMBER(SubLevelConfigParse, MapDataID),
    CSV_MEMBER(SubLevelConfigParse, PassengerID),    CSV_MEMBER(SubLevelConfigParse, MapDataLoadLink),
    CSV_MEMBER(SubLevelConfigParse, UnlockSlot),     CSV_MEMBER(SubLevelConfigParse, Reward),
    CSV_MEMBER(SubLevelConfigParse, Ease_Threshold), CSV_MEMBER(SubLevelConfigParse, Normal_Threshold),
    CSV_MEMBER(SubLevelConfigParse, Hard_Threshold), CSV_MEMBER(SubLevelConfigParse, IsHard),
    CSV_MEMBER(SubLevelConfigParse, RoadMapID)};

// A tab may have further columns: SetField returns false for a name that is not listed here, and
// the loader passes over the cell without a warning.
constexpr CsvMember<GroupPassenger> kGroupPassengerMembers[] = {
    CSV_MEMBER(GroupPassenger, name),      CSV_MEMBER(GroupPassenger, Difficulty),
    CSV_MEMBER(GroupPassenger, Group),     CSV_MEMBER(GroupPassenger, Total),
    CSV_MEMBER(GroupPassenger, LineID),    CSV_MEMBER(GroupPassenger, Red),
    CSV_MEMBER(GroupPassenger, Blue),      CSV_MEMBER(GroupPassenger, Green),
    CSV_MEMBER(GroupPassenger, Purple),    CSV_MEMBER(GroupPassenger, Pink),
    CSV_MEMBER(GroupPassenger, Yellow),    CSV_MEMBER(GroupPassenger, Orange),
    CSV_MEMBER(GroupPassenger, White),     CSV_MEMBER(GroupPassenger, Brown),
    CSV_MEMBER(GroupPassenger, Solo_1),    CSV_MEMBER(GroupPassenger, Duo_2),
    CSV_MEMBER(GroupPassenger, Trio_3),    CSV_MEMBER(GroupPassenger, Quartet_4),
    CSV_MEMBER(GroupPassenger, Quintet_5), CSV_MEMBER(GroupPassenger, Sextet_6),
    CSV_MEMBER(GroupPassenger, Septet_7),  CSV_MEMBER(GroupPassenger, Octet_8),
    CSV_MEMBER(GroupPassenger, Nonet_9),   CSV_MEMBER(GroupPassenger, Dectet_10)};

// Level is the key by which the reload matches a row to its sub-levels.
constexpr CsvMember<VIPCatDataParse> kVipCatMembers[] = {
    CSV_MEMBER(VIPCatDataParse, Level),         CSV_MEMBER(VIPCatDataParse, LuckyCat),
    CSV_MEMBER(VIPCatDataParse, MerchantCat),   CSV_MEMBER(VIPCatDataParse, MuscleCat),
    CSV_MEMBER(VIPCatDataParse, LuckyCatOrder), CSV_MEMBER(VIPCatDataParse, MerchantCatOrder),
    CSV_MEMBER(VIPCatDataParse, MuscleCatOrder)};

constexpr CsvMember<DailyrewardDataParse> kDailyMembers[] = {
    CSV_MEMBER(DailyrewardDataParse, Order), CSV_MEMBER(DailyrewardDataParse, NormalRewardValue),
    CSV_MEMBER(DailyrewardDataParse, VipRewardValue), CSV_MEMBER(DailyrewardDataParse, NormalRewardType),
    CSV_MEMBER(DailyrewardDataParse, VipRewardType)};

constexpr CsvMember<BattlePassRewardParse> kBattlePassMembers[] = {CSV_MEMBER(BattlePassRewardParse, Order),
                                                                   CSV_MEMBER(BattlePassRewardParse, FragmentRequire),
                                                                   CSV_MEMBER(BattlePassRewardParse, NormalRewardValue),
                                                                   CSV_MEMBER(BattlePassRewardParse, VipRewardValue),
                                                                   CSV_MEMBER(BattlePassRewardParse, NormalRewardType),
                                                                   CSV_MEMBER(BattlePassRewardParse, VipRewardType)};

constexpr CsvMember<ChurchRewardDataParse> kChurchMembers[] = {
    CSV_MEMBER(ChurchRewardDataParse, Order), CSV_MEMBER(ChurchRewardDataParse, FragmentRequire),
    CSV_MEMBER(ChurchRewardDataParse, RewardValue), CSV_MEMBER(ChurchRewardDataParse, RewardType)};

// The two card records are filled from separate tabs of one spreadsheet, so each has a table of
// its own.
constexpr CsvMember<CardNormalByLevel> kCardNormalMembers[] = {CSV_MEMBER(CardNormalByLevel, Level),
                                                               CSV_MEMBER(CardNormalByLevel, CardNormalPack)};
constexpr CsvMember<CardSpecialByLevel> kCardSpecialMembers[] = {CSV_MEMBER(CardSpecialByLevel, Level),
                                                                 CSV_MEMBER(CardSpecialByLevel, CardSpecialPack)};

// Percent-encodes each byte outside the unreserved set, so an id cannot break up the link: "a b&c"
// becomes "a%20b%26c". The loop variable is unsigned because isalnum is undefined for negative
// values, and because the hex code needs the range 0 to 255.
std::string Escape(std::string_view text) {
  std::string escaped;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      escaped += char(c);
    } else {
      escaped += fmt::format("%{:02X}", c);
    }
  }
  return escaped;
}

}  // namespace

// The header only declares the template, so a record type without a specialisation compiles but
// does not link. The spans may be kept, as the arrays live as long as the program.
template <>
std::span<const CsvMember<SubLevelConfigParse>> CsvMembers() {
  return kSubLevelMembers;
}
template <>
std::span<const CsvMember<GroupPassenger>> CsvMembers() {
  return kGroupPassengerMembers;
}
template <>
std::span<const CsvMember<VIPCatDataParse>> CsvMembers() {
  return kVipCatMembers;
}
template <>
std::span<const CsvMember<DailyrewardDataParse>> CsvMembers() {
  return kDailyMembers;
}
template <>
std::span<const CsvMember<BattlePassRewardParse>> CsvMembers() {
  return kBattlePassMembers;
}
template <>
std::span<const CsvMember<ChurchRewardDataParse>> CsvMembers() {
  return kChurchMembers;
}
template <>
std::span<const CsvMember<CardNormalByLevel>> CsvMembers() {
  return kCardNormalMembers;
}
template <>
std::span<const CsvMember<CardSpecialByLevel>> CsvMembers() {
  return kCardSpecialMembers;
}

void DEV_Data_Config::Read(const ConfigReader& in) {
  READ_FIELDS(in, dev_Datas);
  // GetFirstDevData, and with it the fallback of GetDevData, takes front() without a check of its
  // own, which is undefined for an empty list.
  in.Check(!dev_Datas.empty(), "no designer");
}

const DEV_Data& DEV_Data_Config::GetFirstDevData() const { return dev_Datas.front(); }

// The index is compared with devIndex, not with the place in the list, and must also be below the
// list's size. When either test fails, the first designer is returned, so callers get a usable
// reference that lives as long as this config.
const DEV_Data& DEV_Data_Config::GetDevData(int index) const {
  if (index >= 0 && index < int(dev_Datas.size())) {
    for (const DEV_Data& designer : dev_Datas) {
      if (designer.devIndex == index) return designer;
    }
  }
  return GetFirstDevData();
}

std::vector<std::string> DEV_Data_Config::GetListDevName() const {
  std::vector<std::string> names;
  for (const DEV_Data& designer : dev_Datas) names.push_back(designer.dev_Name);
  return names;
}

namespace DesignerSheets {

// Groups neighbouring rows with the same Level into one level with several sub-levels. Levels 1,
// 2, 2, 3 give three entries, the second with two sub-levels, and IsEnd is set on those from the
// first, third and fourth rows. Only neighbours are joined: a number that returns after another
// level opens a new entry. No rows give an empty table.
std::vector<LevelDatasConfig> BuildLevelTable(const std::vector<SubLevelConfigParse>& rows) {
  std::vector<LevelDatasConfig> table;
  int previous = 0;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const SubLevelConfigParse& parsed = rows[row];
    // The loader has only checked that the cell is a number. Row 0 of the records is row 2 of the
    // sheet, below the header.
    if (parsed.Level < 1) throw CsvError(fmt::format("row {}, column Level: levels start at 1", row + 2));
    if (table.empty() || parsed.Level != previous) {
      // A new level closes the one before it. The inner back() is valid because each level
      // receives its first sub-level in the same pass that creates it.
      if (!table.empty()) table.back().SubLevelsConfig.back().IsEnd = true;
      LevelDatasConfig& level = table.emplace_back();
      level.Level = parsed.Level;
      level.name = fmt::format("Level: {}", parsed.Level);
    }
    previous = parsed.Level;
    // Passenger lines and VIP cats are not set here; they come from other tabs, and
    // ReloadLevelConfig adds them afterwards.
    SubLevelConfig& sub = table.back().SubLevelsConfig.emplace_back();
    sub.Level = parsed.Level;
    sub.MapDataID = parsed.MapDataID;
    sub.PassengerID = parsed.PassengerID;
    sub.MapDataLoadLink = parsed.MapDataLoadLink;
    sub.UnlockSlot = parsed.UnlockSlot;
    sub.Reward = parsed.Reward;
    sub.IsHard = parsed.IsHard;
    sub.RoadMapID = parsed.RoadMapID;
    sub.name = fmt::format("Sub level: {}", parsed.Level);
  }
  // No later row closes the last level, so it is done here.
  if (!table.empty()) table.back().SubLevelsConfig.back().IsEnd = true;
  return table;
}

// The id "12" gives "SubLevelConfig_passenger_12". The id goes in unchecked, so run the result
// through IsSafeFileName before writing.
std::string PassengerFileName(const std::string& passengerId) {
  return fmt::format("{}_passenger_{}", "SubLevelConfig", passengerId);
}

// Accepts 1 to 200 bytes of letters, digits, '-', '_' and '.', with no dot in front. "map_3.txt"
// passes; "../map" fails at its first dot and "a/b" at the slash, so an accepted name holds no
// path separator.
bool IsSafeFileName(const std::string& name) {
  if (name.empty() || name.size() > 200 || name.front() == '.') return false;
  for (unsigned char c : name) {
    if (!std::isalnum(c) && c != '-' && c != '_' && c != '.') return false;
  }
  return true;
}

// The ids are escaped here, so pass them raw; an id that is already escaped would have its percent
// signs encoded again. The host goes through unchanged.
std::string SheetLink(const std::string& host, const std::string& sheetId, const std::string& tabId) {
  return Utils::GetGoogleSheetLink(host, Escape(sheetId), Escape(tabId));
}

}  // namespace DesignerSheets
