/*
 * Reads, checks, writes and looks up the levels: a level holds sub-levels, a sub-level holds lines
 * of cats, and a line holds groups with a count per colour. Reading runs from the outside in, and
 * each parent fills in what its children do not store, such as a row's line or a sub-level's
 * level. Once a level's children are read, FindFault compares the cats with the seats on the map.
 * The SetUp methods build the same structures from flat rows, and Write puts them back in a form
 * that Read accepts.
 */
#include "game/config/level_config.h"

#include <algorithm>

#include "framework/prelude.h"
#include "framework/storage/config_reader.h"
#include "framework/storage/config_writer.h"
#include "game/config/map_data.h"
#include "game/puzzle/board/board_layout.h"

using namespace engine;

namespace {

// The early levels teach, and are not replayed.
constexpr int kFirstReplayedLevel = 30;
// The seats of a lot parked full of coaches: no stretch of a line can want more cats of a colour.
constexpr int kMostCatsOfAColour =
    int(4 * board::kLotHalf.x * board::kLotHalf.y / (board::CarLength(10) * board::kCarWidth) + 0.5f) *
    SeatCount(CarType::Car_10_seat);

// The field of each colour's count, in the order of the fields.
constexpr std::pair<ItemColor, int GroupPassenger::*> kColorFields[] = {
    {ItemColor::Red, &GroupPassenger::Red},       {ItemColor::Blue, &GroupPassenger::Blue},
    {ItemColor::Green, &GroupPassenger::Green},   {ItemColor::Purple, &GroupPassenger::Purple},
    {ItemColor::Pink, &GroupPassenger::Pink},     {ItemColor::Yellow, &GroupPassenger::Yellow},
    {ItemColor::Orange, &GroupPassenger::Orange}, {ItemColor::White, &GroupPassenger::White},
    {ItemColor::Bronze, &GroupPassenger::Brown}};

// The sort is stable, so cats that share a place keep the order in which they were added.
void SortByOrder(std::vector<VIPCatData>& cats) { std::ranges::stable_sort(cats, {}, &VIPCatData::order); }

}  // namespace

// Bronze is the one colour whose column differs from its enum name, because the field that holds
// it is called Brown.
std::string GroupPassenger::ColumnOf(ItemColor color) {
  return color == ItemColor::Bronze ? "Brown" : std::string(EnumName(color));
}

// Walks kColorFields through its member pointers. The array's size of 9 has to match that table: a
// new colour needs an entry there, a larger size here and its field in Read.
std::array<std::pair<ItemColor, int>, 9> GroupPassenger::ColorCounts() const {
  std::array<std::pair<ItemColor, int>, 9> counts;
  for (std::size_t i = 0; i < counts.size(); ++i) counts[i] = {kColorFields[i].first, this->*kColorFields[i].second};
  return counts;
}

// Gives a reference, so the caller can change the count in place. A colour without a field throws
// rather than being dropped unnoticed.
int& GroupPassenger::CountOf(ItemColor color) {
  const auto field = std::ranges::find(kColorFields, color, &std::pair<ItemColor, int GroupPassenger::*>::first);
  if (field == std::end(kColorFields)) throw std::invalid_argument(fmt::format("no cat is {}", EnumName(color)));
  return this->*field->second;
}

// Index i holds the weight for clumps of i + 1 cats, so the order of this list matters.
std::array<float, 10> GroupPassenger::ClumpWeights() const {
  return {Solo_1, Duo_2, Trio_3, Quartet_4, Quintet_5, Sextet_6, Septet_7, Octet_8, Nonet_9, Dectet_10};
}

// Reports the first fault as text instead of throwing, which leaves the reaction to the caller;
// Read turns it into a failure.
std::optional<std::string> GroupPassenger::FindFault() const {
  for (const auto& [color, count] : ColorCounts()) {
    if (count < 0) return "a count of cats cannot be negative";
    if (count > kMostCatsOfAColour) {
      return fmt::format("{} {} cats are more than a lot has seats for ({})", count, EnumName(color),
                         kMostCatsOfAColour);
    }
  }
  return std::nullopt;
}

