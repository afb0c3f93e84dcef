/*
 * Gives a cat its mesh, paint, clips and visible heading. Awake subscribes to the controller's
 * state changes, which start the run clip or clear the idle timer, and Init readies the body each
 * time the cat is used again. LateUpdate then picks idle clips and eases the body toward the
 * root's heading.
 */
#include "game/puzzle/lines/passenger_body.h"

#include "engine/scene/object_pool.h"
#include "game/art/models/palette.h"
#include "game/config/game_config_manager.h"
#include "game/constants/constants.h"
#include "game/puzzle/cars/item_asset_config.h"
#include "game/puzzle/lines/line_passenger.h"
#include "game/puzzle/lines/passenger_controller.h"

using namespace engine;

namespace {

// A running cat turns only part of the way, so that its face and colour stay easy to read.
constexpr float kWidestTurn = 42;
// In degrees per second, so the widest turn from the front takes about 0.08 seconds.
constexpr float kTurnSpeed = 520;

}  // namespace

void PassengerBody::Awake() { passenger->OnPassengerStateChange.Add(this, &PassengerBody::OnPassengerStateChange); }

// The line must be set before the colour, which is applied through the line's paint. A cat that
// sat in a car still has the seated mesh, so the standing one is put back.
void PassengerBody::Init(LinePassenger& line) {
  linePassenger = line;
  timer = duration = turn_ = 0;
  isInited = true;
  bodyRanderer->mesh = standingMesh;
  ChangeBodyColor(/*random=*/false);
  PlayRunAnim();
}

void PassengerBody::ReturnToPool() {
  timer = duration = 0;
  isInited = false;
}

void PassengerBody::PlayRunAnim() { passengerAnim->Play(passengerAnimConfig.GetRunAim()); }

void PassengerBody::PlayEmoji(EmojiType type) {
  const EmojiAnimSO* emoji = GameConfigManager::Instance()->EmojiConfig->GetGetRandomEmojiAnimS0(type);
  Object* bubble = emoji ? ObjectPool::Instance().GetObjectFromPool(Contanst::PoolObjectName::Emoji) : nullptr;
  if (!bubble) return;
  auto* controller = bubble->Get<EmojiController>();
  if (!controller) return;
  // The bubble is given its emoji and position before it is activated, so it does not appear with
  // those of its last use.
  controller->Init(emoji);
  controller->SetPosition(passenger->GetWorldPosition());
  controller->SetActive(true);
}

void PassengerBody::Sit() { bodyRanderer->mesh = seatedMesh; }

void PassengerBody::ChangeBodyColor(bool random) {
  // The upper bound is exclusive, so the flicker leaves out Black, the colour of special cats.
  const auto anyColor = [] { return ItemColor(Random::Looks().Range(int(ItemColor::Red), int(ItemColor::Black))); };
  PoolPassengerProperty& paint = linePassenger->poolPassengerProperty;
  paint.tint = models::TintOf(random ? anyColor() : passenger->Data().ItemColor);
  paint.ApplyTo(*bodyRanderer);
}

void PassengerBody::OnPassengerStateChange(PassengerState state) {
  if (state == PassengerState::Idle) {
    // With both at zero, the next PlayIdle passes its time check at once and picks a clip without
    // delay.
    timer = duration = 0;
  } else {
    passengerAnim->CrossFade(passengerAnimConfig.GetRunAim(), transitionTime);
  }
}

void PassengerBody::LateUpdate() {
  if (isInited && passenger->CurrentPassengerState() == PassengerState::Idle) PlayIdle();
  Turn();
}

void PassengerBody::PlayIdle() {
  timer += DeltaTime();
  if (timer < duration) return;
  timer = 0;
  // How long the clip is kept, in seconds, whatever its own length.
  duration = Random::Looks().Range(2.f, 10.f);
  const int clip = passengerAnimConfig.GetRandomAnim();
  passengerAnim->CrossFade(clip, transitionTime);
  // Cats that stop together would otherwise breathe in step.
  passengerAnim->SetTime(Random::Looks().Value());
}

// For a root 90 degrees off the front, the wanted turn is cut to 42. At 0.02 seconds a frame the
// step is 10.4, so turn_ goes 10.4, 20.8, 31.2, 41.6 and then 42.
void PassengerBody::Turn() {
  const float front = passenger->movementData.CatIdleRotation.y;
  const float wanted = std::clamp(DeltaAngle(front, passenger->root->EulerAngles().y), -kWidestTurn, kWidestTurn);
  const float step = kTurnSpeed * DeltaTime();
  turn_ += std::clamp(wanted - turn_, -step, step);
  GetObject().SetEulerAngles({0, front + turn_, 0});
}
