/*
 * Builds a real board in a test world, feeds it map data through MapCreator::Init, and checks what
 * stands in the lot afterwards. Init runs as a routine, so the tests let frames or time pass
 * before they look at cars, belts or slots. The base fixture holds the board parts and a counter
 * that the shuffle's end callback raises. Derived fixtures add cars driven into slots and a run
 * through the shipped levels, in which free cars are removed until the lot is empty.
 */
#include "game/puzzle/board/map_creator.h"

#include <gmock/gmock.h>

#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/config/level_config.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/board/board_scene.h"
#include "game/puzzle/cars/car_body.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/cars/conveyor_controller.h"
#include "game/puzzle/lines/passenger_controller.h"
#include "support/world_test.h"

using namespace engine;

namespace {

using testing::ElementsAre;

class MapCreatorTest : public WorldTest {
 protected:
  // Each test gets its own board at the game's origin, so expected positions can be written
  // relative to board::kOrigin.
  MapCreatorTest() {
    Object& board = world.Create("Board");
    board.SetPosition(board::kOrigin);
    parts = BuildBoard(world, board);
  }

  // Map units; facing the slots unless turned.
  static CarData Car(CarType type, ItemColor color, float x, float z, float rotation = 270) {
    return CarData().WithCarType(type).WithColor(color).AtPositionAndRotation({x, 0, z}, rotation);
  }

  // The default level is 2 because level 1 hangs the lot five units lower, which would shift the
  // expected positions. The level must be set before Init runs.
  MapCreator& Build(std::vector<CarData> cars, int fakeLevel = 2) {
    UserDataService::Instance()->SetCurrentFakeLevel(fakeLevel);
    MapCreator& creator = *parts.mapCreator;
    creator.StartRoutine(creator.Init(SubLevelConfig(), MapData().WithCarDatas(std::move(cars))));
    // Init is a routine; the cars are read only after these frames have let it do its work.
    Frames(2);
    return creator;
  }

  // Edits a copy of the config and swaps the pointer, so the object others may share stays as it
  // was. With an interval of 0.1, three steps take about 0.3 seconds, well inside the one second
  // that the tests wait.
  void SetShuffle(float steps) {
    auto config = std::make_shared<GamePlayConfig>(*GameConfigManager::Instance()->GamePlayConfig);
    config->ShuffleTotalTime = steps;
    config->ShuffleInterval = 0.1f;
    GameConfigManager::Instance()->GamePlayConfig = config;
  }

  // Returns whether a shuffle began; `shuffled` rises only when one has ended. A test needs both
  // to tell a refusal from a shuffle still running.
  bool Shuffle(std::vector<ItemColor> colors) {
    return parts.mapCreator->TryShuffleCar(std::move(colors), {&world, [this] { ++shuffled; }});
  }

  // The index counts the cars that were kept, so a car left out of the map shifts those after it.
  // A bad index throws instead of reading past the end.
  CarController& CarAt(int index) const { return *parts.mapCreator->GetListCar().at(index); }

