#include "levels/campaign.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "app/options.h"
#include "framework/storage/config_reader.h"
#include "framework/storage/config_writer.h"
#include "game/config/map_data.h"
#include "game/constants/constants.h"
#include "game/puzzle/board/board_layout.h"
#include "levels/checks.h"

namespace {

using namespace levels;

TEST(LayoutTest, AFootprintOverlapsOnlyWhatItTouches) {
  const Footprint car{{0, 0}, 0, 2.6f, 1.5f};
  EXPECT_TRUE(car.Overlaps({{2.5f, 0}, 0, 2.6f, 1.5f}, 0));
  EXPECT_FALSE(car.Overlaps({{2.7f, 0}, 0, 2.6f, 1.5f}, 0));
  // Turned a quarter, the neighbour's length runs across the car's.
  EXPECT_FALSE(car.Overlaps({{2.2f, 0}, 90, 2.6f, 1.5f}, 0));
  EXPECT_TRUE(car.Overlaps({{2.2f, 0}, 90, 2.6f, 1.5f}, 0.2f));
}

// The lot judges a car by the game's rule: a piece in the way only counts before the road, and a car may turn about
// within its own box.
TEST(LayoutTest, ACarOnTheLotLeavesWhenItsRoadComesBeforeEveryPieceInItsWay) {
  Lot lot;
  const Footprint car{{0, 0}, 0, 2.6f, 1.5f};
  lot.Stand(car);
  EXPECT_TRUE(lot.CanLeave(car));
  const int ahead = lot.Stand({{5, 0}, 90, 2.6f, 1.5f});
  EXPECT_FALSE(lot.CanLeave(car));
  EXPECT_FALSE(lot.NothingAhead(car));
  EXPECT_TRUE(lot.CanLeave({{0, 0}, 180, 2.6f, 1.5f}));
  // Off to one side, the piece still meets a side ray.
  lot.TakeOff(ahead);
  lot.Stand({{5, 1.3f}, 0, 2.6f, 1.5f});
  EXPECT_FALSE(lot.CanLeave(car));
  EXPECT_TRUE(lot.CanLeave({{0, -0.5f}, 0, 2.6f, 1.5f}));
  // Past the road, a piece is in nobody's way.
  const Footprint nearTheRoad{{8, -6}, 0, 2.6f, 1.5f};
  lot.Stand({{16, -6}, 0, 2.6f, 1.5f});
  EXPECT_TRUE(lot.CanLeave(nearTheRoad));
  EXPECT_FALSE(lot.NothingAhead(nearTheRoad));
  // Facing a corner of the ring from far inside, the rays run out before any road.
  const Footprint corner{{-10.5f, -11}, 315, 2.6f, 1.5f};
  EXPECT_FALSE(lot.FacesARoad(corner));
  EXPECT_FALSE(lot.CanLeave(corner));
  EXPECT_TRUE(lot.FacesARoad({{-10.5f, -11}, 135, 2.6f, 1.5f}));
}

TEST(LayoutTest, APeeledPileLeavesInItsOrderEachCarClearOfThoseAfterIt) {
  struct Case {
    Shape shape;
    Mix mix;
  };
  for (const auto& [shape, mix] :
       {Case{Shape::Grid, Mix::Plain}, Case{Shape::Blocks, Mix::Plain}, Case{Shape::Spiral, Mix::Plain},
        Case{Shape::Diagonal, Mix::Plain}, Case{Shape::Paw, Mix::Plain}, Case{Shape::Grid, Mix::Chevron},
        Case{Shape::Diamond, Mix::Band}, Case{Shape::Heart, Mix::Corners}}) {
    const std::string name = fmt::format("{} {}", ShapeName(shape), MixName(mix));
    std::vector<ParkedCar> cars;
    for (const Place& place : ShapePlaces(shape, mix, 24, 100))
      cars.push_back({{place.center, place.axis, 2.6f, 1.5f}});
    ASSERT_EQ(cars.size(), 24u) << name;
    std::vector<Footprint*> pieces;
    for (ParkedCar& car : cars) pieces.push_back(&car.body);
    PlaceLikeTheBoard(pieces);
    engine::Random random(3);
    const auto order = Peel(cars, {}, random, 0.5f);
    ASSERT_TRUE(order) << name;
    ASSERT_EQ(order->size(), cars.size());
    for (std::size_t k = 0; k < order->size(); ++k) {
      Lot lot;
      std::vector<const Footprint*> after;
      for (std::size_t later = k + 1; later < order->size(); ++later) {
        after.push_back(&cars[(*order)[later]].body);
        lot.Stand(*after.back());
      }
      const Footprint& car = cars[(*order)[k]].body;
      EXPECT_TRUE(lot.CanLeave(car)) << name << " step " << k;
      for (const Footprint* other : after) EXPECT_FALSE(car.Overlaps(*other, 0)) << name;
    }
  }
}

// Every mix lays diagonals beside straight rows, with room for coaches where it has rows of them, and no two places
// touch even where the blocks meet; a large pile keeps its mix to the middle rather than dropping it.
TEST(LayoutTest, AMixedBoardLaysDiagonalsAmongStraightRowsWithoutTouching) {
  for (int mix = 1; mix < int(Mix::Count); ++mix) {
    for (const int count : {12, 30, 46}) {
      const std::string name = fmt::format("{} of {}", count, MixName(Mix(mix)));
      const std::vector<Place> places = ShapePlaces(Shape::Grid, Mix(mix), count, 100);
      ASSERT_EQ(int(places.size()), count) << name;
      const auto diagonal = [](const Place& place) { return int(std::lround(place.axis)) % 90 != 0; };
      EXPECT_TRUE(std::ranges::any_of(places, diagonal)) << name;
      EXPECT_FALSE(std::ranges::all_of(places, diagonal)) << name;
      for (std::size_t i = 0; i < places.size(); ++i) {
        const auto bodyOf = [](const Place& place) {
          return Footprint{place.center, place.axis, place.roomy ? 4.4f : 3.3f, 1.5f};
        };
        for (std::size_t j = i + 1; j < places.size(); ++j)
          EXPECT_FALSE(bodyOf(places[i]).Overlaps(bodyOf(places[j]), 0.1f)) << name << ": " << i << ", " << j;
      }
    }
  }
}

// The largest boards, whose piles fill the lot, still mix as a full car park does rather than fall back to straight
// rows: above a belt, in blocks, and where a tidy outline cannot hold the pile. Every car stands inside the lot.
TEST(CampaignTest, TheLargestBoardsMixDiagonalsAmongStraightRowsInsideTheLot) {
  for (const int level : {72, 79, 88, 96}) {
    const LevelPlan plan = PlanOf(level);
    const auto files = MakeLevel(plan, 1);
    ASSERT_TRUE(files) << level;
    const LevelFacts facts = FactsOf(level, ReadSubLevel(ConfigWriter::Write(files->subLevel)), MapText(files->map));
    EXPECT_TRUE(facts.faults.empty()) << level << ": " << facts.faults.front();
    int parked = 0, diagonal = 0;
    for (const CarData& car : files->map.GetMapData().GetCarDatas()) {
      if (car.IsIngarage() || car.IsInCoveyor()) continue;
      ++parked;
      diagonal += int(std::lround(car.Rotation())) % 90 != 0;
      const Footprint body{{car.Position().x * Contanst::ScaleRatio, car.Position().z * Contanst::ScaleRatio},
                           car.Rotation(),
                           board::CarLength(SeatCount(car.CarType())),
                           board::kCarWidth};
      const Vec2 f = body.Forward(), side{-f.y, f.x};
      const Vec2 reach = glm::abs(f) * (body.length / 2) + glm::abs(side) * (body.width / 2);
      constexpr float kSlack = 0.01f;
      EXPECT_LE(std::abs(body.center.x) + reach.x, board::kLotHalf.x - board::kLotMargin + kSlack) << level;
      EXPECT_LE(body.center.y + reach.y, board::kLotTop - board::kLotMargin + kSlack) << level;
      EXPECT_GE(body.center.y - reach.y, -board::kLotHalf.y + board::kLotMargin - kSlack) << level;
    }
    EXPECT_EQ(parked, plan.cars - plan.garageCars - plan.beltCars) << level;
    EXPECT_GE(diagonal * 10, parked) << level << ": " << diagonal << " of " << parked << " cars are diagonal";
  }
}

// Boards read as designed when neighbouring levels differ: no ten levels in a row share a shape and a mix, and most
// boards mix.
TEST(CampaignTest, NoTenLevelsInARowLookAlike) {
  int mixed = 0;
  for (int level = 2; level <= kLevelCount; ++level) {
    const LevelPlan plan = PlanOf(level);
    mixed += plan.mix != Mix::Plain;
    if (level + 9 > kLevelCount) continue;
    std::set<std::pair<Shape, Mix>> looks;
    for (int next = level; next < level + 10; ++next) looks.insert({PlanOf(next).shape, PlanOf(next).mix});
    EXPECT_GE(looks.size(), 8u) << "levels " << level << " to " << level + 9;
  }
  EXPECT_GE(mixed, 60);
}

TEST(CampaignTest, AMadeLevelSeatsEveryCatAndReadsAsAWellFormedMap) {
  // Plain, with a garage, with a belt and mystery cars, hard.
  for (const int level : {2, 14, 24, 60}) {
    const LevelPlan plan = PlanOf(level);
    const auto files = MakeLevel(plan, 1);
    ASSERT_TRUE(files) << level;
    EXPECT_EQ(MapText(MakeLevel(plan, 1)->map), MapText(files->map)) << "the same seed gives the same board";
    MapDesign design;
    design.Read(GFramework::ConfigReader::Parse(MapText(files->map), files->mapID));
    EXPECT_EQ(design.GetMapData().FindFault(), std::nullopt) << level;
    EXPECT_EQ(int(design.GetMapData().GetCarDatas().size()), plan.cars) << level;
    const LevelFacts facts = FactsOf(level, ReadSubLevel(ConfigWriter::Write(files->subLevel)), MapText(files->map));
    EXPECT_TRUE(facts.faults.empty()) << level << ": " << facts.faults.front();
    EXPECT_EQ(facts.garages, plan.garageCars > 0 ? 1 : 0) << level;
    EXPECT_EQ(facts.conveyors, plan.beltCars > 0 ? 1 : 0) << level;
  }
}

// The lines read the board where the difficulty asks for it; every row still holds the seats of its window.
TEST(CampaignTest, HardLevelsOpenABayFewerAndTheirLinesAndLaterOnesReadTheBoard) {
  struct Case {
    int level;
    bool hardRows, stuckRows;
  };
  for (const Case& each : {Case{12, false, false}, Case{20, true, false}, Case{26, false, true}, Case{27, false, false},
                           Case{40, true, true}, Case{99, false, true}}) {
    const LevelPlan plan = PlanOf(each.level);
    const auto files = MakeLevel(plan, 1);
    ASSERT_TRUE(files) << each.level;
    const LevelFacts facts =
        FactsOf(each.level, ReadSubLevel(ConfigWriter::Write(files->subLevel)), MapText(files->map));
    EXPECT_TRUE(facts.faults.empty()) << each.level << ": " << facts.faults.front();
    EXPECT_EQ(facts.hardRows > 0, each.hardRows) << each.level;
    EXPECT_EQ(facts.stuckRows > 0, each.stuckRows) << each.level;
    // The first row is ordered as the level starts, by clumps, before the board has moved.
    EXPECT_EQ(files->subLevel.ListLinePassenger.at(0).ListGroupPassenger.at(0).Difficulty, LineDifficulty::Normal);
    if (plan.hard) {
      EXPECT_EQ(plan.slots, PlanOf(each.level - 1).slots - 1) << each.level;
    }
  }
}

TEST(CampaignTest, TheCheckFindsOverlappingCarsAndSeatsThatDifferFromTheCats) {
  const Json map = Json::parse(R"({"mapData": {"listCarData": [
    {"carType": "Car_4_seat", "carColor": "Red", "position": [0, 0, 0], "rotation": 270},
    {"carType": "Car_6_seat", "carColor": "Blue", "position": [0.3, 0, 0], "rotation": 270}]}})");
  const Json sub = Json::parse(R"({"MapDataID": "Level_3", "UnlockSlot": 5, "ListLinePassenger": [
    {"LineID": 1, "ListGroupPassenger": [{"Red": 4, "Blue": 4}]}]})");
  const LevelFacts facts = FactsOf(3, ReadSubLevel(sub), map.dump());
  EXPECT_EQ(facts.cars, 2);
  EXPECT_EQ(facts.cats, 8);
  const auto has = [&facts](std::string_view part) {
    return std::ranges::any_of(facts.faults,
                               [part](const std::string& fault) { return fault.find(part) != fault.npos; });
  };
  EXPECT_TRUE(has("overlap"));
  EXPECT_TRUE(has("Blue: 6 seats for 4 cats"));
  EXPECT_TRUE(has("outside 4 to 10"));
}

