#include "drive/bots.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Four open bays; cars from the string "R4 B6 ..." stand free in the lot with ids from 0.
LevelView Lot(std::string_view cars, PassengerList line, int bays = 4) {
  LevelView view;
  for (int i = 0; i < bays; ++i) view.slots.push_back({});
  int id = 0;
  for (std::size_t at = 0; at < cars.size(); at += 3) {
    const ItemColor color = cars[at] == 'R' ? ItemColor::Red : cars[at] == 'B' ? ItemColor::Blue : ItemColor::Green;
    const CarType type = cars[at + 1] == '4' ? CarType::Car_4_seat : CarType::Car_6_seat;
    view.cars.push_back({.id = id++, .type = type, .color = color, .free = true, .freeSeats = SeatCount(type)});
  }
  view.lines.push_back(std::move(line));
  return view;
}

PassengerList Cats(std::string_view letters) {
  PassengerList cats;
  for (char letter : letters) {
    cats.emplace_back(letter == 'R'   ? ItemColor::Red
                      : letter == 'B' ? ItemColor::Blue
                                      : ItemColor::Green,
                      CatType::Normal);
  }
  return cats;
}

TEST(BotsTest, TheBoardIsPlayedOutAsTheGameBoardsCats) {
  const LevelView view = Lot("R4 B4 G4", Cats("RRBBRRBB"));
  EXPECT_EQ(CatsBoardedAfter(view, {1}), 0);
  EXPECT_EQ(CatsBoardedAfter(view, {0}), 2);
  EXPECT_EQ(CatsBoardedAfter(view, {0, 1}), 8);
  // One bay: the green car holds it and nothing else can be sent.
  EXPECT_EQ(CatsBoardedAfter(Lot("G4 R4", Cats("RRRR"), 1), {0, 1}), std::nullopt);
}

TEST(BotsTest, ABlockedCarIsFreedByTheCarsInItsWay) {
  LevelView view = Lot("R4 B4", Cats("BBBBRRRR"));
  view.cars[1].free = false;
  view.cars[1].blockedBy = {0};
  EXPECT_EQ(CatsBoardedAfter(view, {1}), std::nullopt);
  EXPECT_EQ(CatsBoardedAfter(view, {0, 1}), 8);
}

TEST(BotsTest, EachBotSendsOnlyWhatCanLeave) {
  engine::Random random(7);
  LevelView view = Lot("R4 B4 G4", Cats("BBBBGG"), 2);
  view.cars[2].free = false;
  for (Bot bot : {Bot::planner, Bot::greedy, Bot::random}) {
    const auto car = ChooseCar(bot, view, random);
    ASSERT_TRUE(car) << EnumName(bot);
    EXPECT_NE(*car, 2) << EnumName(bot);
  }
  EXPECT_EQ(ChooseCar(Bot::greedy, view, random), 1);
  view.slots = {{.car = 0}, {.car = 1}};
  view.cars[0].where = view.cars[1].where = CarPlace::slot;
  EXPECT_EQ(ChooseCar(Bot::random, view, random), std::nullopt);
}

TEST(BotsTest, ThePlannerLetsBoardingCatsGoFirstRatherThanSendACarNobodyWants) {
  LevelView view = Lot("R4 B4", Cats("RRRR"), 2);
  view.slots[0].car = 0;
  view.cars[0].where = CarPlace::slot;
  engine::Random random(1);
  EXPECT_EQ(ChooseCar(Bot::planner, view, random), std::nullopt);
  EXPECT_EQ(ChooseCar(Bot::greedy, view, random), 1);
}

TEST(BotsTest, ThePlannerKeepsABayForTheCarThatTheHeadNeedsNext) {
  // Sending red first wastes one of two bays on a colour that waits behind the greens.
  const LevelView view = Lot("R4 G4 G4 B4", Cats("GGGGGGGGBBBBRRRR"), 2);
  engine::Random random(1);
  const auto first = ChooseCar(Bot::planner, view, random);
  ASSERT_TRUE(first);
  EXPECT_EQ(*view.FindCar(*first)->color, ItemColor::Green);
}

