/*
 * Holds the state of one bay: its lock, the car assigned to it, and the visuals that show both
 * taps and hints. A car counts from the moment it is assigned, while arrival is asked of the car
 * itself, so a slot can be neither free nor ready for cats. Taps lead either to the jetpack
 * booster or to the unlock offer, whose two ways of paying end in the same Unlock. The highlight
 * runs apart from this, started by the stuck event and ended by a timer, a tap or a new set-up.
 */
#include "game/puzzle/board/slot.h"

#include "engine/render/mesh_renderer.h"
#include "framework/audio/audio_controller.h"
#include "framework/screens/gui_manager.h"
#include "game/analytics/fire_event_manager.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/screens/offer_more_slot_popup.h"

using namespace engine;

void Slot::OnEnable() { StuckEvent::AddListener(this, &Slot::OnCarStuck); }

void Slot::OnDisable() {
  StuckEvent::RemoveListener({this, &Slot::OnCarStuck});
  // Left set, the flag would make PlayHighLine return at once after the slot is enabled again.
  isPlayingHighLight = false;
}

void Slot::Init(bool locked) {
  // The VIP slot stays open whatever the caller passes, which the free count of the row relies on.
  isLocked = locked && !IsVIP();
  // A set-up during a tap's bounce takes the scale that the bounce returns to.
  Tween().KillAll(/*complete=*/true);
  currentScale = GetObject().LocalScale();
  RefreshLocked();
  DisableHighLight();
}

bool Slot::IsCarArrive() const { return carController && carController->IsArrive(); }

bool Slot::TryGetCarWithColor(ItemColor color) const {
  return carController && carController->Data().CarColor() == color;
}

// A free slot, or one whose car is still on its way, counts as a match for every colour; the
// colour matters only once the car has arrived.
bool Slot::PredictIsCarCanMatchWithColor(ItemColor color) const {
  if (IsVIP() || isLocked) return false;
  if (!carController || !carController->IsArrive()) return true;
  // A full car that is still taking its cats in will leave and free the slot.
  return TryGetCarWithColor(color) || (carController->CountFreeSlot() == 0 && carController->IsPickingUp());
}

void Slot::SetCarPickup(CarController& car) { carController = &car; }

Vec3 Slot::GetEntrancePostion() const { return entrancePointTrans ? entrancePointTrans->Position() : Position(); }

void Slot::Unlock() {
  if (!isLocked) return;
  isLocked = false;
  RefreshLocked();
}

void Slot::UnlokByAds() {
  FireEventManager::UseSpaceAds();
  Unlock();
}

void Slot::UnlockbyCoin() {
  FireEventManager::UseSpaceCoin();
  Unlock();
}

// An open normal slot does nothing on a tap.
void Slot::OnClicked() {
  // While a booster runs or the level waits, a slot must not sell or start anything: coins could go below zero.
  const LevelManager* level = LevelManager::Instance();
  if (level && level->BlockInput()) return;
  if (IsVIP()) {
    EffectClick();
    // The message is built from the stored data on the first tap, and both are kept for later
    // taps.
    if (!boosterNeedPlayMessage) {
      boosterNeedPlayData.emplace(ItemID::JETPACK);
      boosterNeedPlayMessage = Message(MessageBusType::BOOSTER_NEEDPLAY, *boosterNeedPlayData);
    }
    MessageBus::Annouce(*boosterNeedPlayMessage);
    // The tap has answered the hint, so it ends before its timer does.
    DisableHighLight();
  } else if (isLocked) {
    EffectClick();
    const OfferMoreSlot_Popup::Data offer{.UnlockByAds = {this, &Slot::UnlokByAds},
                                          .UnClockbyCoin = {this, &Slot::UnlockbyCoin}};
    GUIManagerBase::instance()->ShowGUI(GUIName::GUI_OfferMoreSlot_PopupHandler, offer);
  }
}

void Slot::OnCarStuck() {
  if (IsVIP()) PlayHighLine();
}

// The scale is put back before the new bounce, so quick taps do not add up. From a scale of 1 the
// bay shrinks to 0.9 on x and z and returns, 0.2 seconds each way.
void Slot::EffectClick() {
  Tween().KillAll();
  Object& self = GetObject();
  self.SetLocalScale(currentScale);
  auto sequence = Tween().Sequence();
  sequence.Append(Tween().Scale(currentScale + scaleAdd, duration).Ease(Ease::OutBounce));
  sequence.Append(Tween().Scale(currentScale, duration));
  AudioController::PlaySFX("sound_button_click");
}

void Slot::RefreshLocked() {
  if (lockedTrans) lockedTrans->SetActive(isLocked);
  if (openTrans) openTrans->SetActive(!isLocked);
  // The box takes taps only while there is something to unlock; the VIP slot has its own.
  if (boxCollider) boxCollider->SetEnabled(isLocked);
}

void Slot::PlayHighLine() {
  // Further stuck events while the rim is lit neither restart the glow nor extend the time.
  if (isPlayingHighLight) return;
  EnableHighLight();
  highlight_ = After(highlightInterval, [this] { DisableHighLight(); });
}

void Slot::EnableHighLight() {
  isPlayingHighLight = true;
  if (!HighLightTrans) return;
  HighLightTrans->SetActive(true);
  if (auto* glow = HighLightTrans->Get<MeshRenderer>()) {
    // The rim breathes: it swells a little as it fades.
    glow_ = Tween(*HighLightTrans)
                .Value([glow] { return glow->tint.a; }, 0.35f, 0.45f,
                       [glow, rim = HighLightTrans](float alpha) {
                         glow->tint.a = alpha;
                         // At full alpha the scale is 1; at 0.35 it is 1 + 0.65 * 0.12 = 1.078 on
                         // x and z.
                         rim->SetLocalScale(Vec3(1.f + (1.f - alpha) * 0.12f, 1, 1.f + (1.f - alpha) * 0.12f));
                       })
                .Ease(Ease::InOutSine)
                .Loops(TweenHandle::kForever, LoopType::Yoyo);
  }
}

// Also runs when nothing is lit, as in Init. Stopping the timer keeps an old one from putting out
// a later highlight.
void Slot::DisableHighLight() {
  isPlayingHighLight = false;
  highlight_.Stop();
  glow_.Kill();
  if (!HighLightTrans) return;
  // The glow can be cut at any point of its swing, and the next one starts from the alpha left
  // here.
  if (auto* glow = HighLightTrans->Get<MeshRenderer>()) glow->tint.a = 1;
  HighLightTrans->SetLocalScale(1);
  HighLightTrans->SetActive(false);
}
