// The small actors of the city: cars that bring the fragments of a won level to a building, and cats that walk in.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/prelude.h"
#include "game/constants/enums.h"

struct CarMovementDataConfig;

// A route of waypoints set in the scene.
class CityBuildingCarPath : public engine::Component {
 public:
  virtual const std::vector<engine::Ref<engine::Object>>& GetPath() const { return listPath; }

  std::vector<engine::Ref<engine::Object>> listPath;
};
class EntrancePath : public CityBuildingCarPath {};
class ExitPath : public CityBuildingCarPath {};

class CityBuildingCarController : public engine::Component {
 public:
  // Drives through the points as they stand now; at the end calls back, then vanishes when asked.
  void Move(const std::vector<engine::Ref<engine::Object>>& movePath,
            engine::Action<CityBuildingCarController&> callBack, bool destroy);
  void Move(std::vector<engine::Vec3> points, engine::Action<CityBuildingCarController&> callBack, bool destroy);
  engine::Vec3 GetWorldPosition() const { return Position(); }
  engine::Vec3 GetEulerAngle() const { return GetObject().LocalEulerAngles(); }
  void UpdateRotation(engine::Vec3 target);
  void EffectDestroy();

  // Its pickup speed is the car's speed, as on the board.
  std::shared_ptr<const CarMovementDataConfig> carMovementDataConfig;
  engine::Vec2 finalEulerAngles{0};
  float rotateDuration = 0.1f;
  float travelTime = 5;
};

class CityBuildingCatController : public engine::Component {
 public:
  void SetPosition(engine::Vec3 position) { GetObject().SetPosition(position); }
  void EnableCat() { SetActive(true); }
  void DisableCat() { SetActive(false); }
  engine::Vec3 WorldPostion() const { return Position(); }
  // Walks through the points, then is gone, then calls back.
  void Move(std::vector<engine::Vec3> points, engine::Callback callBack);

  float moveSpeed = 3.5f;
};

// The city's car of one size and colour, and its cat of one colour.
struct CityBuildingCardefine {
  engine::Template CarTrans;
  ItemColor CarColor = ItemColor::Undefine;
};
struct CityBuildingCatDefine {
  engine::Template CatTrans;
  ItemColor CatColor = ItemColor::Undefine;
};

struct CityBuildingCarConfig {
  std::vector<CityBuildingCardefine> ListCar4Seat;
  std::vector<CityBuildingCardefine> ListCar6Seat;
  std::vector<CityBuildingCardefine> ListCar10Seat;

  // Nothing for another size or a colour that the list lacks.
  const CityBuildingCardefine* GetCarByTypeAndColor(CarType carType, ItemColor carColor) const;
  const CityBuildingCardefine* GetCar4Seat(ItemColor color) const { return Find(ListCar4Seat, color); }
  const CityBuildingCardefine* GetCar6Seat(ItemColor color) const { return Find(ListCar6Seat, color); }
  const CityBuildingCardefine* GetCar10Seat(ItemColor color) const { return Find(ListCar10Seat, color); }

 private:
  static const CityBuildingCardefine* Find(const std::vector<CityBuildingCardefine>& list, ItemColor color);
};

struct CityBuildingCatConfig {
  std::vector<CityBuildingCatDefine> listCatDefine;

  const CityBuildingCatDefine* GetCatDefineByColor(ItemColor catColor) const;
};

// The total length of a route by the game's fast distance, and the time it takes at a speed.
float PathLength(const std::vector<engine::Vec3>& points);
float TravelTime(const std::vector<engine::Vec3>& points, float speed);