TEST(BotsTest, ACarOnItsWayToABayTakesTheHeadsThatItWillSeat) {
  // The blue car has been given a bay and drives to it; the blue heads will board it, so green is wanted next.
  LevelView view = Lot("B4 B4 G4", Cats("BBBBGGGG"), 3);
  view.slots[0].car = 0;
  view.cars[0].where = CarPlace::road;
  engine::Random random(1);
  EXPECT_EQ(ChooseCar(Bot::greedy, view, random), 2);
  // Also before the bay is given: it will take one.
  view.slots[0].car.reset();
  EXPECT_EQ(ChooseCar(Bot::greedy, view, random), 2);
  EXPECT_EQ(CatsBoardedAfter(view, {2}), 8);
}

TEST(BotsTest, ABoosterIsCalledForAtTheLastBayOrOnceEveryWayAheadIsLost) {
  // Two bays; the red car that the heads wait for stands behind both blue ones, so any way fills both bays with blue.
  LevelView view = Lot("B4 B4 R4", Cats("RRRRBBBB"), 2);
  view.slots.push_back({.locked = true});
  view.cars[2].free = false;
  view.cars[2].blockedBy = {0, 1};
  EXPECT_TRUE(CallsForBooster(view));
  // Red heads first: the red car goes, and both bays stay free.
  view.lines = {Cats("BBBBRRRR")};
  EXPECT_FALSE(CallsForBooster(view));
  // One bay left, whatever the board holds: the game calls out the last one.
  view.cars[0].where = CarPlace::slot;
  view.slots[0].car = 0;
  EXPECT_TRUE(CallsForBooster(view));
}

TEST(BotsTest, TheRescueTakesABayMoreFirstThenLiftsTheCarThatTheHeadsWait) {
  // One bay, held by a green car that nobody wants; the red car that the heads wait for stands behind the blue one.
  LevelView view = Lot("G4 B4 R4", Cats("RRRRBBBB"), 1);
  view.slots.push_back({.locked = true});
  view.slots[0].car = 0;
  view.cars[0].where = CarPlace::slot;
  view.cars[2].free = false;
  view.cars[2].blockedBy = {1};
  const auto boosters = [](const std::vector<RescueMove>& moves) {
    std::vector<Rescue> kinds;
    for (const RescueMove& move : moves) kinds.push_back(move.booster);
    return kinds;
  };
  const std::set<Rescue> all{Rescue::jetpack, Rescue::extraBay, Rescue::sort, Rescue::shuffle};
  EXPECT_EQ(boosters(ChooseRescue(view, all)),
            (std::vector{Rescue::extraBay, Rescue::jetpack, Rescue::sort, Rescue::shuffle}));
  const auto moves = ChooseRescue(view, {Rescue::jetpack, Rescue::shuffle});
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves.front().booster, Rescue::jetpack);
  EXPECT_EQ(moves.front().car, 2);
  // No bay is locked, so none can be bought.
  view.slots.pop_back();
  view.cars[2].blockedBy = {};
  view.cars[2].free = true;
  EXPECT_EQ(boosters(ChooseRescue(view, {Rescue::extraBay, Rescue::sort})), std::vector{Rescue::sort});
}

}  // namespace