  BoardParts parts;
  int shuffled = 0;
};

TEST_F(MapCreatorTest, PiecesKeepTheirMapSpacingScaledAndHangFromTheTopOfTheLot) {
  MapCreator& creator =
      Build({Car(CarType::Car_4_seat, ItemColor::Red, 0, 0), Car(CarType::Car_6_seat, ItemColor::Blue, 1, -2, 90)});
  // One map unit is about 2.6136 world units on both axes: 1 across gives 2.6136 and -2 in depth
  // gives -5.2273. Taking the difference of two cars leaves the placing of the lot out of it.
  const Vec3 offset = CarAt(1).GetWorldPosition() - CarAt(0).GetWorldPosition();
  EXPECT_NEAR(offset.x, 2.6136363f, 1e-4);
  EXPECT_NEAR(offset.z, -5.2272725f, 1e-4);
  EXPECT_NEAR(CarAt(1).GetEulerAgnles().y, 90, 1e-3);
  // In depth the block is placed by its far edge, one margin inside the lot, while across it is
  // centred.
  EXPECT_NEAR(creator.GetBounds().max.z, board::kOrigin.z + board::kLotHalf.y - board::kLotMargin, 1e-3);
  EXPECT_NEAR(creator.GetBounds().Center().x, board::kOrigin.x, 1e-3);
  EXPECT_EQ(creator.GetTotalCar(), 2);
}

TEST_F(MapCreatorTest, OnTheFirstLevelTheLotHangsFiveLower) {
  MapCreator& creator = Build({Car(CarType::Car_4_seat, ItemColor::Red, 0, 0)}, /*fakeLevel=*/1);
  EXPECT_NEAR(creator.GetBounds().max.z, board::kOrigin.z + board::kLotHalf.y - board::kLotMargin - 5, 1e-3);
}

// One car lacks a type, one lacks a colour and one has both, so either gap alone is enough to
// leave a car out. The count and the list must agree on that.
TEST_F(MapCreatorTest, CarsWithoutATypeOrAColourAreLeftOut) {
  MapCreator& creator =
      Build({Car(CarType::Undefine, ItemColor::Red, 0, 0), Car(CarType::Car_4_seat, ItemColor::Undefine, 1, 0),
             Car(CarType::Car_4_seat, ItemColor::Green, 2, 0)});
  EXPECT_EQ(creator.GetTotalCar(), 1);
  ASSERT_EQ(creator.GetListCar().size(), 1u);
  EXPECT_EQ(creator.GetListCar()[0]->Data().CarColor(), ItemColor::Green);
}

// The ground takes the road layout that the sub-level names from the config, and the belts are the config's special
// kind on any layout but the park. A layout that the config lacks is said, and the first one stands in.
TEST_F(MapCreatorTest, TheRoadLayoutAndTheBeltsAreTheConfigsForTheSubLevelsRoadMap) {
  // A template of either kind, a road layout's taking its lot too, that leaves a mark.
  const auto marked = [](auto build, std::string mark) {
    // The pack `lot` lets one wrapper serve both kinds: it is empty for a belt and carries the lot
    // for a road. The real template still runs first, and the child named after the row shows
    // afterwards which one was used.
    return [build = std::move(build), mark = std::move(mark)](Object& object, const auto&... lot) {
      build(object, lot...);
      object.AddChild(mark);
    };
  };
  GameConfigManager& config = *GameConfigManager::Instance();
  // Works on copies and installs them once they are complete. Road_3 is erased so that the last
  // case asks for a layout the config lacks.
  auto roads = std::make_shared<RoadMapConfig>(*config.RoadMapConfig);
  std::erase_if(roads->roadMap_SOs, [](const RoadMap_SO& row) { return row.RoadMapDefine() == RoadMapDefine::Road_3; });
  for (auto& row : roads->roadMap_SOs) row.RoadMapTrans = marked(row.RoadMapTrans, EnumName(row.RoadMapDefine()));
  auto belts = std::make_shared<ConveyorPrefabConfig>(*config.ConveyorPrefabConfig);
  for (auto& row : belts->conveyorPrefabDatas)
    row.ConveyorPrefab = marked(row.ConveyorPrefab, EnumName(row.ConveyorType));
  config.RoadMapConfig = roads;
  config.ConveyorPrefabConfig = belts;

  struct Case {
    RoadMapDefine road;
    const char *layout, *belt;
  };
  // In the last case the ground falls back to the first layout, yet the belt is still the special
  // kind: the belt follows the road map that the sub-level names, not the layout that stands in
  // for it.
  for (const auto& [road, layout, belt] :
       {Case{RoadMapDefine::Road_Default, "Road_Default", "Default"}, Case{RoadMapDefine::Road_2, "Road_2", "Specical"},
        Case{RoadMapDefine::Road_3, "Road_Default", "Specical"}}) {
    SubLevelConfig subLevel;
    subLevel.RoadMapID = road;
    MapCreator& creator = *parts.mapCreator;
    const MapData map = MapData()
                            .WithCarDatas({Car(CarType::Car_4_seat, ItemColor::Red, 0, 0)})
                            .WithConveyorDatas({ConveyorData().SetGarageId("C1").WithMovingDirection(1)});
    creator.StartRoutine(creator.Init(subLevel, map));
    Frames(2);
    Object* ground = creator.GetMapBackGround()->GetObject().Find("RoadMap");
    Object* conveyor = creator.CarContainerTrans().Find("Conveyor_C1");
    ASSERT_TRUE(ground && conveyor);
    EXPECT_TRUE(ground->Find(layout)) << EnumName(road);
    EXPECT_TRUE(conveyor->Find(belt)) << EnumName(road);
    // The next case builds another Conveyor_C1 under the same container, so this one must go at
    // once or Find could return the old belt with the old mark.
    conveyor->DestroyImmediate();
  }
  EXPECT_THAT(log, testing::Contains("[Error] No road map Road_3: the first is used"));
}

TEST_F(MapCreatorTest, ABoardOfOneCarHasNothingToShuffle) {
  Build({Car(CarType::Car_4_seat, ItemColor::Red, 0, 0)});
  // The refusal must also be silent: the callback has not run even a second later.
  EXPECT_FALSE(Shuffle({ItemColor::Red}));
  Pass(1);
  EXPECT_EQ(shuffled, 0);
}

// Neither car has a partner of its own type to trade places with, but the shuffle still starts,
// runs its steps and reports its end once.
TEST_F(MapCreatorTest, TwoCarsOfDifferentTypesShuffleWithoutMoving) {
  Build({Car(CarType::Car_4_seat, ItemColor::Red, -1, 0), Car(CarType::Car_6_seat, ItemColor::Blue, 1, 0)});
  SetShuffle(3);
  const Vec3 red = CarAt(0).GetWorldPosition();
  EXPECT_TRUE(Shuffle({ItemColor::Blue}));
  Pass(1);
  EXPECT_EQ(shuffled, 1);
  EXPECT_EQ(CarAt(0).GetWorldPosition(), red);
}

// Two blue cars stand in front, two red ones behind them.
std::vector<CarData> TwoRows() {
  std::vector<CarData> cars;
  for (float x : {-1.f, 1.f})
    cars.push_back(
        CarData().WithCarType(CarType::Car_4_seat).WithColor(ItemColor::Blue).AtPositionAndRotation({x, 0, 0}, 270));
  // The rear row is 1.3 map units back, about 3.4 in the world, and faces the same way, so the
  // front row blocks it. The blue cars take indices 0 and 1, the red ones 2 and 3.
  for (float x : {-1.f, 1.f})
    cars.push_back(
        CarData().WithCarType(CarType::Car_4_seat).WithColor(ItemColor::Red).AtPositionAndRotation({x, 0, -1.3f}, 270));
  return cars;
}

TEST_F(MapCreatorTest, TheLastStepPutsTheWantedColoursWhereTheWayOutIsFree) {
  Build(TwoRows());
  // Guards the set-up: if the rear row could leave too, the colour check at the end would prove
  // nothing.
  ASSERT_FALSE(CarAt(0).IsCanNotMove());
  ASSERT_TRUE(CarAt(2).IsCanNotMove());
  const float front = CarAt(0).GetWorldPosition().z;
  SetShuffle(3);
  ASSERT_TRUE(Shuffle({ItemColor::Red}));
  Pass(1);
  EXPECT_EQ(shuffled, 1);
  for (const auto& car : parts.mapCreator->GetListCar()) {
    // Holds both ways: a car in the front row is red, and a red car is in the front row. The exact
    // comparison works because cars take over each other's places unchanged.
    EXPECT_EQ(car->GetWorldPosition().z == front, car->Data().CarColor() == ItemColor::Red);
  }
}

TEST_F(MapCreatorTest, ACountThatNeverReachesOneOnlyShufflesAtRandom) {
  Build(TwoRows());
  // Counting down by one gives 2.5, 1.5, 0.5, which skips the step at exactly one where the wanted
  // colours are placed. The shuffle must still end, so only the callback is checked and not the
  // colours.
  SetShuffle(2.5f);
  ASSERT_TRUE(Shuffle({ItemColor::Red}));
  Pass(0.2f);
  EXPECT_EQ(shuffled, 0);
  Pass(0.5f);
  EXPECT_EQ(shuffled, 1);
}

TEST_F(MapCreatorTest, TheShuffleLeavesACarInASlotAndTheBlackCarAlone) {
  // Both cars are of one type, so they could trade places if the slot did not hold the red one.
  Build({Car(CarType::Car_10_seat, ItemColor::Red, -1, 0), Car(CarType::Car_10_seat, ItemColor::Blue, 1, 0)});
  CarController& lifted = CarAt(0);
  // This only reserves the slot; the car is not driven there, so any change of its position would
  // come from the shuffle.
  parts.pickupSlotManager->GetVIPSlot()->SetCarPickup(lifted);
  CarController* black = parts.mapCreator->GetCarForVIPCat();
  ASSERT_TRUE(black);
  const Vec3 liftedAt = lifted.GetWorldPosition();
  const Vec3 blackAt = black->GetWorldPosition();
  EXPECT_EQ(blackAt, Vec3(0));
  SetShuffle(3);
  ASSERT_TRUE(Shuffle({ItemColor::Blue}));
  Pass(1);
  EXPECT_EQ(lifted.GetWorldPosition(), liftedAt);
  EXPECT_EQ(black->GetWorldPosition(), blackAt);
  EXPECT_EQ(parts.mapCreator->GetTotalCar(), 3);
  // Nor do the line strategies count them among the cars that could leave.
  const auto movable = parts.mapCreator->GetListCarColorCanMove();
  ASSERT_EQ(movable.size(), 1u);
  EXPECT_EQ(movable[0].Color(), ItemColor::Blue);

  // The black car is no part of the map, so the map is half done when one of its two cars has left.
  parts.mapCreator->RemoveCar(*black);
  // The second call for the same car must not count again. One of two map cars gone gives 0.5,
  // with the black car in neither number.
  parts.mapCreator->RemoveCar(lifted);
  parts.mapCreator->RemoveCar(lifted);
  EXPECT_FLOAT_EQ(parts.mapCreator->MapCompletePercent(), 0.5f);
}

TEST_F(MapCreatorTest, QueuedCarsGoOutOnceToTheirOwnStorage) {
  // A queued car belongs to the storage with its ID and waits there instead of standing in the
  // lot.
  CarData queued = Car(CarType::Car_4_seat, ItemColor::Red, 0, 0).SetIsInGarage(true).SetStorageID("G1");
  MapCreator& creator = *parts.mapCreator;
  creator.StartRoutine(creator.Init(SubLevelConfig(),
                                    MapData().WithCarDatas({Car(CarType::Car_4_seat, ItemColor::Blue, 2, 0), queued})));
  Frames(2);
  // The garage's car has the right ID, type and colour, and still a belt must not get it. Asking
  // the belt first also shows that a failed request does not use the car up.
  EXPECT_EQ(creator.GetCarForConveyor("G1", CarType::Car_4_seat, ItemColor::Red), nullptr);
  CarController* car = creator.GetCarForGarage("G1", CarType::Car_4_seat, ItemColor::Red);
  ASSERT_TRUE(car);
  EXPECT_TRUE(car->IsAlreadySpawned());
  EXPECT_EQ(creator.GetCarForGarage("G1", CarType::Car_4_seat, ItemColor::Red), nullptr);
  EXPECT_EQ(creator.GetCarForConveyor("G1", CarType::Car_4_seat, ItemColor::Red), nullptr);
}

// Cars that have driven into their slots, as the level sends them.
class SlotMatchTest : public MapCreatorTest {
 protected:
  // Follows the order of play: check the way out, reserve the slot, then move. A failed ASSERT
  // here leaves only this function, and the calling test goes on.
  void Drive(int car, int slot) {
    Slot& target = *parts.pickupSlotManager->ListPickupSlot.at(slot);
    ASSERT_TRUE(CarAt(car).CheckIsCanMove());
    target.SetCarPickup(CarAt(car));
    CarAt(car).SetPickupSlot(target).Move();
  }

