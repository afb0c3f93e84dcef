/*
 * Moves the city's cars and cats along lists of points and finds their templates by size and
 * colour. A move measures the route from where the actor stands, turns that length into a time and
 * runs one linear tween, whose end triggers the caller's callback. Cars also turn towards each
 * next point and can vanish in a pooled puff.
 */
#include "game/city/city_actors.h"

#include "engine/scene/object_pool.h"
#include "framework/utils/utils.h"
#include "game/constants/constants.h"
#include "game/puzzle/cars/car_controller.h"

using namespace engine;

// Sums the legs between neighbouring points, so three points give two legs, and an empty list or a
// single point gives 0.
float PathLength(const std::vector<Vec3>& points) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Utils::CalculateABDistance(points[i - 1], points[i]);
  return length;
}

float TravelTime(const std::vector<Vec3>& points, float speed) {
  return Utils::CalculateTravelTime(PathLength(points), speed);
}

void CityBuildingCarController::Move(const std::vector<Ref<Object>>& movePath,
                                     Action<CityBuildingCarController&> callBack, bool destroy) {
  std::vector<Vec3> points;
  for (const Ref<Object>& point : movePath) {
    // Empty references are skipped, and the route closes up over the gap.
    if (point) points.push_back(point->Position());
  }
  Move(std::move(points), std::move(callBack), destroy);
}

void CityBuildingCarController::Move(std::vector<Vec3> points, Action<CityBuildingCarController&> callBack,
                                     bool destroy) {
  // The current position goes in front so that the time covers the leg to the first point too. The
  // tween gets the points alone.
  std::vector<Vec3> route{Position()};
  route.insert(route.end(), points.begin(), points.end());
  travelTime = TravelTime(route, carMovementDataConfig ? carMovementDataConfig->CarPickupSpeed : 0);
  // The callback runs before the vanishing starts, so it still receives a car at full size.
  const auto arrive = [this, callBack = std::move(callBack), destroy] {
    callBack(*this);
    if (destroy) EffectDestroy();
  };
  // With nowhere to go, the callback runs inside this call, before Move returns.
  if (points.empty()) return arrive();
  UpdateRotation(points.front());
  Tween()
      .Path(points, travelTime, PathType::Linear)
      .Ease(Ease::Linear)
      .OnWaypoint([this, points](int index) {
        // At each waypoint the car turns to the one after it. With three points, index 0 turns to
        // the second, and index 2 has no next point and keeps its heading.
        if (index + 1 < int(points.size())) UpdateRotation(points[index + 1]);
      })
      .OnComplete(arrive);
}

void CityBuildingCarController::UpdateRotation(Vec3 target) {
  const Vec3 direction = target - Position();
  // A target on the car's own spot has no direction, and normalizing a zero vector would give an
  // unusable angle.
  if (glm::length(direction) <= 0.00001f) return;
  const float heading = Utils::GetAngleIndegreeFromVector3(glm::normalize(direction)) + 90;
  // Holds the heading the turn will end at, known before the tween gets there.
  finalEulerAngles = {0, heading};
  Tween().Rotate({0, heading, 0}, rotateDuration).Ease(Ease::Linear);
}

void CityBuildingCarController::EffectDestroy() {
  if (Object* effect = ObjectPool::Instance().GetObjectFromPool(EffectName::CityBuildingCarDisapearEffect)) {
    effect->SetPosition(Position());
    effect->SetLocalEulerAngles(GetEulerAngle());
    // Switched on only once placed, because the puff's particles start on enabling.
    effect->SetActive(true);
  }
  // The puff is an object of its own, so it plays on after the car has shrunk and gone.
  Tween().Scale(0, 0.15f).Ease(Ease::InBack).OnComplete([this] { GetObject().Destroy(); });
}

void CityBuildingCatController::Move(std::vector<Vec3> points, Callback callBack) {
  // As with the car, the cat's own position counts towards the time but is not a point of the
  // tween.
  std::vector<Vec3> route{Position()};
  route.insert(route.end(), points.begin(), points.end());
  const auto arrive = [this, callBack = std::move(callBack)] {
    GetObject().Destroy();
    callBack();
  };
  if (points.empty()) return arrive();
  Tween().Path(points, TravelTime(route, moveSpeed), PathType::Linear).Ease(Ease::Linear).OnComplete(arrive);
}

// Gives the first match, as a pointer into the list that holds only while the list is unchanged.
const CityBuildingCardefine* CityBuildingCarConfig::Find(const std::vector<CityBuildingCardefine>& list,
                                                         ItemColor color) {
  for (const CityBuildingCardefine& car : list) {
    if (car.CarColor == color) return &car;
  }
  return nullptr;
}

const CityBuildingCardefine* CityBuildingCarConfig::GetCarByTypeAndColor(CarType carType, ItemColor carColor) const {
  switch (carType) {
    case CarType::Car_4_seat:
      return GetCar4Seat(carColor);
    case CarType::Car_6_seat:
      return GetCar6Seat(carColor);
    case CarType::Car_10_seat:
      return GetCar10Seat(carColor);
    default:
      return nullptr;
  }
}

const CityBuildingCatDefine* CityBuildingCatConfig::GetCatDefineByColor(ItemColor catColor) const {
  for (const CityBuildingCatDefine& cat : listCatDefine) {
    if (cat.CatColor == catColor) return &cat;
  }
  return nullptr;
}
