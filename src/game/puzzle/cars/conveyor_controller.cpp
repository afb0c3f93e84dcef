#include "game/puzzle/cars/conveyor_controller.h"

#include "game/puzzle/cars/car_controller.h"

const ConveyorPrefabData* ConveyorPrefabConfig::GetConveyorPrefabData(ConveyorDefine type) const {
  for (const auto& row : conveyorPrefabDatas) {
    if (row.ConveyorType == type) return &row;
  }
  return nullptr;
}

ConveyorSlot& ConveyorSlot::WithStartEndTransform(Ref<Object> start, Ref<Object> end, Vec3 travel) {
  startTrans = start;
  endTrans = end;
  direction = travel;
  return *this;
}
ConveyorSlot& ConveyorSlot::WithConfig(const ConveyorDataConfig& config) {
  conveyorConfig = config;
  return *this;
}
ConveyorSlot& ConveyorSlot::Init(CarController* car) {
  carController = car;
  return *this;
}
bool ConveyorSlot::CheckIsMyCar(const CarController& car) {
  if (carController != &car) return false;
  ClearCar();
  return true;
}
void ConveyorSlot::ClearCar() { carController = nullptr; }
bool ConveyorSlot::UpdatePosition(float) { return false; }

void ConveyorMoving::UpdateMovingSprite(float) {}
void ConveyorUI::Init(int total, float) { UpdateText(total); }
void ConveyorUI::UpdateText(int) {}

void ConveryorController::Update() {}
void ConveryorController::OnDestroy() {}
ConveryorController& ConveryorController::Initialize(ConveyorData record, MapCreator& creator) {
  conveyorData = std::move(record);
  (void)creator;
  return *this;
}
void ConveryorController::Subscribe() {}
void ConveryorController::Unsubscribe() {}
void ConveryorController::OnCarChange(CarController*) {}
void ConveryorController::OnCarClicked(CarController&) {}
void ConveryorController::OnLevelStateChangeEvent(LevelState) {}
void ConveryorController::ChangeSpriteDirection() {}
void ConveryorController::CreateSlot() {}
void ConveryorController::UpdateListSlot() {}
void ConveryorController::SetUpAtFirstTime() {}
void ConveryorController::UpdateSlotPosition(float) {}
void ConveryorController::RemoveSlotFromBackupList(ConveyorSlot&) {}
void ConveryorController::CheckLoop(float) {}
ConveyorSlot* ConveryorController::GetSlot() { return nullptr; }
void ConveryorController::Finish() {}
