#include "game/puzzle/cars/car_controller.h"

#include "game/puzzle/cars/car_body.h"

void CarController::Update() {}
void CarController::Interact() { OnInteractedEvent(); }
void CarController::Move() {}
void CarController::Init(MapCreator&) {}
CarController& CarController::SetData(CarData record) {
  data = std::move(record);
  return *this;
}
void CarController::SpawnByGarage(float, Vec3, Callback callback) { callback(); }
CarController& CarController::SetPickupSlot(Slot& pickupSlot) {
  (void)pickupSlot;
  return *this;
}
SlotInCar* CarController::TryGetSlotInCar() {
  return slotInCarController ? slotInCarController->TryGetSlotIncar() : nullptr;
}
bool CarController::IsCanNotMove() { return false; }
int CarController::CountFreeSlot() const { return slotInCarController ? slotInCarController->CountFreeSlot() : 0; }
bool CarController::IsHaveCatInCar() const { return slotInCarController && slotInCarController->IsHaveCatInCar(); }
std::vector<Ref<SlotInCar>> CarController::GetListSlotInCar() const {
  return slotInCarController ? slotInCarController->ListSlotIncar() : std::vector<Ref<SlotInCar>>{};
}
void CarController::CheckIsFullPassenger(int) { OnCatJumpInVehicleEvent(); }
void CarController::SetWorldPositionAndRotation(Vec3 position, Vec3 eulerAngles) {
  GetObject().SetPosition(position);
  GetObject().SetEulerAngles(eulerAngles);
}
void CarController::SetLocalPositionAndRotation(Vec3 position, Vec3 eulerAngles) {
  GetObject().SetLocalPosition(position);
  GetObject().SetLocalEulerAngles(eulerAngles);
}
void CarController::SetConveyorSlot(ConveyorSlot*) {}
void CarController::CheckIsStillInConveyor() {}
bool CarController::CheckIsCanMove() { return false; }
void CarController::PlaceByJetPack() {}
void CarController::VIPCar() {}
void CarController::SetParent(Object* parent) {
  if (GetObject().Parent() != parent) GetObject().SetParent(parent);
}
MeshRenderer* CarController::GetRenderer() const { return carBody ? carBody->GetRenderer() : nullptr; }
void CarController::SetCurrentRoad(Road*) {}
ColorDataSort CarController::ColorDataSort() {
  colorDataSort.UpdateCount(CountFreeSlot());
  return colorDataSort;
}
float CarController::CalculateDistanceToTarget(Vec3) const { return 0; }
void CarController::ReturnPassengerToPool() {}
