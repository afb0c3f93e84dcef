/*
 * Checks how the XML of a drawn diagram becomes a level's map, and how seats and cats are then
 * compared in the map report. Most tests build their text with Diagram and Object, hand it to
 * ParseMap::ParseMapText, and look at the cars, garages and belts that come back or at the log
 * inherited from the fixture. One test instead starts the whole game with a drawing already in its
 * data folder, to see which map the level uses. The last one gives CheckMap its counts directly
 * and needs no drawing.
 */
#include "game/designer/parse_map.h"

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/ports/files.h"
#include "engine/ports/key_value_store.h"
#include "game/designer/check_map.h"
#include "game/puzzle/board/map_creator.h"
#include "support/world_test.h"

using namespace engine;

namespace {

// A diagram of the given objects.
std::string Diagram(const std::string& objects) {
  // The objects go in as they are, without escaping, so a test can also pass foreign or incomplete
  // elements.
  return R"(<mxfile><diagram id="p"><mxGraphModel><root><mxCell id="0"/>)" + objects +
         "</root></mxGraphModel></diagram></mxfile>";
}

// Attributes such as car or Spawn sit on the outer object, while style and geometry belong to the
// cell inside it. The default shape is 80 wide and 160 high at the origin, so its centre is (40,
// 80).
std::string Object(const std::string& attributes, const std::string& style = "",
                   const std::string& geometry = R"(x="0" y="0" width="80" height="160")") {
  return "<object " + attributes + R"(><mxCell style=")" + style + R"(" vertex="1"><mxGeometry )" + geometry +
         R"( as="geometry"/></mxCell></object>)";
}

class ParseMapTest : public WorldTest {};

TEST_F(ParseMapTest, RotationComesFromTheStyle) {
  EXPECT_EQ(ParseMap::Rotation("rounded=0;rotation=90;html=1;"), 90.f);
  // A value counts only when a semicolon ends it. Without one the rotation reads 0, as if it
  // weren't there.
  EXPECT_EQ(ParseMap::Rotation("rounded=0;rotation=90"), 0.f);
  EXPECT_EQ(ParseMap::Rotation("rounded=0;"), 0.f);
  // Blanks around the number are ignored and an exponent is accepted: -4.5e1 is -45.
  EXPECT_EQ(ParseMap::Rotation("rotation= -4.5e1 ;"), -45.f);
  // This tests for no value at all. A result of 0 would fail here, since an optional holding 0 is
  // still true.
  EXPECT_FALSE(ParseMap::Rotation("rotation=inf;"));
}

// A word that holds "inf" or "nan" is a slip of typing like any other: logged, it reads 0, and the map stands.
TEST_F(ParseMapTest, AMalformedRotationIsLoggedAndReadsZeroWhateverItsLetters) {
  for (const char* style : {"rotation=information;", "rotation=banana;", "rotation=9O;"}) {
    // The log is emptied each turn so that a message about an earlier style can't satisfy the
    // check for this one.
    log.clear();
    const auto map = ParseMap::ParseMapText(Diagram(Object(R"(car="Car_4_seat" color="1")", style)));
    ASSERT_TRUE(map) << style;
    EXPECT_EQ(map->listCarData[0].rotation, 0.f) << style;
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("is not a number"))) << style;
  }
}

TEST_F(ParseMapTest, BlanksAroundASpawnTypeCountAsLittleAsBlanksAroundItsColour) {
  // Entries are separated by a slash and each holds a type and a colour number around a semicolon.
  // Here 2 gives Blue and 9 gives Yellow, and the entries keep their order.
  const auto map = ParseMap::ParseMapText(Diagram(Object(R"(Garage="True" Spawn=" Car_4_seat ; 2 /Car_10_seat ;9")")));
  ASSERT_TRUE(map);
  ASSERT_EQ(map->listGarageData.size(), 1u);
  EXPECT_EQ(map->listGarageData[0].listCarColor,
            (std::vector<CarTypeWithColor>{{CarType::Car_4_seat, ItemColor::Blue},
                                           {CarType::Car_10_seat, ItemColor::Yellow}}));
}

// Pieces saved as UserObject are not read; the log says so, by element, rather than the level silently losing them.
TEST_F(ParseMapTest, PiecesSavedAsUserObjectsAreNamedInTheLog) {
  // Written out by hand because Object always produces an object element. Apart from the element's
  // name it is a car that would be read, so the count of 1 below comes from the second piece
  // alone.
  const std::string piece = R"(<UserObject id="u7" label="" car="Car_4_seat" color="1"><mxCell style="" vertex="1">)"
                            R"(<mxGeometry x="0" y="0" width="80" height="160" as="geometry"/></mxCell></UserObject>)";
  const auto map = ParseMap::ParseMapText(Diagram(piece + Object(R"(car="Car_6_seat" color="2")")));
  ASSERT_TRUE(map);
  EXPECT_EQ(map->listCarData.size(), 1u);
  EXPECT_THAT(log, testing::Contains(testing::AllOf(testing::HasSubstr("UserObject"), testing::HasSubstr("u7"))));
}

