/*
 * Lets a car's looks, seats and sounds follow what its controller reports. CarBody and
 * CarAudioPlayer subscribe to the controller's events when enabled and drop them when disabled, so
 * their controller reference must be set before that. The seats work by direct calls instead: a
 * free seat is looked up and occupied, boarded cats are counted, and the cats go back to their
 * pool together.
 */
#include "game/puzzle/cars/car_body.h"

#include <algorithm>

#include "framework/audio/audio_controller.h"
#include "game/constants/sound_name.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/lines/passenger_controller.h"

using namespace engine;

namespace {

// Parts are optional on a car, so a missing one is skipped.
void Show(const Ref<Object>& part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

// Looks.

void CarBody::OnEnable() {
  if (!controller) return;
  controller->OnInteractedEvent.Add(this, [this] { PlayHitAnim(); });
  controller->OnPickupPassengerEvent.Add(this, [this] { ChangeToBigBody(); });
  controller->OnInitEvent.Add(this, [this] { ChangeToSmallBody(); });
  controller->OnCatJumpInVehicleEvent.Add(this, [this] { PlayCatjumpIn(); });
  controller->OnIsMysteryCar.Add(this, [this](bool mystery) { MysteryCar(mystery); });
  controller->OnCarMove.Add(this, [this](bool moving) { CarMove(moving); });
}

void CarBody::OnDisable() {
  if (!controller) return;
  // These four events share one type and fit in one loop; the two that carry a bool are removed
  // separately below.
  for (auto* event : {&controller->OnInteractedEvent, &controller->OnPickupPassengerEvent, &controller->OnInitEvent,
                      &controller->OnCatJumpInVehicleEvent}) {
    // Removal goes by owner, which is why the handlers can be lambdas that nobody keeps.
    event->Remove(this);
  }
  controller->OnIsMysteryCar.Remove(this);
  controller->OnCarMove.Remove(this);
}

// The question mark reads upright whichever way the car points.
void CarBody::LateUpdate() {
  // The yaw is tested first so that the rotation is written only when the car has turned the icon.
  if (MysteryIcon && MysteryIcon->ActiveSelf() && MysteryIcon->EulerAngles().y != 0)
    MysteryIcon->SetEulerAngles(Vec3(0));
}

void CarBody::PlayHitAnim() {
  if (!animController || !hitAnimClip) return;
  animController->Rebind();
  animController->Play(hitAnimClip);
}

void CarBody::PlayCatjumpIn() {
  if (!animController || !catJumpInClip) return;
  animController->Rebind();
  animController->Play(catJumpInClip);
}

void CarBody::ChangeToBigBody() {
  Show(smallBody, false);
  Show(bigBody, true);
}

void CarBody::ChangeToSmallBody() {
  Show(bigBody, false);
  Show(smallBody, true);
}

void CarBody::MysteryCar(bool mystery) {
  Show(Arrow, !mystery);
  Show(Line, !mystery);
  Show(MysteryIcon, mystery);
  // Only the main renderer is tinted; the others keep their colour.
  if (MeshRenderer* main = GetRenderer()) main->tint = mystery ? MysteryColor : NormalColor;
}

void CarBody::CarMove(bool moving) {
  if (!effectMove) return;
  if (moving) {
    effectMove->Play();
  } else {
    effectMove->Stop();
  }
}

MeshRenderer* CarBody::GetRenderer() const { return listRenderer.empty() ? nullptr : listRenderer.front().Get(); }

// Seats.

void SlotInCar::SetOccupied(PassengerController* cat) { passengerController = cat; }

void SlotInCar::ReturnPassengerTopool() {
  if (!passengerController) return;
  PassengerController& cat = *passengerController;
  // The seat is emptied before the cat goes, so it already reads as free during ReturnToPool; the
  // local reference keeps the cat reachable.
  passengerController = nullptr;
  cat.ReturnToPool();
}

void SlotInCarController::Awake() {
  // Counted once, so seats added to the list later do not raise the limit.
  maxPassenger = int(listSlotIncar.size());
  countPassenger = 0;
}

// Gives the first free seat in list order, or null when none is left. It does not reserve the
// seat: until SetOccupied is called, the next search returns the same one.
SlotInCar* SlotInCarController::TryGetSlotIncar() const {
  for (const auto& seat : listSlotIncar) {
    if (seat && !seat->IsOccupied()) return seat.Get();
  }
  return nullptr;
}

int SlotInCarController::CountFreeSlot() const {
  return int(
      std::ranges::count_if(listSlotIncar, [](const Ref<SlotInCar>& seat) { return seat && !seat->IsOccupied(); }));
}

bool SlotInCarController::IsHaveCatInCar() const {
  return std::ranges::any_of(listSlotIncar, [](const Ref<SlotInCar>& seat) { return seat && seat->IsOccupied(); });
}

// Adds to the count as well as testing it, so call it once per boarding. With 4 seats and 3 cats
// aboard, an amount of 1 makes 4 and returns true; an amount of 0 only asks.
bool SlotInCarController::CheckIsFullPassenger(int amount) {
  countPassenger += amount;
  return countPassenger >= maxPassenger;
}

// A special cat holds every seat of its car, and goes back to its pool once.
void SlotInCarController::ReturnPassengerToPool() {
  std::vector<Ref<PassengerController>> cats;
  for (const auto& seat : listSlotIncar) {
    if (!seat || !seat->IsOccupied()) continue;
    // The reference is copied before the seat is cleared, or the cat would be lost.
    Ref<PassengerController> cat = seat->Passenger();
    seat->SetOccupied(nullptr);
    // A cat found in four seats is listed once, at the first of them.
    if (std::ranges::find(cats, cat) == cats.end()) cats.push_back(cat);
  }
  // Cats go back only after every seat is empty, so none returns while another seat still points
  // to it.
  for (const auto& cat : cats) {
    if (cat) cat->ReturnToPool();
  }
}

// Sounds.

void CarAudioPlayer::OnEnable() {
  if (!carController) return;
  carController->OnCarClickedEvent.Add(this, &CarAudioPlayer::OnCarClicked);
  carController->OnInteractedEvent.Add(this, &CarAudioPlayer::OnCarHited);
  carController->OnCatJumpInVehicleEvent.Add(this, &CarAudioPlayer::OnCatJumpToCar);
  carController->OnCarFinish.Add(this, &CarAudioPlayer::OnCarFinish);
  carController->OnCarArrive.Add(this, &CarAudioPlayer::OnCarArrive);
  carController->OnCarGetOutPickupSlot.Add(this, &CarAudioPlayer::OnCarGetOutPickupSLot);
}

void CarAudioPlayer::OnDisable() {
  if (!carController) return;
  // All six events have the same type, so one loop undoes the whole of OnEnable.
  for (auto* event :
       {&carController->OnCarClickedEvent, &carController->OnInteractedEvent, &carController->OnCatJumpInVehicleEvent,
        &carController->OnCarFinish, &carController->OnCarArrive, &carController->OnCarGetOutPickupSlot}) {
    event->Remove(this);
  }
}

void CarAudioPlayer::OnCarClicked() {
  AudioController::PlaySFX(SoundName::CarClicked);
  AudioController::PlaySFX(SoundName::car_run);
  AudioController::PlayHaptic(HapticType::LightImpact);
}

void CarAudioPlayer::OnCarHited() {
  AudioController::PlaySFX(SoundName::car_Hited);
  AudioController::MediumHaptic();
}

void CarAudioPlayer::OnCatJumpToCar() { AudioController::PlaySFX(SoundName::sound_get_up_car); }

// A finished car is felt but not heard: there is a haptic and no sound.
void CarAudioPlayer::OnCarFinish() { AudioController::MediumHaptic(); }

void CarAudioPlayer::OnCarGetOutPickupSLot() { AudioController::PlaySFX(SoundName::car_bip_bip); }
