/*
 * Releases a garage's queued cars one by one. Init loads the queue and readies the first car;
 * Update then tests the exit at intervals and, once it is clear, SpawnCar sends the car out. When
 * the car reports that it is out, the callback shuts the door and readies the next, which also
 * refreshes the count and colour through OnSpawnCar. isSpawning spans that whole trip and keeps a
 * second car from starting. SetData must come before Init, which reads the record.
 */
#include "game/puzzle/cars/garage_controller.h"

#include "game/config/game_config_manager.h"
#include "game/config/tuning_assets.h"
#include "game/constants/constants.h"
#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/level/level_manager.h"

using namespace engine;

GarageController& GarageController::SetData(GarageData record) {
  data = std::move(record);
  return *this;
}

float GarageController::rayDistance() const { return _rayDistance * Contanst::ScaleRatio; }

void GarageController::Start() {
  if (auto* level = LevelManager::Instance())
    level->OnLevelStateChangeEvent.Add(this, &GarageController::OnLevelStateChange);
}

void GarageController::OnDisable() {
  if (auto* level = LevelManager::Instance()) level->OnLevelStateChangeEvent.Remove(this);
}

void GarageController::Init(MapCreator& creator) {
  openAnimHash = StateHash(openAnimClip);
  closeAnimHash = StateHash(closeAnimClip);
  hitAnimHash = StateHash(hitAnimClip);
  // Kept as the base for each car's offset, so that the offsets replace one another and do not add
  // up.
  if (SpawnCarTrans) SpawnCarOriginLocalPos = SpawnCarTrans->LocalPosition();
  maxCarIngarage = data.TotalCarInGarage();
  countCarHasSpawn = 0;
  listCarColor = data.ListCarColor();
  mapCreator = creator;
  canSpawn = true;
  GetObject().SetLocalScale(Contanst::ScaleRatio);
  isSpawning = false;
  // Needs the hashes set above.
  PlayCloseAnim();
  GetNextCar();
}

CarSpawnData GarageController::GetCarSpawnData(CarType type) const {
  for (const auto& row : ListSpawnCarData) {
    if (row.carType == type) return row;
  }
  // A type without a row gets a zero distance and offset.
  return {};
}

void GarageController::GetNextCar() {
  nextCar = nullptr;
  // A queued car that the map lacks is logged by the map builder and skipped, so the count claims no car it cannot
  // release.
  while (!nextCar && !listCarColor.empty()) {
    const CarTypeWithColor head = listCarColor.front();
    listCarColor.erase(listCarColor.begin());
    if (mapCreator) nextCar = mapCreator->GetCarForGarage(data.GarageID(), head.CarType, head.CarColor);
    // With three cars recorded and one of them lacking, the count falls to two.
    if (!nextCar) --maxCarIngarage;
  }
  if (nextCar) {
    const CarSpawnData row = GetCarSpawnData(nextCar->Data().CarType());
    rayDistance(row.MinDistanceToSPawn);
    // Half a car's length further out, so that long and short cars alike clear the door with their
    // tails.
    if (SpawnCarTrans) SpawnCarTrans->SetLocalPosition(SpawnCarOriginLocalPos + Vec3(row.offset, 0, 0));
  }
  NotifiSpawnCar();
}

void GarageController::NotifiSpawnCar() {
  OnSpawnCar(GetCarLeft(), nextCar ? nextCar->Data().CarColor() : ItemColor::Black);
}

// The timer stands still during a pause or a release, and starts over after each test, so a
// blocked exit is tried again half a second later.
void GarageController::Update() {
  if (!canSpawn || !IsHaveCarInGarage() || isSpawning) return;
  timer += DeltaTime();
  if (timer < spawnInterval) return;
  timer = 0;
  CheckAndSpawnCar();
}

void GarageController::CheckAndSpawnCar() {
  for (const auto& origin : CheckCarRayCastTrans) {
    if (!origin) continue;
    const Ray ray{origin->Position(), origin->Right()};
    // One blocked ray is enough to keep the car in.
    if (Raycast(ray, rayDistance(), carLayer)) return;
  }
  SpawnCar();
}

void GarageController::SpawnCar() {
  if (!IsHaveCarInGarage()) return;
  if (!nextCar) {
    Log("---> car need spawn null");
    return;
  }
  StartSpawning();
  // Counted at once, though the dial changes only when GetNextCar runs at the end of the trip.
  ++countCarHasSpawn;
  CarController& car = *nextCar;
  // Cleared before the car sets off; the reference above still reaches it.
  nextCar = nullptr;
  // It leaves from inside, through the door, whatever its record's place.
  car.SetWorldPositionAndRotation(Position(), {0, GetObject().EulerAngles().y, 0});
  car.SpawnByGarage(initScale, GetSpawnCarPosition(), {this, [this] {
                                                         StopSpawning();
                                                         GetNextCar();
                                                       }});
}

void GarageController::StartSpawning() {
  isSpawning = true;
  PlayOpenAnim();
}

void GarageController::StopSpawning() {
  isSpawning = false;
  PlayCloseAnim();
}

void GarageController::PlayOpenAnim() {
  if (!garageAnim) return;
  garageAnim->Rebind();
  garageAnim->Play(openAnimHash);
}

void GarageController::PlayCloseAnim() {
  if (!garageAnim) return;
  garageAnim->Rebind();
  garageAnim->Play(closeAnimHash);
}

void GarageController::PlayHitAnim() {
  if (!garageAnim) return;
  garageAnim->Rebind();
  garageAnim->Play(hitAnimHash);
}

void GarageUI::Awake() {
  colorConfig = GameConfigManager::Instance()->ColorConfig;
  // Init sends the first count, so this has to run before it for the dial to show that count.
  if (garageController) garageController->OnSpawnCar.Add(this, &GarageUI::UpdateCarCount);
}

void GarageUI::UpdateCarCount(int carsLeft, ItemColor next) {
  if (countCar) countCar->SetText(std::to_string(carsLeft));
  if (nextCarIcon && colorConfig) nextCarIcon->tint = colorConfig->GetColorByEnum(next);
}
