// A garage on the lot: it holds a queue of hidden cars and lets them out one at a time, each when the strip in
// front of its door is clear, and shows how many are left and the colour of the next.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "game/config/map_data.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/level/level_state.h"

struct ColorConfig;

// How far a car of one type needs the way clear, in map units, and how far sideways it stops.
struct CarSpawnData {
  CarType carType = CarType::Undefine;
  float MinDistanceToSPawn = 0;
  float offset = 0;
};

class GarageController : public engine::Component, public IInteractable {
 public:
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void Init(MapCreator& creator);
  // Bumped by a refused car.
  void Interact() override { PlayHitAnim(); }
  void SetParent(engine::Object* parent) { GetObject().SetParent(parent); }
  int GetCarLeft() const { return maxCarIngarage - countCarHasSpawn; }
  bool IsHaveCarInGarage() const { return GetCarLeft() > 0; }
  void StartSpawning();
  void StopSpawning();
  engine::Vec3 GetSpawnCarPosition() const { return SpawnCarTrans->Position(); }
  engine::Vec3 GetWorldPosition() const { return Position(); }
  GarageController& SetData(GarageData record);
  const GarageData& Data() const { return data; }
  // In world units.
  float rayDistance() const;
  void rayDistance(float mapUnits) { _rayDistance = mapUnits; }

  // Cars left, and the colour of the next one: Black when there is none.
  engine::Event<int, ItemColor> OnSpawnCar;

  engine::LayerMask carLayer = engine::MaskOf(board::kObstacleLayer);
  engine::Ref<engine::Object> InitCarTrans;
  engine::Ref<engine::Object> SpawnCarTrans;
  engine::Ref<engine::Animator> garageAnim;
  // State names.
  std::string openAnimClip, closeAnimClip, hitAnimClip;
  std::vector<engine::Ref<engine::Object>> CheckCarRayCastTrans;
  std::vector<CarSpawnData> ListSpawnCarData;
  float initScale = 0.3f;

 private:
  void OnLevelStateChange(LevelState state) { canSpawn = state != LevelState::Pause; }
  void GetNextCar();
  CarSpawnData GetCarSpawnData(CarType type) const;
  void NotifiSpawnCar();
  void CheckAndSpawnCar();
  void SpawnCar();
  void PlayOpenAnim();
  void PlayCloseAnim();
  void PlayHitAnim();

  engine::Ref<MapCreator> mapCreator;
  GarageData data;
  float _rayDistance = 0;
  float spawnInterval = 0.5f;
  float timer = 0;
  bool isSpawning = false;
  bool canSpawn = true;
  int openAnimHash = 0, closeAnimHash = 0, hitAnimHash = 0;
  int maxCarIngarage = 0;
  int countCarHasSpawn = 0;
  engine::Ref<CarController> nextCar;
  engine::Vec3 SpawnCarOriginLocalPos{0};
  std::vector<CarTypeWithColor> listCarColor;
};

// The count on the garage's roof and the arrow tinted with the next car's colour.
class GarageUI : public engine::Component {
 public:
  void Awake() override;

  void UpdateCarCount(int carsLeft, ItemColor next);

  engine::Ref<engine::Label> countCar;
  engine::Ref<engine::MeshRenderer> nextCarIcon;
  engine::Ref<GarageController> garageController;
  std::shared_ptr<const ColorConfig> colorConfig;
};
