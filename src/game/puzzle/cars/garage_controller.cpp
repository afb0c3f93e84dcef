#include "game/puzzle/cars/garage_controller.h"

void GarageController::Start() {}
void GarageController::Update() {}
void GarageController::OnDisable() {}
void GarageController::Init(MapCreator&) {}
void GarageController::StartSpawning() { isSpawning = true; }
void GarageController::StopSpawning() { isSpawning = false; }
GarageController& GarageController::SetData(GarageData record) {
  data = std::move(record);
  return *this;
}
float GarageController::rayDistance() const { return _rayDistance * 2.6136363f; }
void GarageController::GetNextCar() {}
CarSpawnData GarageController::GetCarSpawnData(CarType) const { return {}; }
void GarageController::NotifiSpawnCar() {}
void GarageController::CheckAndSpawnCar() {}
void GarageController::SpawnCar() {}
void GarageController::PlayOpenAnim() {}
void GarageController::PlayCloseAnim() {}
void GarageController::PlayHitAnim() {}

void GarageUI::Awake() {}
void GarageUI::UpdateCarCount(int, ItemColor) {}