void GroupPassenger::Read(const ConfigReader& in) {
  READ_OPTIONAL(in, Difficulty, Group, Total, LineID, Red, Blue, Green, Purple, Pink, Yellow, Orange, White, Brown);
  READ_OPTIONAL(in, Solo_1, Duo_2, Trio_3, Quartet_4, Quintet_5, Sextet_6, Septet_7, Octet_8, Nonet_9, Dectet_10);
  if (const auto fault = FindFault()) in.Fail(*fault);
  for (float weight : ClumpWeights()) in.Check(weight >= 0, "a clump weight cannot be negative");
}

// Writes the counts in the order of the enum, not of the fields, and leaves out zeros, which Read
// allows since each count is optional. LineID is not written, because the line that holds the row
// sets it again when read.
void GroupPassenger::Write(ConfigWriter& out) const {
  WRITE_FIELDS(out, Difficulty);
  WRITE_OPTIONAL(out, Group, Total);
  auto counts = ColorCounts();
  std::ranges::sort(counts, {}, [](const auto& entry) { return entry.first; });
  for (const auto& [color, count] : counts) {
    if (count != 0) out.Put(ColumnOf(color), count);
  }
  WRITE_OPTIONAL(out, Solo_1, Duo_2, Trio_3, Quartet_4, Quintet_5, Sextet_6, Septet_7, Octet_8, Nonet_9, Dectet_10);
}

VIPCatData::VIPCatData(CatType type, int order)
    : vipCatType(type), order(order), name(fmt::format("{0}_order: {1}", EnumName(type), order)) {}

// The object is rebuilt from the two fields at the end, so that the name, which is never read,
// agrees with them.
void VIPCatData::Read(const ConfigReader& in) {
  READ_FIELDS(in, vipCatType, order);
  in.Check(vipCatType != CatType::Normal, "a special cat cannot be Normal");
  in.Check(order >= 1, "the first place in a line is 1");
  *this = {vipCatType, order};
}

void VIPCatData::Write(ConfigWriter& out) const { WRITE_FIELDS(out, vipCatType, order); }

// An equal cat is not added twice. New cats go to the end, so SortListVipCat has to follow once
// the adding is done.
void GroupVIPCatData::AddVIPCat(const VIPCatData& cat) {
  if (std::ranges::find(listVIPCatData, cat) == listVIPCatData.end()) listVIPCatData.push_back(cat);
}

void GroupVIPCatData::SortListVipCat() { SortByOrder(listVIPCatData); }

PassengerLineData::PassengerLineData(int lineID, LineDifficulty difficulty)
    : name(fmt::format("Line_{0}", lineID)), LineID(lineID), Difficulty(difficulty) {}

// The row is taken by value, so naming it after its difficulty leaves the caller's row unchanged.
void PassengerLineData::AddPassengerDataToGroup(GroupPassenger row) {
  row.name = EnumName(row.Difficulty);
  ListGroupPassenger.push_back(std::move(row));
}

// Replaces the whole list. The counts act only as switches: a LuckyCat of 2 with a LuckyCatOrder
// of 5 adds one lucky cat at place 5.
void PassengerLineData::SetUpListGoupVIPCatData(const VIPCatDataParse& row) {
  ListVipCatData.clear();
  if (row.LuckyCat > 0) ListVipCatData.emplace_back(CatType::LuckyCat, row.LuckyCatOrder);
  if (row.MerchantCat > 0) ListVipCatData.emplace_back(CatType::MerchantCat, row.MerchantCatOrder);
  if (row.MuscleCat > 0) ListVipCatData.emplace_back(CatType::MuscleCat, row.MuscleCatOrder);
  SortListVipCat();
}

