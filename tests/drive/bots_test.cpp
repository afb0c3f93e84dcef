#include "drive/bots.h"

#include <gtest/gtest.h>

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
    cats.push_back({letter == 'R' ? ItemColor::Red : letter == 'B' ? ItemColor::Blue : ItemColor::Green});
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

}  // namespace
