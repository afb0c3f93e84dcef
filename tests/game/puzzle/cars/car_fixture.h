// A bare world with cars made from the game's own templates, and plain boxes for roads and walls.
#pragma once

#include "engine/physics/box_collider.h"
#include "engine/scene/object_pool.h"
#include "game/config/game_config_manager.h"
#include "game/constants/constants.h"
#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/board/road.h"
#include "game/puzzle/board/slot.h"
#include "game/puzzle/cars/car_body.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/cars/item_asset_config.h"
#include "support/world_test.h"

class CarFixture : public WorldTest {
 protected:
  // At a point, its nose toward +x rotated by `yaw`.
  CarController& NewCar(const CarData& record, engine::Vec3 at = engine::Vec3(0), float yaw = 0) {
    // The template is chosen by type and colour, so both must be set in the record before it comes
    // here.
    engine::Object& object = world.Instantiate(
        "Car", *GameConfigManager::Instance()->ItemConfig->GetCarAssetData(record.CarType(), record.CarColor()));
    auto& car = *engine::Ref(object.Get<CarController>());
    car.SetData(record);
    car.Init(map);
    object.SetPosition(at);
    object.SetEulerAngles({0, yaw, 0});
    // One frame runs before the car is handed out, with its data, place and rotation already set.
    Frames(1);
    return car;
  }
  CarController& NewCar(CarType type = CarType::Car_4_seat, ItemColor color = ItemColor::Red,
                        engine::Vec3 at = engine::Vec3(0)) {
    return NewCar(CarData().WithCarType(type).WithColor(color), at);
  }

  // A box whose face toward the car's nose lies `distance` ahead of the car's rays, along x.
  engine::Object& NewBox(const CarController& car, float distance, int layer, std::string tag = {}) {
    const engine::Vec3 nose = car.CheckRoadRayCastTrans->Position();
    engine::Object& object = world.Create("Box");
    object.layer = layer;
    object.tag = std::move(tag);
    // The box is 1 wide along x, so its centre goes half a unit further: for a distance of 6 it
    // stands at 6.5 and its face at 6. This holds for a car whose nose points along +x, that is
    // with a yaw of 0.
    object.SetPosition({nose.x + distance + 0.5f, 0, nose.z});
    object.Add<engine::BoxCollider>(engine::Vec3(1, 3, 8));
    return object;
  }
  Road& NewRoad(const CarController& car, float distance, bool end) {
    engine::Object& object = NewBox(car, distance, board::kRoadLayer, board::kRoadTag);
    // A top road is a Road of its own type as well as one with `isEnd` set, so both are chosen by
    // the same flag.
    Road& road = end ? object.Add<RoadTop>() : object.Add<Road>();
    road.isEnd = end;
    // The next way point lies to the side, along z, so a car that comes along x has to turn at the
    // road.
    road.listNextWayPointTransform.emplace_back(object.AddChild("Point", {0, 0, 6}));
    return road;
  }
  engine::Object& NewWall(const CarController& car, float distance) {
    return NewBox(car, distance, board::kObstacleLayer);
  }

  Slot& NewSlot(engine::Vec3 at) {
    engine::Object& object = world.Create("Slot");
    object.SetPosition(at);
    Slot& slot = object.Add<Slot>();
    slot.entrancePointTrans = object.AddChild("Entrance", {0, 0, -4});
    slot.Init(false);
    return slot;
  }

  // Builds the board of a map record, as a level does.
  void Build(MapData record) {
    // The container has to be there before the build starts, as the cars are placed in it and Only
    // looks there first.
    map.CarContainer = world.Create("Cars");
    // Init is a routine, so calling it is not enough: it is started on the map and given one
    // frame. Tests read the board right after this, so it must be complete by then.
    map.StartRoutine(map.Init({}, std::move(record)));
    Frames(1);
  }
  template <class T>
  T& Only() {
    // Gives the first T it finds, first among the cars and then under the map itself, so a test
    // should build just one. When there is none it throws, which fails the test with a message
    // instead of a crash on null.
    T* found = map.CarContainer->GetInChildren<T>();
    if (!found) found = map.GetObject().GetInChildren<T>();
    if (!found) throw std::logic_error("not built");
    return *found;
  }
  static std::vector<CarData> Queued(const std::string& storage, bool garage,
                                     const std::vector<CarTypeWithColor>& queue) {
    std::vector<CarData> cars;
    for (const auto& entry : queue) {
      // The records keep the order of the queue, one for each entry, so an index into the queue is
      // also an index into the result.
      cars.push_back(CarData().WithCarType(entry.CarType).WithColor(entry.CarColor).SetStorageID(storage));
      garage ? cars.back().SetIsInGarage(true) : cars.back().SetIsInConveyor(true);
    }
    return cars;
  }

  // Made along with the fixture, before the test body runs, so NewCar can hand it to Init even
  // when no board is built.
  MapCreator& map = world.Create("Map").Add<MapCreator>();
};
