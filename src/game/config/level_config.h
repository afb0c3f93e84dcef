// The level table: each level's sub-levels, with their maps and their lines of cats.
#pragma once

#include <array>

#include "game/constants/enums.h"

namespace GFramework {
class ConfigReader;
class ConfigWriter;
}  // namespace GFramework
struct MapData;

// One stretch of a line: how many cats of each colour it holds, and how they clump.
struct GroupPassenger {
  std::string name;
  LineDifficulty Difficulty = LineDifficulty::Normal;
  int Group = 0;
  int Total = 0;
  int LineID = 1;
  // Brown counts the cats of the colour Bronze.
  int Red = 0, Blue = 0, Green = 0, Purple = 0, Pink = 0, Yellow = 0, Orange = 0, White = 0, Brown = 0;
  // The weights of runs of one to ten cats of a colour.
  float Solo_1 = 0, Duo_2 = 0, Trio_3 = 0, Quartet_4 = 0, Quintet_5 = 0;
  float Sextet_6 = 0, Septet_7 = 0, Octet_8 = 0, Nonet_9 = 0, Dectet_10 = 0;

  // In the order of the fields.
  std::array<std::pair<ItemColor, int>, 9> ColorCounts() const;
  // The field of the colour's cats. Throws std::invalid_argument for a colour that no cat wears.
  int& CountOf(ItemColor color);
  std::array<float, 10> ClumpWeights() const;
  // The keys under which a row is stored, for whatever writes one: a colour's count (its name, but Brown for Bronze)
  // and the clump weights, in the order of ClumpWeights.
  static std::string ColumnOf(ItemColor color);
  static constexpr std::array<const char*, 10> ClumpColumns{
      "Solo_1", "Duo_2", "Trio_3", "Quartet_4", "Quintet_5", "Sextet_6", "Septet_7", "Octet_8", "Nonet_9", "Dectet_10"};
  // A negative count, or more cats of a colour than a lot can seat.
  std::optional<std::string> FindFault() const;

  void Read(const GFramework::ConfigReader& in);
  // The colours in their order under their columns; the row's line is its line's.
  void Write(GFramework::ConfigWriter& out) const;
};

// A special cat at a fixed place of its line.
struct VIPCatData {
  VIPCatData() = default;
  VIPCatData(CatType type, int order);

  CatType vipCatType = CatType::LuckyCat;
  // The head of the line is 1.
  int order = 1;
  std::string name;

  CatType VIPCatType() const { return vipCatType; }
  int Order() const { return order; }

  void Read(const GFramework::ConfigReader& in);
  void Write(GFramework::ConfigWriter& out) const;
  bool operator==(const VIPCatData&) const = default;
};

struct GroupVIPCatData {
  std::vector<VIPCatData> listVIPCatData;

  const std::vector<VIPCatData>& ListVIPCatData() const { return listVIPCatData; }
  void AddVIPCat(const VIPCatData& cat);
  void SortListVipCat();
};

// A row of the designers' sheet of special cats.
struct VIPCatDataParse {
  int Level = 0;
  int LuckyCat = 0, MerchantCat = 0, MuscleCat = 0;
  int LuckyCatOrder = 0, MerchantCatOrder = 0, MuscleCatOrder = 0;
};

struct PassengerLineData {
  explicit PassengerLineData(int lineID = 1, LineDifficulty difficulty = LineDifficulty::Normal);

  std::string name;
  int LineID;
  LineDifficulty Difficulty;
  std::vector<GroupPassenger> ListGroupPassenger;
  // By ascending order.
  std::vector<VIPCatData> ListVipCatData;

  void AddPassengerDataToGroup(GroupPassenger row);
  void SetUpListGoupVIPCatData(const VIPCatDataParse& row);
  void SortListVipCat();

  void Read(const GFramework::ConfigReader& in);
  void Write(GFramework::ConfigWriter& out) const;
};

struct SubLevelConfig {
  std::string name;
  int Level = 0;
  // The pickup slots that are open at the start.
  int UnlockSlot = 4;
  int Reward = 0;
  int Ease_Thresold = 0;
  std::string MapDataID;
  // Where the designers' reload finds the lines and the map.
  std::string PassengerID;
  std::string MapDataLoadLink;
  bool IsEnd = false;
  bool IsHard = false;
  RoadMapDefine RoadMapID = RoadMapDefine::Road_Default;
  std::vector<PassengerLineData> ListLinePassenger;

  const std::vector<PassengerLineData>& GetListLinePassenger() const { return ListLinePassenger; }
  // Deals the rows into lines by their LineID.
  void SetUpLinePassenger(const std::vector<GroupPassenger>& rows);
  // Special cats always join line 1.
  void SetUpListGoupVIPCatData(const VIPCatDataParse& row);
  // Why the level could never end on that map: a line without cats, or a colour whose seats and cats differ.
  std::optional<std::string> FindFault(const MapData& map) const;

  void Read(const GFramework::ConfigReader& in);
  void Write(GFramework::ConfigWriter& out) const;
};

struct LevelDatasConfig {
  std::string name;
  int Level = 0;
  std::vector<SubLevelConfig> SubLevelsConfig;

  int TotalSubLevel() const { return int(SubLevelsConfig.size()); }
  // Falls back to the first.
  const SubLevelConfig& GetSubLevel(int subLevel) const;

  void Read(const GFramework::ConfigReader& in);
  void Write(GFramework::ConfigWriter& out) const;
};

// The designers' reload replaces the table, so copy a record that has to outlast the call.
struct LevelConfig {
  std::string VIPCatConfig_GoogleSheetLink;
  std::vector<::LevelDatasConfig> LevelDatasConfig;

  int MaxLevel() const { return int(LevelDatasConfig.size()); }
  // Past the last level, every call draws an earlier one anew. A number that the table lacks gives its first record.
  const ::LevelDatasConfig& GetDataConfigByLevel(int level) const;

  void Read(const GFramework::ConfigReader& in);
  void Write(GFramework::ConfigWriter& out) const;
};