TEST_F(ParseMapTest, ACarLiesAtItsShapesCentreInMapUnits) {
  const auto map = ParseMap::ParseMapText(Diagram(Object(R"(car="Car_4_seat" color="2" label="mystery")")));
  ASSERT_TRUE(map);
  ASSERT_EQ(map->listCarData.size(), 1u);
  const CarData& car = map->listCarData[0];
  // The centre of the default shape is x = 80 / 2 = 40 and y = 160 / 2 = 80. At 80 drawing units
  // to one map unit that gives 0.5 and 1, and the drawing's downward y becomes negative z.
  EXPECT_EQ(car.position, Vec3(0.5f, 0, -1));
  EXPECT_EQ(car.carColor, ItemColor::Blue);
  EXPECT_TRUE(car.isMystery);
  const auto capitals = ParseMap::ParseMapText(Diagram(Object(R"(car="Car_4_seat" color="2" label="MYSTERY")")));
  // The label is compared with its case, so capitals make an ordinary car.
  EXPECT_FALSE(capitals->listCarData[0].isMystery);
}

TEST_F(ParseMapTest, GaragesAndBeltsQueueTheirSpawnAndCarsAreSortedByTypeThenColour) {
  // Three drawn cars, one from the garage and one from the belt make the five in the order below.
  // The trailing slash after the garage's entry adds no car.
  const auto map = ParseMap::ParseMapText(
      Diagram(Object(R"(car="Car_6_seat" color="1")") + Object(R"(car="Car_4_seat" color="7" id="a")") +
              Object(R"(car="Car_4_seat" color="7" id="b")", "rotation=30;") +
              Object(R"(Garage="True" Spawn="Car_4_seat;2/")", "rotation=90;") +
              Object(R"(Garage="true" Conveyor="True" ConveyorDirection="-1" Spawn="Van;3/Car_6_seat;12")")));
  ASSERT_TRUE(map);
  ASSERT_EQ(map->listGarageData.size(), 1u);
  EXPECT_EQ(map->listGarageData[0].totalCarInGarage, 1);
  ASSERT_EQ(map->listConveyorData.size(), 1u);
  // Van is no known type, so its entry is dropped. Car_6_seat is kept although 12 is no known
  // colour, and gets Undefine.
  EXPECT_EQ(map->listConveyorData[0].listCarColor,
            (std::vector<CarTypeWithColor>{{CarType::Car_6_seat, ItemColor::Undefine}}));
  EXPECT_EQ(map->listConveyorData[0].movingDir, Vec2(-1, 0));
  std::vector<std::pair<CarType, ItemColor>> order;
  for (const CarData& car : map->listCarData) order.emplace_back(car.carType, car.carColor);
  EXPECT_THAT(order, testing::ElementsAre(std::pair(CarType::Car_4_seat, ItemColor::Blue),
                                          std::pair(CarType::Car_4_seat, ItemColor::Orange),
                                          std::pair(CarType::Car_4_seat, ItemColor::Orange),
                                          std::pair(CarType::Car_6_seat, ItemColor::Undefine),
                                          std::pair(CarType::Car_6_seat, ItemColor::Red)));
  // Cars equal in type and colour stay in drawing order: the unturned one, drawn first, comes
  // before the one turned by 30.
  EXPECT_EQ(map->listCarData[1].rotation, 0.f);
  EXPECT_EQ(map->listCarData[2].rotation, 30.f);
  // The garage's car takes the rotation of the garage, and its storageID below ties it back to
  // that garage.
  EXPECT_EQ(map->listCarData[0].rotation, 90.f);
  EXPECT_TRUE(map->listCarData[0].isIngarage);
  EXPECT_EQ(map->listCarData[0].storageID, map->listGarageData[0].garageID);
}

