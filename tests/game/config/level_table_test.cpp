// A damaged level table is refused as it loads, with its file and the level at fault, before any level can eat the
// memory of a billion cats or never end for a cat without a seat.
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/ports/files.h"
#include "framework/storage/config_reader.h"
#include "game/config/level_config.h"
#include "platform/replaced_files.h"
#include "support/world_test.h"

using namespace engine;

namespace {

// A red taxi parked, and a blue truck in a garage.
constexpr const char* kMap = R"({"mapData": {
  "listCarData": [
    {"carType": "Car_4_seat", "carColor": "Red", "position": [0, 0, 0], "rotation": 270},
    {"carType": "Car_6_seat", "carColor": "Blue", "isIngarage": true, "storageID": "G"}],
  "listGarageData": [{"garageID": "G", "position": [3, 0, 0], "listCarColor": [
    {"CarType": "Car_6_seat", "CarColor": "Blue"}]}]}})";

// Level 1 is whole; level 2 has the lines given.
std::string Table(const std::string& lines) {
  // Fits the map exactly: four cats for the red car's 4 seats and six for the blue truck's 6.
  // Solo_1 adds no cat to the count.
  const std::string whole = R"([{"LineID": 1, "ListGroupPassenger": [{"Red": 4, "Blue": 6, "Solo_1": 1}]}])";
  const auto level = [](int number, const std::string& lines) {
    // Doubled braces come out of fmt as single ones. Both levels use the same map, so a refusal
    // that names level 2 can only come from the lines passed in.
    return fmt::format(R"({{"Level": {}, "SubLevelsConfig": [{{"MapDataID": "Table", "UnlockSlot": 4,
                           "ListLinePassenger": {}}}]}})",
                       number, lines);
  };
  return fmt::format(R"({{"LevelDatasConfig": [{}, {}]}})", level(1, whole), level(2, lines));
}

// The map's file name has to match the MapDataID written by Table, or the level would have no
// seats to be compared with.
platform::AssetTexts Assets(const std::string& lines) {
  return {{"config/levels.json", Table(lines)}, {"maps/Table.json", kMap}};
}

class LevelTableTest : public WorldTest {
 protected:
  // The error that refuses the table, or nothing when it loads.
  std::string Refusal(const std::string& lines) {
    // Wraps the shipped files anew on each call, so one damaged table does not pile up on the one
    // before.
    world.platform.files = std::make_shared<platform::ReplacedFiles>(shipped, Assets(lines));
    try {
      // The loaded config is dropped, because only the refusal matters. An exception of another
      // type is not caught and fails the test.
      LoadConfig<LevelConfig>("levels");
    } catch (const AssetError& error) {
      return error.what();
    }
    return "";
  }

  // Taken while the fixture is built, after the base class has set up the world and before Refusal
  // first swaps the files.
  std::shared_ptr<engine::Files> shipped = world.platform.files;
};

TEST_F(LevelTableTest, ALevelThatCouldNeverEndOrWouldEatTheMemoryIsRefusedWithItsFileAndLevel) {
  struct Damage {
    const char* what;
    std::string lines;
    std::string refusal;
  };
  // Seats and cats are compared by colour over the whole level, so red may be split as 3 + 1 or
  // sit on another line than blue. Each count is also held to 800 on its own: two of 2147483647 no
  // longer fit an int when added, so the limit has to be applied before the sum.
  const std::vector<Damage> damages = {
      {"whole", R"([{"LineID": 1, "ListGroupPassenger": [{"Red": 3}, {"Red": 1, "Blue": 6}]}])", ""},
      {"split across two lines", R"([{"LineID": 1, "ListGroupPassenger": [{"Red": 4}]},
                                     {"LineID": 2, "ListGroupPassenger": [{"Blue": 6}]}])",
       ""},
      {"one cat too many", R"([{"LineID": 1, "ListGroupPassenger": [{"Red": 5, "Blue": 6}]}])",
       R"(levels.json: level 2: Red: 4 seats on map "Table" for 5 cats)"},
      {"one cat too few", R"([{"LineID": 1, "ListGroupPassenger": [{"Red": 4, "Blue": 5}]}])",
       R"(levels.json: level 2: Blue: 6 seats on map "Table" for 5 cats)"},
      {"a colour without a car", R"([{"LineID": 1, "ListGroupPassenger": [{"Red": 4, "Blue": 6, "Pink": 2}]}])",
       R"(levels.json: level 2: Pink: 0 seats on map "Table" for 2 cats)"},
      {"an empty line", R"([{"LineID": 1, "ListGroupPassenger": [{"Red": 4, "Blue": 6}]},
                            {"LineID": 2, "ListGroupPassenger": [{"Solo_1": 1}]}])",
       "levels.json: level 2: line 2 holds no cat"},
      {"a line of no rows", R"([{"LineID": 1, "ListGroupPassenger": [{"Red": 4, "Blue": 6}]},
                                {"LineID": 2, "ListGroupPassenger": []}])",
       "levels.json: level 2: line 2 holds no cat"},
      {"a billion cats", R"([{"LineID": 1, "ListGroupPassenger": [{"Red": 1000000000, "Blue": 6}]}])",
       "levels.json: level 2: SubLevelsConfig[0].ListLinePassenger[0].ListGroupPassenger[0]: 1000000000 Red cats are "
       "more than a lot has seats for (800)"},
      {"two counts that overflow together",
       R"([{"LineID": 1, "ListGroupPassenger": [{"Red": 2147483647}, {"Red": 2147483647}, {"Red": 4, "Blue": 6}]}])",
       "2147483647 Red cats are more than a lot has seats for"},
  };
  for (const Damage& damage : damages) {
    // An empty refusal needs an exact comparison, since every string contains the empty one and
    // HasSubstr would let any error through.
    if (damage.refusal.empty()) {
      EXPECT_EQ(Refusal(damage.lines), "") << damage.what;
    } else {
      EXPECT_THAT(Refusal(damage.lines), testing::HasSubstr(damage.refusal)) << damage.what;
    }
  }
}

TEST(LevelTableStartTest, TheGameDoesNotStartOnADamagedTableAndSaysWhy) {
  try {
    // The files are swapped in the prepare step because the table is read while the driver is
    // being constructed. With 5 red cats for 4 seats, the constructor itself has to throw.
    Driver driver({.prepare = [](Platform& platform) {
      platform.files = std::make_shared<platform::ReplacedFiles>(
          platform.files, Assets(R"([{"LineID": 1, "ListGroupPassenger": [{"Red": 5, "Blue": 6}]}])"));
    }});
    // Reached only if construction succeeded. FAIL records the failure and returns without
    // throwing, so the catch below does not swallow it.
    FAIL() << "the game started";
  } catch (const AssetError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("levels.json: level 2: Red: 4 seats"));
  }
}

}  // namespace
