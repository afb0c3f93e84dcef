// What a player sees of the running level, as plain values: for the driver, its bots and tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "game/puzzle/level/level_state.h"
#include "game/puzzle/lines/passenger_data.h"

NAMED_ENUM(CarPlace, lot, garage, conveyor, road, slot)

struct CarView {
  int id = 0;
  CarType type = CarType::Undefine;
  // Nothing for a mystery car.
  std::optional<ItemColor> color;
  CarPlace where = CarPlace::lot;
  // A tap would let it leave.
  bool free = false;
  int freeSeats = 0;
  // The cars between a parked car and the road.
  std::vector<int> blockedBy;
  // In pixels from the top left.
  engine::Vec2 point{0};
};

struct SlotView {
  bool isVIP = false;
  bool locked = false;
  std::optional<int> car;
  engine::Vec2 point{0};
};

struct LevelView {
  // Nothing outside a level, and while it is being built.
  static std::optional<LevelView> Read();

  const CarView* FindCar(int id) const {
    for (const CarView& car : cars) {
      if (car.id == id) return &car;
    }
    return nullptr;
  }

  LevelState state = LevelState::SpawAtBegining;
  // The lines have filled and nothing has paused or ended the level.
  bool takesTaps = false;
  int coins = 0;
  int catsLeft = 0;
  std::vector<CarView> cars;
  std::vector<SlotView> slots;
  // The standing cats that the picture shows, head first.
  std::vector<PassengerList> lines;
};

// A pixel at which a touch reaches that car; nothing when it is hidden or gone.
std::optional<engine::Vec2> TouchPointOfCar(int id);

// Names a colour whose cats left are not as many as its free seats, which a level can never be won with.
std::optional<std::string> FindSeatMismatch();

// The whole running level as lines of text, for the report of a broken rule: the state and booster, every car with
// its seats and place, every line with its pending sort, drawn cats and pool, every slot, and each colour's count.
std::string DescribeLevel();

// Names a cat that holds two seats or stands in two places, or a car that holds two pickup slots.
std::optional<std::string> FindDoubleClaim();