namespace {

// A made-up board: parked cars that block one another, some of them mystery cars, bays taken by cars half full, a
// car on its way, and lines with special cats.
LevelView MadeUpBoard(std::uint64_t seed) {
  engine::Random random(seed);
  constexpr std::array kColors{ItemColor::Red, ItemColor::Blue, ItemColor::Green, ItemColor::Pink};
  constexpr std::array kTypes{CarType::Car_4_seat, CarType::Car_6_seat, CarType::Car_10_seat};
  const auto color = [&] { return kColors[std::size_t(random.Range(0, int(kColors.size())))]; };
  LevelView view;
  const int cars = random.Range(6, 30);
  for (int id = 0; id < cars; ++id) {
    CarView car{.id = id, .type = kTypes[std::size_t(random.Range(0, 3))], .color = color()};
    for (int other = 0; other < id; ++other) {
      if (random.Range(0, 6) == 0) car.blockedBy.push_back(other);
    }
    car.free = car.blockedBy.empty() && random.Range(0, 8) > 0;
    if (random.Range(0, 10) == 0) car.color.reset();
    car.freeSeats = SeatCount(car.type);
    view.cars.push_back(car);
  }
  const int slots = random.Range(2, 7);
  for (int slot = 0; slot < slots; ++slot) {
    SlotView bay{.locked = slot == slots - 1 && random.Range(0, 2) == 0};
    if (!bay.locked && random.Range(0, 3) == 0) {
      const CarType type = kTypes[std::size_t(random.Range(0, 3))];
      const int id = int(view.cars.size());
      view.cars.push_back({.id = id,
                           .type = type,
                           .color = color(),
                           .where = random.Range(0, 4) == 0 ? CarPlace::road : CarPlace::slot,
                           .freeSeats = random.Range(1, SeatCount(type) + 1)});
      bay.car = id;
    }
    view.slots.push_back(bay);
  }
  for (int line = random.Range(1, 4); line > 0; --line) {
    PassengerList cats;
    for (int cat = random.Range(0, 40); cat > 0; --cat) {
      cats.push_back({color(), random.Range(0, 25) == 0 ? CatType::LuckyCat : CatType::Normal});
    }
    view.lines.push_back(std::move(cats));
  }
  return view;
}

TEST(BotsTest, ThePlannerAndTheGreedyPlayerPickWhatTheyAlwaysHave) {
  // The levels were screened by these picks: a change of them is a change of the campaign's difficulty. -1 sends
  // nothing.
  constexpr std::array<std::array<int, 2>, 120> kPicks{
      {{9, 9}, {0, 0},   {6, 2}, {0, 0},   {0, 0},   {3, 3},   {0, 0},   {0, 4},  {1, 1},  {5, 5},  {1, 2},  {2, 2},
       {7, 7}, {17, 17}, {1, 2}, {-1, 6},  {0, 0},   {2, 2},   {-1, 9},  {-1, 0}, {0, 0},  {-1, 3}, {5, 5},  {-1, -1},
       {0, 9}, {3, 3},   {0, 7}, {2, 3},   {-1, -1}, {-1, -1}, {-1, 1},  {0, 0},  {0, 1},  {-1, 5}, {1, 1},  {0, 12},
       {1, 1}, {5, 5},   {0, 0}, {0, 4},   {0, 5},   {1, 1},   {0, 5},   {0, 2},  {1, 1},  {0, 0},  {1, 7},  {4, 4},
       {2, 2}, {0, 5},   {5, 4}, {-1, -1}, {1, 9},   {0, 0},   {7, 7},   {1, 1},  {1, 1},  {2, 0},  {3, 0},  {0, 0},
       {1, 1}, {0, 0},   {2, 3}, {-1, -1}, {9, 3},   {0, 0},   {3, 3},   {0, 8},  {0, 5},  {0, 0},  {1, 1},  {2, 2},
       {0, 0}, {0, 1},   {1, 7}, {1, 3},   {0, 0},   {-1, 0},  {3, 3},   {0, 2},  {7, 7},  {-1, 9}, {1, 5},  {-1, 16},
       {2, 2}, {2, 2},   {2, 2}, {1, 1},   {2, 7},   {0, 3},   {-1, -1}, {2, 10}, {0, 3},  {3, 3},  {0, 7},  {0, 0},
       {0, 4}, {1, 3},   {0, 2}, {15, 8},  {3, 0},   {0, 7},   {4, 4},   {0, 0},  {-1, 1}, {5, 5},  {3, 3},  {0, 1},
       {0, 0}, {0, 0},   {1, 6}, {1, 0},   {6, 6},   {-1, -1}, {-1, 1},  {4, 1},  {0, 2},  {4, 0},  {-1, 5}, {0, 0}}};
  engine::Random random(1);
  for (std::size_t board = 0; board < kPicks.size(); ++board) {
    const LevelView view = MadeUpBoard(board + 1);
    EXPECT_EQ(ChooseCar(Bot::planner, view, random).value_or(-1), kPicks[board][0]) << "board " << board + 1;
    EXPECT_EQ(ChooseCar(Bot::greedy, view, random).value_or(-1), kPicks[board][1]) << "board " << board + 1;
  }
}

}  // namespace