TEST_F(ParseMapTest, AnyFaultYieldsNoMap) {
  // One fault rejects the whole drawing, not just the piece that has it. The line is drawn
  // differently from the cases above: an unknown type is fatal on a drawn car but merely dropped
  // from a spawn list, and an infinite rotation is fatal where a mistyped one reads 0.
  const std::vector<std::string> bad = {
      Diagram(Object(R"(car="Car_4_seat" color="")")),
      Diagram(Object(R"(car="Bus" color="1")")),
      Diagram(Object(R"(Garage="True" Spawn="Car_4_seat")")),
      Diagram(Object(R"(car="Car_4_seat" color="1")", "", R"(x="nan" y="0")")),
      Diagram(Object(R"(car="Car_4_seat" color="1")", "rotation=-inf;")),
      Diagram(R"(<object car="Car_4_seat"/>)"),
      R"(<mxfile><diagram id="p">7ZRNb4MwDIZ/DUeQ</diagram></mxfile>)",
      R"(<?xml version="1.0"?><!DOCTYPE mxfile [<!ENTITY e SYSTEM "file:///etc/passwd">]><mxfile>&e;</mxfile>)",
      "<mxfile><diagram>",
      Diagram(""),
      Diagram(Object(R"(Garage="True" Spawn="")")),
  };
  for (const std::string& text : bad) EXPECT_FALSE(ParseMap::ParseMapText(text)) << text;
}

// A drawn map with no car would be a level won before it starts: the level keeps the map of its asset.
TEST(DrawnMapTest, ADiagramWithoutACarLeavesTheLevelOnItsAssetsMap) {
  // The second drawing has a belt whose spawn list is only a separator, so it parses as a piece
  // but brings no car.
  for (const std::string& drawing : {Diagram(""), Diagram(Object(R"(Conveyor="True" Spawn="/")"))}) {
    // Creative mode and the drawing are in place before the game starts, because the first level
    // loads its map during start-up.
    Driver driver({.prepare = [&drawing](Platform& platform) {
      platform.store->Set("UIConfig_IsEnableCreativeMode", std::int64_t(1));
      platform.files->WriteData("Map_1.txt", drawing);
    }});
    std::vector<std::string> log;
    driver.GetWorld().OnLog.Add(&driver.GetWorld(), [&log](const std::string& line) { log.push_back(line); });
    const auto board = [&driver] { return driver.GetWorld().FindFirst<MapCreator>(); };
    ASSERT_TRUE(driver.WaitFor([&] { return board() && board()->GetTotalCar() > 0; }, 10)) << drawing;
    // The expected count is read from the asset itself, so the test still holds when that map is
    // redesigned.
    EXPECT_EQ(board()->GetTotalCar(), int(MapDesign::Load("Map_1").GetMapData().GetCarDatas().size()));
    EXPECT_THAT(log, testing::Contains("---> false parse map: Map_1"));
  }
}

TEST_F(ParseMapTest, OfSeveralPagesTheFirstIsRead) {
  const std::string two =
      R"(<mxfile><diagram><mxGraphModel><root>)" + Object(R"(car="Car_4_seat" color="1")") +
      R"(</root></mxGraphModel></diagram><diagram><mxGraphModel><root></root></mxGraphModel></diagram></mxfile>)";
  // The second page has no pieces, so the single car can only come from the first.
  EXPECT_EQ(ParseMap::ParseMapText(two)->listCarData.size(), 1u);
}

TEST(CheckMapTest, TheReportComparesSeatsAndCatsByColour) {
  // The colours are given in different orders on the two sides, so the report has to match them by
  // colour and not by position.
  std::vector<GroupColorDataCheck> seats{GroupColorDataCheck(ItemColor::Orange), GroupColorDataCheck(ItemColor::Red),
                                         GroupColorDataCheck(ItemColor::Blue)};
  seats[0].UpdateCount(4);
  seats[1].UpdateCount(18);
  seats[2].UpdateCount(6);
  std::vector<GroupColorDataCheck> cats{GroupColorDataCheck(ItemColor::Red), GroupColorDataCheck(ItemColor::Green),
                                        GroupColorDataCheck(ItemColor::Orange)};
  cats[0].UpdateCount(18);
  cats[1].UpdateCount(3);
  cats[2].UpdateCount(5);
  // The difference is seats less cats: 18 - 18 = 0 for Red, 6 - 0 = 6 for Blue and 4 - 5 = -1 for
  // Orange, and only a difference other than 0 is coloured. Blue has no cats, so its cat side
  // reads Undefine [0]. The 3 Green cats have no seats and get no line. The lines don't follow the
  // order in which the seats were given.
  EXPECT_EQ(CheckMap::BuildReport(seats, cats),
            "--> Car Red [18], Cat Red [18], diff = 0\n--------------\n"
            "--> Car Blue [6], Cat Undefine [0], <color=#FBDE02>diff = 6</color>  \n--------------\n"
            "--> Car Orange [4], Cat Orange [5], <color=#FBDE02>diff = -1</color>  \n--------------\n");
}

}  // namespace
