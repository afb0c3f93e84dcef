#include "game/puzzle/lines/board_sight.h"

#include "engine/physics/box_collider.h"
#include "framework/utils/utils.h"
#include "game/constants/constants.h"
#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/board/road.h"
#include "game/puzzle/cars/car_controller.h"

namespace {

std::optional<Vec3> RoadAhead(const CarController& car) {
  if (!car.CheckRoadRayCastTrans) return {};
  const Ray ray{car.CheckRoadRayCastTrans->Position(), car.GetObject().Right()};
  const auto hit = Raycast(ray, CarController::rayDistance, car.movementData.roadlayerMask);
  if (!hit || !hit->object || hit->object->tag != TagDefine::Road || !hit->object->GetInParent<Road>()) return {};
  return hit->point;
}

std::optional<Vec3> NearestObstacle(const CarController& car) {
  std::optional<Vec3> nearest;
  float nearestDistance = 0;
  for (const auto& origin : car.CheckCarRayCastTrans) {
    if (!origin) continue;
    const Ray ray{origin->Position(), car.GetObject().Right()};
    const auto hit = Raycast(ray, CarController::rayDistance, car.movementData.obstacleLayerMask);
    if (!hit) continue;
    const float distance = GFramework::Utils::CalculateABDistance(ray.origin, hit->point);
    if (!nearest || distance < nearestDistance) {
      nearest = hit->point;
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace

bool CouldLeave(const CarController& car) {
  if (car.IsMystery() || car.IsBlockControl() || !car.IsInPackingLot()) return false;
  const auto road = RoadAhead(car);
  if (!road) return false;
  const auto obstacle = NearestObstacle(car);
  return !obstacle || GFramework::Utils::IsPointBetweenFast(car.Position(), *obstacle, *road);
}

BoardColors SeeBoard(const MapCreator& map) {
  const Ref<const MapCreator> board = &map;
  return {
      .freeToLeave =
          [board] {
            std::vector<ItemColor> colors;
            if (!board) return colors;
            for (const auto& car : board->GetListCarColorCanMove()) colors.push_back(car.Color());
            return colors;
          },
      .stuckInTheMiddle =
          [board] {
            std::vector<ItemColor> colors;
            if (!board) return colors;
            for (const auto& listed : board->GetAllCarByRange(MapCreator::Map_Range_1)) {
              // A car that has left the lot, or is on its way out, is no longer in anybody's way.
              const CarController* car = listed.Get();
              if (!car || !car->IsInPackingLot() || car->IsMoving()) continue;
              if (!CouldLeave(*car)) colors.push_back(car->Data().CarColor());
            }
            return colors;
          },
  };
}
