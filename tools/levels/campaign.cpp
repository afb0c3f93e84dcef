#include "levels/campaign.h"

#include <algorithm>
#include <sstream>

#include "drive/temp_folder.h"
#include "framework/storage/config_writer.h"
#include "game/config/level_config.h"
#include "game/constants/constants.h"
#include "game/puzzle/board/board_layout.h"
#include "platform/disk_files.h"

namespace levels {

namespace {

// In the order in which levels take them up; the table's column for Bronze is "Brown".
constexpr ItemColor kPalette[] = {ItemColor::Red,    ItemColor::Blue,   ItemColor::Yellow,
                                  ItemColor::Green,  ItemColor::Purple, ItemColor::Pink,
                                  ItemColor::Orange, ItemColor::White,  ItemColor::Bronze};

int Between(int level, int first, int last, int from, int to) {
  return from + (to - from) * (level - first) / std::max(1, last - first);
}

// Rounds to four decimals, as the hand-made maps are written.
float Rounded(float value) { return float(std::round(double(value) * 1e4) / 1e4); }

}  // namespace

const KeptLevel* FindKept(int level) {
  for (const KeptLevel& kept : kKeptLevels) {
    if (kept.level == level) return &kept;
  }
  return nullptr;
}

namespace {

// The knobs from the easiest board to the hardest, as the bots find them: more colours, fewer bays, longer windows,
// shorter clumps of cats, and an order that wanders into the pile.
struct Rung {
  int window;
  int slots;
  std::array<int, 4> clumps;
  float spread;
  // Colours fewer than the level's own.
  int fewerColors = 0;
};
constexpr std::array<int, 4> kLong{0, 0, 0, 100}, kLongish{0, 0, 50, 50}, kMiddle{0, 30, 70, 0},
    kShortish{15, 60, 25, 0}, kShort{30, 70, 0, 0};
constexpr Rung kLadder[] = {
    {2, 6, kLong, 0, 2},    {2, 6, kLong, 0, 1},      {2, 6, kLong, 0},       {3, 6, kLong, 0},
    {3, 6, kLongish, 0},    {3, 6, kMiddle, 0},       {3, 6, kMiddle, 0.15f}, {3, 6, kShortish, 0.15f},
    {4, 6, kMiddle, 0.15f}, {4, 6, kShortish, 0.25f}, {4, 6, kShort, 0.35f},  {4, 6, kShort, 0.5f},
    {5, 6, kShort, 0.5f},   {5, 6, kShort, 0.7f},     {5, 6, kShort, 1},      {6, 6, kShort, 1},
    {5, 5, kShort, 1},      {6, 5, kShort, 1},        {5, 4, kShort, 1},      {6, 4, kShort, 1},
};
constexpr int kTopRung = int(std::size(kLadder)) - 1;
// The first rung with all the level's colours; a hard level never goes below it.
constexpr int kFullColors = 2;

LevelPlan& Climb(LevelPlan& plan, int rung) {
  plan.rung = std::clamp(rung, plan.hard ? kFullColors : 0, kTopRung);
  const Rung& knobs = kLadder[plan.rung];
  plan.window = knobs.window;
  plan.slots = knobs.slots;
  plan.clumps = knobs.clumps;
  plan.spread = knobs.spread;
  plan.colors = std::max(2, plan.levelColors - knobs.fewerColors);
  // A hard level is hard for a careful player too: a bay fewer than its neighbours.
  if (plan.hard) plan.slots = std::max(3, plan.slots - 1);
  return plan;
}

}  // namespace

LevelPlan PlanOf(int level) {
  LevelPlan plan{.level = level};
  plan.hard = level >= 10 && level % 5 == 0;
  plan.road = RoadMapDefine((level + level / 5) % 5);
  plan.shape = Shape((level * 3 + level / 10) % int(Shape::Count));
  // Most boards mix straight rows with diagonals and rows of coaches, each level its own way; a spiral, and a heart,
  // fish or paw in every other ten levels, keep the tidy outline that is their point.
  const bool tidy =
      plan.shape == Shape::Spiral ||
      ((plan.shape == Shape::Heart || plan.shape == Shape::Fish || plan.shape == Shape::Paw) && level / 10 % 2 == 0);
  plan.mix = tidy ? Mix::Plain : Mix(1 + (level * 2 + level / 10) % (int(Mix::Count) - 1));
  int rung = 0;
  if (level <= 5) {
    plan.cars = 4 + 2 * (level - 2);
    plan.levelColors = level <= 3 ? 2 : 3;
    rung = kFullColors;
  } else if (level <= 20) {
    plan.cars = Between(level, 6, 20, 12, 22);
    plan.levelColors = Between(level, 6, 20, 3, 5);
    rung = level <= 10 ? kFullColors + 3 : kFullColors + 8;
  } else if (level <= 50) {
    plan.cars = Between(level, 21, 50, 24, 36);
    plan.levelColors = Between(level, 21, 50, 5, 7);
    rung = kFullColors + 8;
  } else {
    plan.cars = Between(level, 51, 100, 36, 52);
    plan.levelColors = Between(level, 51, 100, 7, 9);
    rung = kFullColors + 10;
  }
  // A hard level is as large as its neighbours: the greedy player loses it on rungs that the planner still wins.
  if (plan.hard) plan.cars = std::max(plan.cars, 22);
  // The lines read the board: a hard level's cats follow the cars that are free, in short turns that leave no colour
  // waiting long; from level 25 on, a share of levels that grows toward the last asks for the blocked cars first.
  if (plan.hard) plan.hardEvery = 2;
  if (level >= 25 && (level * 7) % 10 < Between(level, 25, 100, 3, 9)) plan.stuckEvery = level < 60 ? 4 : 3;
  Climb(plan, rung);
  // Mystery cars are introduced on level 8 and come back on every third level after it.
  if (level == 8) plan.mystery = 2;
  if (level > 8 && level % 3 == 0) plan.mystery = plan.cars / 8;
  // Garages are introduced on level 13 and belts on level 21; each comes back on one level in three.
  if (level == 13 || (level > 13 && level % 3 == 2)) plan.garageCars = std::clamp(plan.cars / 10, 2, 4);
  if (level == 21 || (level > 21 && level % 3 == 0)) plan.beltCars = std::clamp(plan.cars / 8, 3, 6);
  // A special cat first joins on level 7, then on every third level from 10, in turn, and the lucky cat on level 21.
  static constexpr CatType kSpecials[] = {CatType::LuckyCat, CatType::MerchantCat, CatType::MuscleCat};
  if (level == 7 || level == 21) plan.specials = {CatType::LuckyCat};
  if (level >= 10 && level % 3 == 1) plan.specials = {kSpecials[(level / 3) % 3]};
  return plan;
}

LevelPlan Nudged(const LevelPlan& plan, int step) {
  LevelPlan nudged = plan;
  return Climb(nudged, plan.rung + step);
}

namespace {

constexpr float kRoomX = board::kLotHalf.x - board::kLotMargin, kRoomZ = board::kLotHalf.y - board::kLotMargin;

// Where a released car waits in front of its garage.
Footprint WaitingPlace(const Footprint& garage) {
  const float length = board::CarLength(6);
  return {garage.center + garage.Forward() * (board::kGarageLength / 2 + board::kGarageGap + length / 2),
          garage.heading, length, board::kCarWidth};
}

bool FitsTheLot(std::vector<Footprint> pieces) {
  std::vector<Footprint*> moved;
  for (Footprint& piece : pieces) moved.push_back(&piece);
  PlaceLikeTheBoard(moved);
  for (const Footprint& piece : pieces) {
    const Vec2 f = piece.Forward(), side{-f.y, f.x};
    const Vec2 reach = glm::abs(f) * (piece.length / 2) + glm::abs(side) * (piece.width / 2);
    if (std::abs(piece.center.x) + reach.x > kRoomX + 0.01f || std::abs(piece.center.y) + reach.y > kRoomZ + 0.01f) {
      return false;
    }
  }
  return true;
}

std::vector<Footprint> BodiesOf(const std::vector<ParkedCar>& cars) {
  std::vector<Footprint> bodies;
  for (const ParkedCar& car : cars) bodies.push_back(car.body);
  return bodies;
}

// A garage beside the pile whose released car faces an open way to the road; the nearest to the pile's middle.
std::optional<Footprint> PlaceGarage(const std::vector<ParkedCar>& cars, const std::vector<Footprint>& others) {
  std::optional<Footprint> best;
  float bestScore = 0;
  Vec2 middle{0};
  for (const ParkedCar& car : cars) middle += car.body.center / float(cars.size());
  Lot lot;
  for (const ParkedCar& car : cars) lot.Stand(car.body);
  for (const Footprint& other : others) lot.Stand(other);
  for (const float heading : {90.f, 180.f, 0.f}) {
    for (float x = -kRoomX; x <= kRoomX; x += 0.5f) {
      for (float z = -kRoomZ * 1.6f; z <= kRoomZ; z += 0.5f) {
        const Footprint garage{{x, z}, heading, board::kGarageLength, board::kGarageWidth};
        const Footprint waiting = WaitingPlace(garage);
        const auto clashes = [&](const Footprint& piece) {
          return std::ranges::any_of(cars, [&](const ParkedCar& car) { return car.body.Overlaps(piece, 0.35f); }) ||
                 std::ranges::any_of(others, [&](const Footprint& other) { return other.Overlaps(piece, 0.35f); });
        };
        if (clashes(garage) || clashes(waiting)) continue;
        if (!lot.NothingAhead(waiting)) continue;
        const float score = glm::length(garage.center - middle);
        if (best && score >= bestScore) continue;
        std::vector<Footprint> all = BodiesOf(cars);
        all.insert(all.end(), others.begin(), others.end());
        all.push_back(garage);
        all.push_back(waiting);
        if (!FitsTheLot(all)) continue;
        best = garage;
        bestScore = score;
      }
    }
  }
  return best;
}

// A belt under the pile, across the whole lot; its cars face the bottom lane.
std::optional<Footprint> PlaceBelt(const std::vector<ParkedCar>& cars) {
  float low = 1e9f;
  for (const ParkedCar& car : cars) {
    const Vec2 f = car.body.Forward(), side{-f.y, f.x};
    low =
        std::min(low, car.body.center.y - std::abs(f.y) * car.body.length / 2 - std::abs(side.y) * car.body.width / 2);
  }
  const Footprint belt{{0, low - 0.4f - board::kBeltWidth / 2}, 180, board::kBeltLength, board::kBeltWidth};
  std::vector<Footprint> all = BodiesOf(cars);
  all.push_back(belt);
  if (!FitsTheLot(all)) return std::nullopt;
  return belt;
}

LevelPlan Without(const LevelPlan& plan, int LevelPlan::*storage) {
  LevelPlan without = plan;
  without.*storage = 0;
  return without;
}

// The lowest and highest points that the bodies reach.
std::pair<Vec2, Vec2> ExtentOf(const std::vector<Footprint>& bodies) {
  Vec2 low{1e9f}, high{-1e9f};
  for (const Footprint& body : bodies) {
    const Vec2 f = body.Forward(), side{-f.y, f.x};
    const Vec2 reach = glm::abs(f) * (body.length / 2) + glm::abs(side) * (body.width / 2);
    low = glm::min(low, body.center - reach);
    high = glm::max(high, body.center + reach);
  }
  return {low, high};
}

// A shape leaves room for trucks, and its roomy places for coaches. A coach that would touch a neighbour, or reach past
// where the pile of trucks would end from a place without room for it, is parked as a truck instead.
void FitCoaches(std::vector<ParkedCar>& cars, const std::vector<Place>& places) {
  const auto asTruck = [](ParkedCar& car) {
    car.type = CarType::Car_6_seat;
    car.body.length = board::CarLength(6);
  };
  std::vector<Footprint> trucks = BodiesOf(cars);
  for (Footprint& body : trucks) body.length = std::min(body.length, board::CarLength(6));
  const auto [low, high] = ExtentOf(trucks);
  for (std::size_t i = 0; i < cars.size(); ++i) {
    ParkedCar& car = cars[i];
    if (car.type != CarType::Car_10_seat) continue;
    const auto [carLow, carHigh] = ExtentOf({car.body});
    const bool past =
        !places[i].roomy && (carLow.x < low.x || carLow.y < low.y || carHigh.x > high.x || carHigh.y > high.y);
    const bool touches = std::ranges::any_of(
        cars, [&car](const ParkedCar& other) { return &other != &car && other.body.Overlaps(car.body, 0.2f); });
    if (past || touches) asTruck(car);
  }
}

engine::Vec3 PositionOf(Vec2 boardPoint) {
  const Vec2 at = boardPoint / Contanst::ScaleRatio;
  return {Rounded(at.x), 0, Rounded(at.y)};
}

}  // namespace

std::optional<LevelFiles> MakeLevel(const LevelPlan& plan, std::uint64_t seed) {
  engine::Random random(seed * 7919 + std::uint64_t(plan.level));
  // From level 6 one car in ten is a coach, which the trail's coach weeks collect.
  // A place with room for a coach gets one more often.
  const auto drawType = [&random, &plan](bool roomy = false) {
    const float drawn = random.Value();
    if (plan.level >= 6 && drawn < (roomy ? 0.4f : 0.1f)) return CarType::Car_10_seat;
    return drawn < (plan.level < 6 ? 0.2f : 0.3f) ? CarType::Car_6_seat : CarType::Car_4_seat;
  };
  for (int attempt = 0; attempt < 40; ++attempt) {
    const int parkedCount = plan.cars - plan.garageCars - plan.beltCars;
    // A belt takes the foot of the lot.
    const float height = 2 * kRoomZ - (plan.beltCars > 0 ? board::kBeltWidth + 0.5f : 0);
    // A board that does not come apart is laid out again with its diagonals turned or shifted.
    std::vector<Place> places = ShapePlaces(plan.shape, plan.mix, parkedCount, height, attempt);
    if (int(places.size()) < parkedCount) places = ShapePlaces(plan.shape, Mix::Plain, parkedCount, height);
    // A tidy outline too small for the pile gives way to a mix of the level's own.
    if (int(places.size()) < parkedCount) {
      const Mix mix = Mix(1 + plan.level % (int(Mix::Count) - 1));
      places = ShapePlaces(plan.shape, mix, parkedCount, height, attempt);
    }
    if (int(places.size()) < parkedCount) places = ShapePlaces(Shape::Grid, Mix::Plain, parkedCount, height);
    if (int(places.size()) < parkedCount) places = ShapePlaces(Shape::Rows, Mix::Plain, parkedCount, height);
    std::vector<ParkedCar> cars;
    for (const Place& place : places) {
      const CarType type = drawType(place.roomy);
      cars.push_back({{place.center, place.axis, board::CarLength(SeatCount(type)), board::kCarWidth}, type});
    }
    FitCoaches(cars, places);
    std::vector<Fixture> fixtures;
    std::optional<Footprint> belt, garage;
    if (plan.beltCars > 0) {
      belt = PlaceBelt(cars);
      // A pile too tall for a belt under it does without.
      if (!belt) return MakeLevel(Without(plan, &LevelPlan::beltCars), seed);
      fixtures.push_back({*belt});
    }
    if (plan.garageCars > 0) {
      std::vector<Footprint> others;
      if (belt) others.push_back(*belt);
      garage = PlaceGarage(cars, others);
      if (!garage) return MakeLevel(Without(plan, &LevelPlan::garageCars), seed);
      fixtures.push_back({*garage});
      fixtures.push_back({WaitingPlace(*garage)});
    }
    std::vector<Footprint*> pieces;
    for (ParkedCar& car : cars) pieces.push_back(&car.body);
    for (Fixture& fixture : fixtures) pieces.push_back(&fixture.body);
    PlaceLikeTheBoard(pieces);
    if (belt) belt = fixtures.front().body;
    if (garage) garage = fixtures[belt ? 1 : 0].body;
    if (garage && !Lot().FacesARoad(WaitingPlace(*garage)))
      return MakeLevel(Without(plan, &LevelPlan::garageCars), seed);
    const auto peeled = Peel(cars, fixtures, random, plan.spread);
    if (!peeled) continue;

    // The removal order, with the queued cars spread through it in queue order: they can always leave.
    // Entries below the number of parked cars are parked cars; then the garage's, then the belt's.
    std::vector<int> order = *peeled;
    const int parked = int(cars.size());
    std::vector<CarType> types;
    for (const ParkedCar& car : cars) types.push_back(car.type);
    // The garages and belts are sized for trucks at most.
    for (int i = 0; i < plan.garageCars + plan.beltCars; ++i) {
      const CarType drawn = drawType();
      types.push_back(drawn == CarType::Car_10_seat ? CarType::Car_6_seat : drawn);
    }
    for (int i = 0; i < plan.garageCars + plan.beltCars; ++i) {
      const std::size_t at = std::size_t(random.Range(0, int(order.size()) + 1));
      order.insert(order.begin() + std::ptrdiff_t(at), parked + i);
    }
    // Each storage keeps its own queue order.
    for (const auto& [first, count] :
         {std::pair{parked, plan.garageCars}, std::pair{parked + plan.garageCars, plan.beltCars}}) {
      std::vector<std::size_t> slots;
      for (std::size_t k = 0; k < order.size(); ++k) {
        if (order[k] >= first && order[k] < first + count) slots.push_back(k);
      }
      for (std::size_t n = 0; n < slots.size(); ++n) order[slots[n]] = first + int(n);
    }

    // Every colour of the level is on the board; the rest are drawn.
    std::vector<ItemColor> colors(std::begin(kPalette), std::begin(kPalette) + plan.colors);
    std::vector<ItemColor> carColor(types.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
      carColor[i] = i < colors.size() ? colors[i] : colors[std::size_t(random.Range(0, plan.colors))];
    }
    random.Shuffle(carColor);

    // Mystery cars hide among the parked ones that cannot leave at the start.
    std::vector<bool> mystery(types.size(), false);
    std::vector<int> hidden;
    for (std::size_t k = std::size_t(std::min(plan.window + 2, int(peeled->size()))); k < peeled->size(); ++k) {
      hidden.push_back((*peeled)[k]);
    }
    random.Shuffle(hidden);
    for (int i = 0; i < plan.mystery && i < int(hidden.size()); ++i)
      mystery[std::size_t(hidden[std::size_t(i)])] = true;

    std::vector<CarData> listCar;
    for (std::size_t i = 0; i < cars.size(); ++i) {
      listCar.push_back(CarData()
                            .WithCarType(cars[i].type)
                            .WithColor(carColor[i])
                            .AtPositionAndRotation(PositionOf(cars[i].body.center), Rounded(cars[i].body.heading))
                            .SetMystery(mystery[i]));
    }
    std::vector<CarTypeWithColor> garageQueue, beltQueue;
    for (int i = parked; i < int(types.size()); ++i) {
      const bool inGarage = i < parked + plan.garageCars;
      const Footprint& storage = inGarage ? *garage : *belt;
      (inGarage ? garageQueue : beltQueue).push_back({types[std::size_t(i)], carColor[std::size_t(i)]});
      listCar.push_back(CarData()
                            .WithCarType(types[std::size_t(i)])
                            .WithColor(carColor[std::size_t(i)])
                            .AtPositionAndRotation(PositionOf(storage.center), inGarage ? Rounded(storage.heading) : 90)
                            .SetIsInGarage(inGarage)
                            .SetIsInConveyor(!inGarage)
                            .SetStorageID(inGarage ? "G1" : "C1"));
    }

    PassengerLineData line(1, LineDifficulty::Normal);
    int cats = 0;
    for (std::size_t start = 0; start < order.size(); start += std::size_t(plan.window)) {
      GroupPassenger row;
      for (std::size_t k = start; k < std::min(order.size(), start + std::size_t(plan.window)); ++k) {
        const auto car = std::size_t(order[k]);
        row.CountOf(carColor[car]) += SeatCount(types[car]);
        cats += SeatCount(types[car]);
      }
      const int index = int(start) / plan.window;
      const bool hardRow = plan.hardEvery > 0 && index % plan.hardEvery == 1;
      const bool stuckRow = !hardRow && plan.stuckEvery > 0 && index > 0 && index % plan.stuckEvery == 0;
      row.Difficulty = hardRow ? LineDifficulty::Hard : stuckRow ? LineDifficulty::Stuck : LineDifficulty::Normal;
      row.Solo_1 = float(plan.clumps[0]);
      row.Duo_2 = float(plan.clumps[1]);
      row.Trio_3 = float(plan.clumps[2]);
      row.Quartet_4 = float(plan.clumps[3]);
      line.AddPassengerDataToGroup(std::move(row));
    }
    for (std::size_t i = 0; i < plan.specials.size(); ++i) {
      line.ListVipCatData.emplace_back(plan.specials[i], std::min(cats / 3, 14) + int(i) * 9);
    }

    LevelFiles files{.mapID = fmt::format("Level_{}", plan.level)};
    MapData data;
    data.WithCarDatas(std::move(listCar));
    if (garage) {
      data.WithGarageDatas({GarageData()
                                .SetGarageId("G1")
                                .AtPositionAndRotation(PositionOf(garage->center), Rounded(garage->heading))
                                .WithTotalCarInGarage(plan.garageCars)
                                .WithListCarColor(std::move(garageQueue))});
    }
    if (belt) {
      data.WithConveyorDatas({ConveyorData()
                                  .SetGarageId("C1")
                                  .AtPositionAndRotation(PositionOf(belt->center), 180)
                                  .WithMovingDirection(1)
                                  .WithTotalCarInConveyor(plan.beltCars)
                                  .WithListCarColor(std::move(beltQueue))});
    }
    files.map.SetData(std::move(data));
    files.subLevel.MapDataID = files.mapID;
    files.subLevel.UnlockSlot = plan.slots;
    files.subLevel.IsHard = plan.hard;
    files.subLevel.RoadMapID = plan.road;
    files.subLevel.ListLinePassenger.push_back(std::move(line));
    return files;
  }
  return std::nullopt;
}

LevelDatasConfig LevelOf(int level, SubLevelConfig subLevel) {
  return {.Level = level, .SubLevelsConfig = {std::move(subLevel)}};
}

LevelConfig LevelTable(const std::map<int, SubLevelConfig>& made, const LevelConfig& shipped) {
  std::map<std::string, SubLevelConfig> keptSubLevels;
  for (const LevelDatasConfig& level : shipped.LevelDatasConfig) {
    for (const SubLevelConfig& sub : level.SubLevelsConfig) keptSubLevels[sub.MapDataID] = sub;
  }
  LevelConfig table;
  for (int level = 1; level <= kLevelCount; ++level) {
    if (const KeptLevel* kept = FindKept(level)) {
      table.LevelDatasConfig.push_back(LevelOf(level, keptSubLevels.at(kept->map)));
    } else if (const auto found = made.find(level); found != made.end()) {
      table.LevelDatasConfig.push_back(LevelOf(level, found->second));
    } else {
      table.LevelDatasConfig.push_back(
          LevelOf(level, shipped.LevelDatasConfig.at(std::size_t(level - 1)).GetSubLevel(0)));
    }
  }
  return table;
}

LevelConfig ReadTable(const std::string& assets) {
  const TempFolder data;
  const engine::World world(engine::Platform{.files = std::make_shared<platform::DiskFiles>(assets, data.Path())});
  return *GFramework::LoadConfig<LevelConfig>("levels");
}

std::string MapText(const MapDesign& map) { return ConfigWriter::Text(ConfigWriter::Write(map), false); }

std::string TableText(const LevelConfig& table) {
  return ConfigWriter::Text(ConfigWriter::Write(table), /*openLastList=*/true);
}

std::vector<SeedRun> ReadSeedRuns(const std::string& text) {
  std::vector<SeedRun> runs;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    SeedRun run;
    bool any = false;
    for (std::string key, value; words >> key;) {
      if (!(words >> value)) throw std::runtime_error(fmt::format("seeds line {}: {} without a value", number, key));
      any = true;
      try {
        if (key == "seed") {
          run.seed = std::stoull(value);
        } else if (key == "runs") {
          run.runs = std::stoi(value);
        } else if (key == "confirm") {
          run.confirm = std::stoi(value);
        } else if (key == "tries") {
          run.tries = std::stoi(value);
        } else if (key == "levels") {
          std::istringstream list(value);
          for (std::string level; std::getline(list, level, ',');) run.levels.push_back(std::stoi(level));
        } else {
          throw std::runtime_error("unknown");
        }
      } catch (const std::exception&) {
        throw std::runtime_error(fmt::format("seeds line {}: cannot read {} {}", number, key, value));
      }
    }
    if (any) runs.push_back(std::move(run));
  }
  return runs;
}

}  // namespace levels