// The game's records and writer made the shipped files and keep them: what the game reads of them, written back,
// is the same text.
TEST(CampaignTest, TheShippedTableAndMapsAreWhatTheGamesWriterWritesOfThem) {
  const auto textOf = [](const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const std::string assets = DefaultAssetFolder();
  const LevelConfig table = ReadTable(assets);
  EXPECT_EQ(TableText(table), textOf(assets + "/config/levels.json"));
  for (const LevelDatasConfig& level : table.LevelDatasConfig) {
    const std::string& mapID = level.GetSubLevel(0).MapDataID;
    const std::string text = textOf(fmt::format("{}/maps/{}.json", assets, mapID));
    EXPECT_EQ(MapText(ReadMap(text, mapID)), text) << mapID;
  }
}

TEST(CampaignTest, TheSeedsFileReadsARunALineAndNamesTheLineThatDoesNot) {
  const std::vector<SeedRun> runs = ReadSeedRuns(
      "# the first makes all\nseed 1 runs 8 confirm 20 tries 30\n\nseed 14 tries 60 levels 71,72  # two remade\n");
  EXPECT_EQ(runs, (std::vector<SeedRun>{{.seed = 1, .runs = 8, .confirm = 20, .tries = 30},
                                        {.seed = 14, .tries = 60, .levels = {71, 72}}}));
  for (const char* broken : {"seed 1\nseed two", "seed 1\nruns", "seed 1\nspeed 3", "seed 1\nlevels 3,x"}) {
    try {
      ReadSeedRuns(broken);
      ADD_FAILURE() << broken;
    } catch (const std::runtime_error& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with("seeds line 2: ")) << error.what();
    }
  }
}

