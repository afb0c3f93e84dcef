/*
 * Judges levels by their records and by the win rates of the bots. FactsOf turns one sub-level and
 * its map text into LevelFacts, and CampaignFaults walks the whole table, reading the map files
 * itself; both gather problems as strings, so that one bad level does not hide the rest. BandOf
 * supplies the limits: FactsOf uses its car range, BandMiss measures win rates against the others,
 * and ForFreshSeeds widens those.
 */
#include "levels/checks.h"

#include <fstream>
#include <sstream>

#include "framework/storage/config_reader.h"
#include "framework/utils/enum_names.h"
#include "game/config/map_data.h"
#include "game/constants/constants.h"
#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/level/fragment_collections.h"
#include "game/trail/reward_trail_config.h"

namespace levels {

// The values fill Band by position, from planner to randomHigh, so reordering its fields would
// silently change their meaning. `hard` is tested before the level number: at level 15 the planner
// must win 90 to 98 normally, but 50 to 75 when hard.
Band BandOf(int level, bool hard) {
  // A careful player loses some levels from 11 on, and one booster always rescues them.
  Band band = hard          ? Band{50, 75, 95, 0, 15, 1}
              : level <= 10 ? Band{98, 100, 0, 80, 100, 100}
              : level <= 30 ? Band{90, 98, 99, 40, 75, 10}
                            : Band{80, 95, 98, 20, 50, 3};
  // The car ranges change at other levels than the win rates do: level 25 shares its win rates
  // with level 15, but needs 24 to 36 cars instead of 12 to 22.
  const auto [low, high] = hard          ? std::pair{22, 60}
                           : level <= 5  ? std::pair{4, 10}
                           : level <= 20 ? std::pair{12, 22}
                           : level <= 50 ? std::pair{24, 36}
                                         : std::pair{36, 52};
  band.carsLow = low;
  band.carsHigh = high;
  return band;
}

// Counts of zero are left out, and a special cat is named once for each time it appears. The
// faults are not part of the line.
std::string LevelFacts::Summary() const {
  std::string extras;
  if (mystery > 0) extras += fmt::format(" mystery {}", mystery);
  if (garages > 0) extras += fmt::format(" garages {}", garages);
  if (conveyors > 0) extras += fmt::format(" conveyors {}", conveyors);
  if (hardRows > 0) extras += fmt::format(" hard rows {}", hardRows);
  if (stuckRows > 0) extras += fmt::format(" stuck rows {}", stuckRows);
  for (const std::string& special : specials) extras += " " + special;
  return fmt::format("level {:3} {:10} {}cars {:2} colours {} cats {:3} rows {:2} slots {} {}{}", level, mapID,
                     hard ? "HARD " : "", cars, colors, cats, rows, slots, road, extras);
}

// The row goes back to text so that it passes through the same parser as a file. The fallback name
// covers only a missing MapDataID; one that is not a string throws.
SubLevelConfig ReadSubLevel(const Json& row) {
  SubLevelConfig record;
  record.Read(GFramework::ConfigReader::Parse(row.dump(), row.value("MapDataID", "a sub-level")));
  return record;
}

MapDesign ReadMap(const std::string& text, const std::string& mapID) {
  MapDesign design;
  design.Read(GFramework::ConfigReader::Parse(text, mapID));
  return design;
}

LevelFacts FactsOf(int level, const SubLevelConfig& subLevel, const std::string& mapText) {
  LevelFacts facts{.level = level, .mapID = subLevel.MapDataID};
  facts.slots = subLevel.UnlockSlot;
  facts.hard = subLevel.IsHard;
  facts.road = EnumName(subLevel.RoadMapID);

  MapData data;
  // A map that fails to read does not end the function: the checks below still run on whatever
  // `data` holds, so one bad map can give several faults.
  try {
    data = ReadMap(mapText, facts.mapID).GetMapData();
    if (const auto fault = data.FindFault()) facts.faults.push_back(*fault);
  } catch (const std::exception& error) {
    facts.faults.push_back(error.what());
  }

  std::map<ItemColor, int> seats, cats;
  std::vector<Footprint> parked;
  for (const CarData& car : data.GetCarDatas()) {
    seats[car.CarColor()] += SeatCount(car.CarType());
    ++facts.cars;
    facts.mystery += car.IsMystery();
    // Queued cars have already added to the cars, mystery and seats totals, but they take no place
    // on the lot, so they stay out of the overlap and road tests.
    if (car.IsIngarage() || car.IsInCoveyor()) continue;
    parked.push_back({{car.Position().x * Contanst::ScaleRatio, car.Position().z * Contanst::ScaleRatio},
                      car.Rotation(),
                      board::CarLength(SeatCount(car.CarType())),
                      board::kCarWidth});
  }
  facts.garages = int(data.GetListGarageData().size());
  facts.conveyors = int(data.GetListConvetorData().size());

  // These pointers reach into `parked`, so nothing may be added to it from here on. The placing
  // comes before the tests below, which judge the footprints as it leaves them.
  std::vector<Footprint*> pieces;
  for (Footprint& car : parked) pieces.push_back(&car);
  if (facts.garages == 0 && facts.conveyors == 0) PlaceLikeTheBoard(pieces);
  const Lot lot;
  // The numbers in these faults are positions in `parked`, not in the map's list: if the map's
  // first car is queued, "car 0" is its second.
  for (std::size_t i = 0; i < parked.size(); ++i) {
    for (std::size_t j = i + 1; j < parked.size(); ++j) {
      if (parked[i].Overlaps(parked[j], 0)) facts.faults.push_back(fmt::format("cars {} and {} overlap", i, j));
    }
    if (facts.garages == 0 && facts.conveyors == 0 && !lot.FacesARoad(parked[i])) {
      facts.faults.push_back(fmt::format("car {} faces away from every road", i));
    }
  }

  for (const PassengerLineData& line : subLevel.GetListLinePassenger()) {
    for (const GroupPassenger& row : line.ListGroupPassenger) {
      ++facts.rows;
      facts.hardRows += row.Difficulty == LineDifficulty::Hard;
      facts.stuckRows += row.Difficulty == LineDifficulty::Stuck;
      for (const auto& [color, count] : row.ColorCounts()) {
        if (count > 0) cats[color] += count, facts.cats += count;
      }
    }
    for (const VIPCatData& special : line.ListVipCatData) facts.specials.emplace_back(EnumName(special.VIPCatType()));
  }
  // The union of both sides catches a colour that has only seats or only cats. Indexing the maps
  // then gives 0 for the missing side, so 12 seats with no cats are reported as 12 against 0.
  std::set<ItemColor> colors;
  for (const auto& [color, count] : seats) colors.insert(color);
  for (const auto& [color, count] : cats) colors.insert(color);
  facts.colors = int(colors.size());
  for (const ItemColor color : colors) {
    if (seats[color] != cats[color]) {
      facts.faults.push_back(fmt::format("{}: {} seats for {} cats", EnumName(color), seats[color], cats[color]));
    }
  }
  // Kept levels skip only this test of the car count, whose two ends are both allowed; every fault
  // above still applies to them.
  if (!FindKept(level)) {
    const Band band = BandOf(level, facts.hard);
    if (facts.cars < band.carsLow || facts.cars > band.carsHigh) {
      facts.faults.push_back(fmt::format("{} cars, outside {} to {}", facts.cars, band.carsLow, band.carsHigh));
    }
  }
  return facts;
}

// A limit may leave the range of 0 to 100 and then no longer binds: a hard level's greedyLow goes
// from 0 to -5, and plannerHigh of the first ten levels from 100 to 103.
Band ForFreshSeeds(Band band) {
  band.planner -= 3;
  band.plannerHigh += 3;
  band.withBooster -= 3;
  band.greedyLow -= 5;
  band.greedyHigh += 5;
  band.randomHigh += 5;
  return band;
}

// Shortfalls add up and win over any excess. With level 20's normal band, planner 85, booster 97
// and greedy 80 give -(5 + 2) = -7, and greedy's 5 points above 75 are ignored.
int BandMiss(const Band& band, const WinRates& rates) {
  const auto percent = [&rates](Bot bot, int unplayed) {
    return rates.won.contains(bot) ? rates.Percent(bot) : unplayed;
  };
  const int planner = percent(Bot::planner, 100), greedy = percent(Bot::greedy, band.greedyLow);
  const int random = percent(Bot::random, 0);
  const int withBooster = rates.wonWithBooster ? rates.PercentWithBooster() : 100;
  const int tooHard = std::max(0, band.planner - planner) + std::max(0, band.withBooster - withBooster) +
                      std::max(0, band.greedyLow - greedy);
  if (tooHard > 0) return -tooHard;
  // An absent planner stands at 100 to pass the lower limit, which would be 2 above a plannerHigh
  // of 98; hence the separate test here.
  const int plannerAbove = rates.won.contains(Bot::planner) ? std::max(0, planner - band.plannerHigh) : 0;
  return plannerAbove + std::max(0, greedy - band.greedyHigh) + std::max(0, random - band.randomHigh);
}

namespace {

// A file that cannot be opened gives an empty text, not an exception, so it is left to the parser
// to notice.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every week of the trail collects something that the first three levels hold enough of for its first step, counted
// as the trail counts a level's pieces.
void CheckTrail(const std::string& assets, const FragmentCollections& firstLevels, std::vector<std::string>& faults) {
  RewardTrailEventDatas trail;
  try {
    trail.Read(GFramework::ConfigReader::Parse(ReadFile(assets + "/config/reward_trail.json"), "reward_trail.json"));
  } catch (const std::exception&) {
    faults.push_back("the reward trail cannot be read");
    return;
  }
  std::set<std::pair<RewardTrailEventType, ItemColor>> told;
  for (const RewardTrailEventBase& event : trail.ListRewardEventDatas) {
    const int firstStep = event.ListRewardUnlockInOrder().front().FragmentRequire;
    const int brought = PiecesFor(event, firstLevels);
    // The pair is remembered only once it falls short, so each type and colour is reported at most
    // once, with the first step of the first event that failed.
    if (brought < firstStep && told.insert({event.EventType, event.EventColor}).second) {
      faults.push_back(fmt::format("a trail of {} {} needs {} for its first step; levels 1 to 3 bring {}",
                                   EnumName(event.EventColor), EnumName(event.EventType), firstStep, brought));
    }
  }
}

}  // namespace

std::vector<std::string> CampaignFaults(const std::string& assets, const Json& table) {
  std::vector<std::string> faults;
  FragmentCollections firstLevels;
  std::set<RoadMapDefine> roads;
  std::set<ItemColor> colors;
  std::map<CatType, int> specials;
  int mysteryLevels = 0, garageLevels = 0, conveyorLevels = 0;
  const Json& levels = table.at("LevelDatasConfig");
  // A level's number is its place in the array, so the order of the rows matters. Only the first
  // sub-level of each is read, and a level that fails adds nothing to the totals below.
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int level = int(i) + 1;
    SubLevelConfig sub;
    MapData data;
    try {
      sub = ReadSubLevel(levels[i].at("SubLevelsConfig").at(0));
      data = ReadMap(ReadFile(fmt::format("{}/maps/{}.json", assets, sub.MapDataID)), sub.MapDataID).GetMapData();
    } catch (const std::exception& error) {
      faults.push_back(fmt::format("level {}: {}", level, error.what()));
      continue;
    }
    roads.insert(sub.RoadMapID);
    // Levels 10, 15, 20 and so on must be hard; a hard level elsewhere is not reported.
    if (level >= 10 && level % 5 == 0 && !sub.IsHard) faults.push_back(fmt::format("level {} should be hard", level));
    bool mystery = false;
    for (const CarData& car : data.GetCarDatas()) {
      colors.insert(car.CarColor());
      mystery = mystery || car.IsMystery();
      // The map's list holds the cars that its garages and belts queue as well as the parked ones.
      if (level <= 3) firstLevels.UpdateCollection(car.CarType(), car.CarColor());
    }
    // A mechanic recurs on the levels after the one that introduces it.
    mysteryLevels += mystery && level > 8;
    // The comparison leaves out the introducing level itself: garages on levels 13, 14 and 30
    // count as 2.
    garageLevels += !data.GetListGarageData().empty() && level > 13;
    conveyorLevels += !data.GetListConvetorData().empty() && level > 21;
    for (const PassengerLineData& line : sub.GetListLinePassenger()) {
      for (const VIPCatData& special : line.ListVipCatData) ++specials[special.VIPCatType()];
    }
  }
  if (roads.size() < 5) faults.push_back(fmt::format("only {} of the 5 road layouts are used", roads.size()));
  if (colors.size() < 9) faults.push_back(fmt::format("only {} of the 9 colours are used", colors.size()));
  for (const auto& [name, count] : {std::pair{"mystery cars", mysteryLevels}, std::pair{"garages", garageLevels},
                                    std::pair{"conveyors", conveyorLevels}}) {
    if (count < 15)
      faults.push_back(fmt::format("{} recur on {} levels after their introduction, not 15", name, count));
  }
  for (const CatType special : {CatType::LuckyCat, CatType::MerchantCat, CatType::MuscleCat}) {
    // Indexing gives 0 for a special cat that never appeared, so it is reported too.
    if (specials[special] < 5) {
      faults.push_back(fmt::format("{} appears {} times, not 5", EnumName(special), specials[special]));
    }
  }
  // This has to follow the loop, which fills `firstLevels` from levels 1 to 3.
  CheckTrail(assets, firstLevels, faults);
  return faults;
}

}  // namespace levels
