#include "levels/checks.h"

#include <fstream>
#include <sstream>

#include "framework/storage/config_reader.h"
#include "framework/utils/enum_names.h"
#include "game/config/map_data.h"
#include "game/constants/constants.h"
#include "game/puzzle/board/board_layout.h"

namespace levels {

namespace {

constexpr const char* kColorColumns[] = {"Red",    "Blue",   "Green", "Purple", "Pink",
                                         "Yellow", "Orange", "White", "Brown"};

int SeatsOf(const std::string& type) { return type == "Car_4_seat" ? 4 : type == "Car_6_seat" ? 6 : 10; }
std::string ColumnOf(const std::string& color) { return color == "Bronze" ? "Brown" : color; }

}  // namespace

Band BandOf(int level, bool hard) {
  if (hard) return {90, 0, 30, 5, 22, 60};
  if (level <= 5) return {99, 95, 100, 100, 4, 10};
  if (level <= 20) return {98, 70, 95, 25, 12, 22};
  if (level <= 50) return {95, 45, 75, 5, 24, 36};
  return {95, 30, 60, 5, 36, 52};
}

std::string LevelFacts::Summary() const {
  std::string extras;
  if (mystery > 0) extras += fmt::format(" mystery {}", mystery);
  if (garages > 0) extras += fmt::format(" garages {}", garages);
  if (conveyors > 0) extras += fmt::format(" conveyors {}", conveyors);
  for (const std::string& special : specials) extras += " " + special;
  return fmt::format("level {:3} {:10} {}cars {:2} colours {} cats {:3} rows {:2} slots {} {}{}", level, mapID,
                     hard ? "HARD " : "", cars, colors, cats, rows, slots, road, extras);
}

LevelFacts FactsOf(int level, const Json& subLevel, const Json& map) {
  LevelFacts facts{.level = level, .mapID = subLevel.value("MapDataID", "")};
  facts.slots = subLevel.value("UnlockSlot", 4);
  facts.hard = subLevel.value("IsHard", false);
  facts.road = subLevel.value("RoadMapID", "Road_Default");

  // The game's own reading of the record, and its faults.
  try {
    MapDesign design;
    design.Read(GFramework::ConfigReader::Parse(map.dump(), facts.mapID));
    if (const auto fault = design.GetMapData().FindFault()) facts.faults.push_back(*fault);
  } catch (const std::exception& error) {
    facts.faults.push_back(error.what());
  }

  const Json& data = map.at("mapData");
  std::map<std::string, int> seats, cats;
  std::vector<Footprint> parked;
  for (const Json& car : data.value("listCarData", Json::array())) {
    const std::string type = car.value("carType", "Undefine");
    seats[ColumnOf(car.value("carColor", "Undefine"))] += SeatsOf(type);
    ++facts.cars;
    facts.mystery += car.value("isMystery", false);
    if (car.value("isIngarage", false) || car.value("isInConveyor", false)) continue;
    const Json& at = car.at("position");
    parked.push_back({{at[0].get<float>() * Contanst::ScaleRatio, at[2].get<float>() * Contanst::ScaleRatio},
                      car.value("rotation", 0.f),
                      board::CarLength(SeatsOf(type)),
                      board::kCarWidth});
  }
  facts.garages = int(data.value("listGarageData", Json::array()).size());
  facts.conveyors = int(data.value("listConveyorData", Json::array()).size());

  std::vector<Footprint*> pieces;
  for (Footprint& car : parked) pieces.push_back(&car);
  if (facts.garages == 0 && facts.conveyors == 0) PlaceLikeTheBoard(pieces);
  for (std::size_t i = 0; i < parked.size(); ++i) {
    for (std::size_t j = i + 1; j < parked.size(); ++j) {
      if (parked[i].Overlaps(parked[j], 0)) facts.faults.push_back(fmt::format("cars {} and {} overlap", i, j));
    }
    if (facts.garages == 0 && facts.conveyors == 0 && !RayMeetsRoad(parked[i])) {
      facts.faults.push_back(fmt::format("car {} faces away from every road", i));
    }
  }

  for (const Json& line : subLevel.at("ListLinePassenger")) {
    for (const Json& row : line.at("ListGroupPassenger")) {
      ++facts.rows;
      for (const char* column : kColorColumns) {
        if (const int count = row.value(column, 0); count > 0) cats[column] += count, facts.cats += count;
      }
    }
    for (const Json& special : line.value("ListVipCatData", Json::array())) {
      facts.specials.push_back(special.value("vipCatType", "?"));
    }
  }
  std::set<std::string> colors;
  for (const auto& [color, count] : seats) colors.insert(color);
  for (const auto& [color, count] : cats) colors.insert(color);
  facts.colors = int(colors.size());
  for (const std::string& color : colors) {
    if (seats[color] != cats[color]) {
      facts.faults.push_back(fmt::format("{}: {} seats for {} cats", color, seats[color], cats[color]));
    }
  }
  if (!FindKept(level)) {
    const Band band = BandOf(level, facts.hard);
    if (facts.cars < band.carsLow || facts.cars > band.carsHigh) {
      facts.faults.push_back(fmt::format("{} cars, outside {} to {}", facts.cars, band.carsLow, band.carsHigh));
    }
  }
  return facts;
}

Band ForFreshSeeds(Band band) {
  band.planner -= 3;
  band.greedyLow -= 5;
  band.greedyHigh += 5;
  band.randomHigh += 5;
  return band;
}

int BandMiss(const Band& band, const WinRates& rates) {
  const auto percent = [&rates](Bot bot, int unplayed) {
    return rates.won.contains(bot) ? rates.Percent(bot) : unplayed;
  };
  const int planner = percent(Bot::planner, 100), greedy = percent(Bot::greedy, band.greedyLow);
  const int random = percent(Bot::random, 0);
  const int tooHard = std::max(0, band.planner - planner) + std::max(0, band.greedyLow - greedy);
  if (tooHard > 0) return -tooHard;
  return std::max(0, greedy - band.greedyHigh) + std::max(0, random - band.randomHigh);
}

namespace {

// What a new player's first three levels bring to the reward trail: cats by colour column, and cars by type and colour.
struct FirstPieces {
  std::map<std::string, int> cats;
  std::map<std::pair<std::string, std::string>, int> cars;
};

// Every week of the trail collects something that the first three levels hold enough of for its first step.
void CheckTrail(const std::string& assets, const FirstPieces& pieces, std::vector<std::string>& faults) {
  std::ifstream in(assets + "/config/reward_trail.json");
  std::stringstream text;
  text << in.rdbuf();
  const Json trail = Json::parse(text.str(), nullptr, false);
  if (trail.is_discarded()) {
    faults.push_back("the reward trail cannot be read");
    return;
  }
  std::map<std::string, int> firstStep;
  for (const Json& ladder : trail.at("ladders")) {
    firstStep[ladder.at("name")] = ladder.at("steps").at(0).at("FragmentRequire").get<int>();
  }
  static const std::map<std::string, std::string, std::less<>> kCarOfEvent{
      {"Car4SeatEvent", "Car_4_seat"}, {"Car6SeatEvent", "Car_6_seat"}, {"Car10SeatEvent", "Car_10_seat"}};
  std::set<std::string> told;
  for (const Json& event : trail.at("ListRewardEventDatas")) {
    const std::string type = event.at("EventType"), color = event.at("EventColor"), ladder = event.at("ladder");
    const auto car = kCarOfEvent.find(type);
    const auto has = [&](const auto& table, const auto& key) {
      const auto found = table.find(key);
      return found == table.end() ? 0 : found->second;
    };
    const int brought =
        car == kCarOfEvent.end() ? has(pieces.cats, ColumnOf(color)) : has(pieces.cars, std::pair{car->second, color});
    if (brought < firstStep[ladder] && told.insert(type + color).second) {
      faults.push_back(fmt::format("a trail of {} {} needs {} for its first step; levels 1 to 3 bring {}", color, type,
                                   firstStep[ladder], brought));
    }
  }
}

}  // namespace

std::vector<std::string> CampaignFaults(const std::string& assets, const Json& table) {
  std::vector<std::string> faults;
  FirstPieces firstPieces;
  std::set<std::string> roads, colors;
  std::map<std::string, int> specials;
  int mysteryLevels = 0, garageLevels = 0, conveyorLevels = 0;
  const Json& levels = table.at("LevelDatasConfig");
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int level = int(i) + 1;
    const Json& sub = levels[i].at("SubLevelsConfig").at(0);
    roads.insert(sub.value("RoadMapID", "Road_Default"));
    if (level >= 10 && level % 5 == 0 && !sub.value("IsHard", false)) {
      faults.push_back(fmt::format("level {} should be hard", level));
    }
    std::ifstream in(fmt::format("{}/maps/{}.json", assets, sub.value("MapDataID", "")));
    std::stringstream text;
    text << in.rdbuf();
    const Json map = Json::parse(text.str(), nullptr, false);
    if (map.is_discarded()) continue;
    const Json& data = map.at("mapData");
    bool mystery = false;
    for (const Json& car : data.value("listCarData", Json::array())) {
      colors.insert(car.value("carColor", "Undefine"));
      mystery = mystery || car.value("isMystery", false);
      if (level <= 3) ++firstPieces.cars[{car.value("carType", ""), car.value("carColor", "")}];
    }
    if (level <= 3) {
      for (const char* queues : {"listGarageData", "listConveyorData"}) {
        for (const Json& holder : data.value(queues, Json::array())) {
          for (const Json& car : holder.value("listCarColor", Json::array()))
            ++firstPieces.cars[{car.value("CarType", ""), car.value("CarColor", "")}];
        }
      }
    }
    // A mechanic recurs on the levels after the one that introduces it.
    mysteryLevels += mystery && level > 8;
    garageLevels += !data.value("listGarageData", Json::array()).empty() && level > 13;
    conveyorLevels += !data.value("listConveyorData", Json::array()).empty() && level > 21;
    for (const Json& line : sub.at("ListLinePassenger")) {
      for (const Json& special : line.value("ListVipCatData", Json::array()))
        ++specials[special.value("vipCatType", "")];
      if (level > 3) continue;
      for (const Json& row : line.at("ListGroupPassenger")) {
        for (const char* column : kColorColumns) firstPieces.cats[column] += row.value(column, 0);
      }
    }
  }
  if (roads.size() < 5) faults.push_back(fmt::format("only {} of the 5 road layouts are used", roads.size()));
  if (colors.size() < 9) faults.push_back(fmt::format("only {} of the 9 colours are used", colors.size()));
  for (const auto& [name, count] : {std::pair{"mystery cars", mysteryLevels}, std::pair{"garages", garageLevels},
                                    std::pair{"conveyors", conveyorLevels}}) {
    if (count < 15)
      faults.push_back(fmt::format("{} recur on {} levels after their introduction, not 15", name, count));
  }
  for (const char* special : {"LuckyCat", "MerchantCat", "MuscleCat"}) {
    if (specials[special] < 5) faults.push_back(fmt::format("{} appears {} times, not 5", special, specials[special]));
  }
  CheckTrail(assets, firstPieces, faults);
  return faults;
}

}  // namespace levels