  // Fills the first seats directly, with no cat walking to them. Asking for more cats than the car
  // has seats throws.
  void Seat(int car, int cats) {
    auto seats = CarAt(car).GetListSlotInCar();
    for (int i = 0; i < cats; ++i) seats.at(i)->SetOccupied(&world.Create("Cat").Add<PassengerController>());
  }
};

TEST_F(SlotMatchTest, ACatBoardsTheArrivedCarOfItsColourThatHasBegunToFill) {
  Build({Car(CarType::Car_4_seat, ItemColor::Red, -2, 0), Car(CarType::Car_4_seat, ItemColor::Red, 0, 0),
         Car(CarType::Car_4_seat, ItemColor::Blue, 2, 0)});
  parts.pickupSlotManager->Init(8);
  // Cars 0, 1 and 2 go to slots 1, 2 and 3.
  for (int i = 0; i < 3; ++i) Drive(i, i + 1);
  Pass(4);
  ASSERT_TRUE(parts.pickupSlotManager->CheckIsAllCarArrive());
  // While both red cars are empty, the one in the earlier slot is chosen. One cat in car 1 then
  // outweighs the row order.
  EXPECT_EQ(parts.pickupSlotManager->TryGetSlotWithCarColor(ItemColor::Red).car, &CarAt(0));
  Seat(1, 1);
  const SlotWithCar match = parts.pickupSlotManager->TryGetSlotWithCarColor(ItemColor::Red);
  EXPECT_EQ(match.car, &CarAt(1));
  EXPECT_EQ(match.slot, parts.pickupSlotManager->ListPickupSlot[2].Get());
  EXPECT_FALSE(parts.pickupSlotManager->TryGetSlotWithCarColor(ItemColor::Green));
  // One entry per car, not per colour: red, red and blue give three.
  EXPECT_EQ(parts.pickupSlotManager->GetAllColorInPickupSLot().size(), 3u);
}

// The prediction and the match part ways here: the full car has no seat left for red, so no match
// is found, but its slot is about to be free, so even blue may hope for it.
TEST_F(SlotMatchTest, AFullCarThatIsStillTakingCatsInWillFreeItsSlot) {
  Build({Car(CarType::Car_4_seat, ItemColor::Red, 0, 0)});
  parts.pickupSlotManager->Init(2);
  Drive(0, 1);
  Pass(4);
  const Slot& slot = *parts.pickupSlotManager->ListPickupSlot[1];
  EXPECT_TRUE(slot.PredictIsCarCanMatchWithColor(ItemColor::Red));
  EXPECT_FALSE(slot.PredictIsCarCanMatchWithColor(ItemColor::Blue));
  Seat(0, 4);
  CarAt(0).StartPickingup();
  EXPECT_TRUE(slot.PredictIsCarCanMatchWithColor(ItemColor::Blue));
  EXPECT_FALSE(parts.pickupSlotManager->TryGetSlotWithCarColor(ItemColor::Red));
}

// Every shipped level can be cleared: some car is always free to leave, whatever has left before it.
class ShippedLevelTest : public MapCreatorTest, public testing::WithParamInterface<int> {};

TEST_P(ShippedLevelTest, TheLotEmptiesCarByCarAsEachFreeCarLeaves) {
  const LevelConfig& levels = *GameConfigManager::Instance()->LevelConfig;
  // Must come before the lookup: the parameters run to a fixed number, whatever number of levels
  // the config has.
  if (GetParam() > levels.MaxLevel()) GTEST_SKIP();
  const SubLevelConfig& subLevel = levels.GetDataConfigByLevel(GetParam()).GetSubLevel(0);
  UserDataService::Instance()->SetCurrentFakeLevel(GetParam());
  MapCreator& creator = *parts.mapCreator;
  creator.StartRoutine(creator.Init(subLevel, MapDesign::Load(subLevel.MapDataID).GetMapData()));
  Frames(2);
  // Lists the cars in the lot at this moment. Those still queued in a storage are not counted
  // until they have come out, so the list is taken anew in each round.
  const auto standing = [&creator] {
    std::vector<CarController*> cars;
    for (const auto& car : creator.GetListCar()) {
      if (car && car->IsAlreadySpawned() && car->IsInPackingLot()) cars.push_back(car.Get());
    }
    return cars;
  };
  for (std::vector<CarController*> cars = standing(); !cars.empty(); cars = standing()) {
    // A mystery car shows itself once its way is clear.
    Pass(0.6f);
    // Free cars are gathered before one is removed, so each is judged against the same lot.
    std::vector<CarController*> free;
    for (CarController* car : cars) {
      if (car->CanLeave()) free.push_back(car);
    }
    // Also what ends the loop on a stuck board: with nothing to remove, the list would stay
    // non-empty for ever.
    ASSERT_FALSE(free.empty()) << subLevel.MapDataID << ": " << cars.size() << " cars are stuck";
    for (CarController* car : free) {
      // The car leaves the creator's books while it still exists, and is destroyed at once so that
      // it blocks nothing in the next round.
      creator.RemoveCar(*car);
      car->GetObject().DestroyImmediate();
    }
  }
}

// Range leaves out its end, so this runs levels 1 to 12. Levels past 12 need a larger bound.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest, testing::Range(1, 13));

}  // namespace