// The check reads the records as the game does: a row without its open slots is refused, not taken as four.
TEST(CampaignTest, TheCheckRefusesARowThatTheGameRefuses) {
  const Json row = Json::parse(R"({"MapDataID": "Level_3", "UnlockSlot": 5, "ListLinePassenger": [
    {"LineID": 1, "ListGroupPassenger": [{"Red": 4}]}]})");
  EXPECT_EQ(ReadSubLevel(row).UnlockSlot, 5);
  Json lacking = row;
  lacking.erase("UnlockSlot");
  try {
    ReadSubLevel(lacking);
    ADD_FAILURE() << "a row without UnlockSlot was read";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string_view(error.what()).find("UnlockSlot"), std::string_view::npos) << error.what();
  }
}

TEST(CampaignTest, ABandIsMissedTowardTheSideTheBotsStrayToAndFreshSeedsGetRoom) {
  const Band band = BandOf(30, /*hard=*/false);
  struct Case {
    std::map<Bot, int> won;
    std::optional<int> wonWithBooster;
    int miss, fresh;
  };
  // Out of 20 plays; a bot that did not play, or a booster that was not tried, counts as inside the band.
  const Case cases[] = {
      {{{Bot::planner, 19}, {Bot::greedy, 12}, {Bot::random, 0}}, 20, 0, 0},
      // A careful player who never loses finds the level too easy.
      {{{Bot::planner, 20}, {Bot::greedy, 12}, {Bot::random, 0}}, 20, 2, 0},
      {{{Bot::planner, 17}, {Bot::greedy, 12}, {Bot::random, 0}}, 20, -5, -2},
      // A loss that one booster does not rescue.
      {{{Bot::planner, 19}, {Bot::greedy, 12}}, 19, -4, -1},
      {{{Bot::greedy, 7}}, {}, -5, 0},
      {{{Bot::greedy, 16}}, {}, 5, 0},
      {{{Bot::planner, 19}, {Bot::greedy, 19}}, {}, 20, 15},
      {{{Bot::planner, 19}, {Bot::greedy, 14}, {Bot::random, 3}}, {}, 5, 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const WinRates rates{.runs = 20, .won = cases[i].won, .wonWithBooster = cases[i].wonWithBooster};
    EXPECT_EQ(BandMiss(band, rates), cases[i].miss) << "case " << i;
    EXPECT_EQ(BandMiss(ForFreshSeeds(band), rates), cases[i].fresh) << "case " << i;
  }
}

}  // namespace