void PassengerLineData::SortListVipCat() { SortByOrder(ListVipCatData); }

void PassengerLineData::Read(const ConfigReader& in) {
  // These two come first because the object is then rebuilt from them, which sets the name and
  // empties both lists. Anything read into the lists earlier would be lost.
  READ_OPTIONAL(in, LineID, Difficulty);
  *this = PassengerLineData(LineID, Difficulty);
  for (GroupPassenger& row : in["ListGroupPassenger"].As<std::vector<GroupPassenger>>()) {
    // The line's own ID overrides whatever the row gave.
    row.LineID = LineID;
    AddPassengerDataToGroup(std::move(row));
  }
  READ_OPTIONAL(in, ListVipCatData);
  SortListVipCat();
}

void PassengerLineData::Write(ConfigWriter& out) const {
  WRITE_FIELDS(out, LineID, Difficulty, ListVipCatData, ListGroupPassenger);
}

void SubLevelConfig::SetUpLinePassenger(const std::vector<GroupPassenger>& rows) {
  ListLinePassenger.clear();
  for (const GroupPassenger& row : rows) {
    auto line = std::ranges::find(ListLinePassenger, row.LineID, &PassengerLineData::LineID);
    // Growing the vector can invalidate the old iterator, so the one returned by emplace is used
    // from here on.
    if (line == ListLinePassenger.end()) line = ListLinePassenger.emplace(line, row.LineID, row.Difficulty);
    line->AddPassengerDataToGroup(row);
  }
}

void SubLevelConfig::SetUpListGoupVIPCatData(const VIPCatDataParse& row) {
  const auto line = std::ranges::find(ListLinePassenger, 1, &PassengerLineData::LineID);
  if (line != ListLinePassenger.end()) line->SetUpListGoupVIPCatData(row);
}

// For each colour, the seats on the map must equal the cats of all lines together: red cars with
// 4, 4 and 6 seats need exactly 14 red cats. Special cats have no colour here, so they count
// towards filling a line but not towards the seats.
std::optional<std::string> SubLevelConfig::FindFault(const MapData& map) const {
  std::map<ItemColor, std::int64_t> seats, cats;
  for (const CarData& car : map.GetCarDatas()) seats[car.CarColor()] += SeatCount(car.CarType());
  for (const PassengerLineData& line : ListLinePassenger) {
    std::int64_t inLine = std::ssize(line.ListVipCatData);
    for (const GroupPassenger& row : line.ListGroupPassenger) {
      for (const auto& [color, count] : row.ColorCounts()) {
        cats[color] += count;
        inLine += count;
      }
    }
    // A line that never fills keeps the level from ending.
    if (inLine == 0) return fmt::format("line {} holds no cat", line.LineID);
  }
  // Gives colours that only cats have an entry of 0 seats, so that the next loop sees them too.
  // Without it, 3 blue cats and no blue car would pass. Existing seat counts are not touched.
  for (const auto& [color, count] : cats) seats.try_emplace(color, 0);
  for (const auto& [color, count] : seats) {
    if (count != cats[color]) {
      return fmt::format("{}: {} seats on map \"{}\" for {} cats", EnumName(color), count, MapDataID, cats[color]);
    }
  }
  return std::nullopt;
}

// Checks only what the sub-level can tell by itself; the map is compared later, in
// LevelDatasConfig::Read.
void SubLevelConfig::Read(const ConfigReader& in) {
  READ_FIELDS(in, MapDataID, UnlockSlot, ListLinePassenger);
  READ_OPTIONAL(in, name, Reward, Ease_Thresold, PassengerID, MapDataLoadLink, IsHard, RoadMapID);
  in.Check(UnlockSlot >= 1, "at least one slot must be open");
  in.Check(!ListLinePassenger.empty(), "no line of cats");
}

