#include "game/puzzle/cars/car_body.h"

#include "game/puzzle/lines/passenger_controller.h"

void CarBody::OnEnable() {}
void CarBody::OnDisable() {}
void CarBody::PlayHitAnim() {}
void CarBody::ChangeToBigBody() {}
void CarBody::ChangeToSmallBody() {}
void CarBody::PlayCatjumpIn() {}
void CarBody::MysteryCar(bool) {}
void CarBody::CarMove(bool) {}
MeshRenderer* CarBody::GetRenderer() const { return listRenderer.empty() ? nullptr : listRenderer.front().Get(); }

void SlotInCar::SetOccupied(PassengerController* cat) { passengerController = cat; }
void SlotInCar::ReturnPassengerTopool() { passengerController = nullptr; }

void SlotInCarController::Start() { maxPassenger = int(listSlotIncar.size()); }
SlotInCar* SlotInCarController::TryGetSlotIncar() const {
  for (const auto& seat : listSlotIncar) {
    if (seat && !seat->IsOccupied()) return seat.Get();
  }
  return nullptr;
}
int SlotInCarController::CountFreeSlot() const {
  int free = 0;
  for (const auto& seat : listSlotIncar) free += seat && !seat->IsOccupied();
  return free;
}
bool SlotInCarController::IsHaveCatInCar() const { return CountFreeSlot() < int(listSlotIncar.size()); }
bool SlotInCarController::CheckIsFullPassenger(int amount) {
  countPassenger += amount;
  return countPassenger >= maxPassenger;
}
void SlotInCarController::ReturnPassengerToPool() {}

void CarAudioPlayer::OnEnable() {}
void CarAudioPlayer::OnDisable() {}
void CarAudioPlayer::OnCarClicked() {}
void CarAudioPlayer::OnCarHited() {}
void CarAudioPlayer::OnCatJumpToCar() {}
void CarAudioPlayer::OnCarFinish() {}
void CarAudioPlayer::OnCarGetOutPickupSLot() {}