void SubLevelConfig::Write(ConfigWriter& out) const {
  WRITE_OPTIONAL(out, name);
  WRITE_FIELDS(out, MapDataID, UnlockSlot, IsHard, RoadMapID);
  WRITE_OPTIONAL(out, Reward, Ease_Thresold, PassengerID, MapDataLoadLink);
  WRITE_FIELDS(out, ListLinePassenger);
}

// A wrong index falls back to the first sub-level with a log line. That needs a list that is not
// empty, which Read ensures; otherwise at(0) throws.
const SubLevelConfig& LevelDatasConfig::GetSubLevel(int subLevel) const {
  if (subLevel >= 0 && subLevel < TotalSubLevel()) return SubLevelsConfig[subLevel];
  Log("Error: Can not find this sub level: {0}, return sub level 0", subLevel);
  return SubLevelsConfig.at(0);
}

void LevelDatasConfig::Read(const ConfigReader& in) {
  READ_FIELDS(in, Level);
  // The label is set before the sub-levels are read, so that a failure inside them can be traced
  // to its level.
  in.Label(fmt::format("level {}", Level));
  READ_FIELDS(in, SubLevelsConfig);
  READ_OPTIONAL(in, name);
  in.Check(!SubLevelsConfig.empty(), "no sub-level");
  for (SubLevelConfig& subLevel : SubLevelsConfig) {
    // Asked before the map is loaded, so a missing one is reported by its ID.
    in.Check(MapDesign::Exists(subLevel.MapDataID), "no map \"{}\"", subLevel.MapDataID);
    subLevel.Level = Level;
    if (const auto fault = subLevel.FindFault(MapDesign::Load(subLevel.MapDataID).GetMapData())) in.Fail(*fault);
  }
  // Level and IsEnd are derived from the parent and the position, and are not written out. The
  // check above makes back() valid.
  SubLevelsConfig.back().IsEnd = true;
}

void LevelDatasConfig::Write(ConfigWriter& out) const {
  WRITE_FIELDS(out, Level);
  WRITE_OPTIONAL(out, name);
  WRITE_FIELDS(out, SubLevelsConfig);
}

// A level past the last one is replaced by a random one: with 50 levels, level 60 draws from 30
// upwards, and with 20 levels, level 25 draws from 1 upwards. Two calls with the same high level
// can therefore give different results, so a caller that needs one level throughout should keep
// the first answer.
const LevelDatasConfig& LevelConfig::GetDataConfigByLevel(int level) const {
  if (level > MaxLevel()) {
    Log("Warning: Reach max level [{0}/{1}], level would be random", level, MaxLevel());
    level = MaxLevel() > kFirstReplayedLevel ? Random::Game().Range(kFirstReplayedLevel, MaxLevel())
                                             : Random::Game().Range(1, MaxLevel() + 1);
  }
  const auto found = std::ranges::find(LevelDatasConfig, level, &::LevelDatasConfig::Level);
  // Once the config has been read, only a level below 1 can miss, as Read makes the numbers run
  // without gaps.
  if (found != LevelDatasConfig.end()) return *found;
  Log("Error: Can not find this level: {0}, return level 1", level);
  return LevelDatasConfig.at(0);
}

void LevelConfig::Read(const ConfigReader& in) {
  READ_FIELDS(in, LevelDatasConfig);
  READ_OPTIONAL(in, VIPCatConfig_GoogleSheetLink);
  in.Check(MaxLevel() > 0, "no level");
  // Levels must stand in order from 1: the list 1, 2, 4 fails at the third entry. This makes the
  // first entry level 1, which GetDataConfigByLevel falls back on.
  for (int i = 0; i < MaxLevel(); ++i) {
    const int level = LevelDatasConfig[i].Level;
    in.Check(level == i + 1, "level {} stands where level {} should", level, i + 1);
  }
}

void LevelConfig::Write(ConfigWriter& out) const {
  WRITE_FIELDS(out, LevelDatasConfig);
  WRITE_OPTIONAL(out, VIPCatConfig_GoogleSheetLink);
}
