/*
 * Moves an arrow to and fro between the first and last slot and keeps track of the slot under it.
 * OnEnable centres the arrow, StartBar measures the ends again and lets it roll, and UpdateBar,
 * called from outside for each step, does the moving. The slot found there sets the arrow's speed
 * and is what SelectedSlot hands out once the bar is stopped.
 */
#include "game/puzzle/hud/multy_bar_controller.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {

constexpr int kIdleOrder = 11;
constexpr int kSelectedOrder = 12;

// Rebinding first makes a clip that is already playing start over.
void Replay(const Ref<Animator>& animator, const ClipPtr& clip) {
  if (!animator || !clip) return;
  animator->Rebind();
  animator->Play(clip->name);
}

}  // namespace

void MultybarSlot::PlayAnimIdle() {
  if (canvas) canvas->sortingOrder = kIdleOrder;
  Replay(anim, idleAnimSO);
}

void MultybarSlot::PlayAnimSelected() {
  if (canvas) canvas->sortingOrder = kSelectedOrder;
  Replay(anim, slectedAnimSO);
}

void MultybarSlot::RebindAnim() {
  if (anim) anim->Rebind();
}

// Compares x alone, in local coordinates, so arrow and slots must share one local frame. A slot
// centred at 100 and 80 wide covers 60 to 140, both edges included.
bool MultybarSlot::IsArrowInSlot(Vec2 position) const {
  if (!thisRec) return false;
  const float centre = GetObject().LocalPosition().x;
  const float half = thisRec->Size().x / 2;
  return position.x >= centre - half && position.x <= centre + half;
}

void MultyBarController::OnEnable() {
  if (!ArowTrans || multybarSlots.empty()) return;
  ArowTrans->SetPosition(Vec3(0));
  MeasureEnds();
  direction = 1;
  // Whole division picks the middle slot: index 2 of 5, or index 2 of 4.
  selectedSlot = multybarSlots[multybarSlots.size() / 2];
  const Vec3 start = selectedSlot->GetObject().LocalPosition();
  ArowTrans->SetLocalPosition({start.x, ArowTrans->LocalPosition().y, 0});
  currentArrowPos = {start.x, ArowTrans->LocalPosition().y};
}

void MultyBarController::StartBar() {
  // Slots that a row lays out have their places only once it has run, which may be after the bar woke.
  MeasureEnds();
  startRoll = true;
}

// Trusts the list's order: the first slot must be the leftmost and the last the rightmost, both
// non-null.
void MultyBarController::MeasureEnds() {
  if (multybarSlots.empty()) return;
  localMinX = multybarSlots.front()->GetObject().LocalPosition().x;
  localMaxX = multybarSlots.back()->GetObject().LocalPosition().x;
}

void MultyBarController::UpdateBar() {
  if (!startRoll || !ArowTrans) return;
  Vec3 arrow = ArowTrans->LocalPosition();
  // The arrow is put back on the end before it turns, so an overshoot on a long frame does not
  // carry it outside the bar.
  if (arrow.x >= localMaxX) {
    arrow.x = localMaxX;
    direction = -direction;
  } else if (arrow.x <= localMinX) {
    arrow.x = localMinX;
    direction = -direction;
  }
  // Where two slots share an edge, the earlier one wins. In a gap between slots none matches and
  // the last selection stays.
  for (const Ref<MultybarSlot>& slot : multybarSlots) {
    if (slot && slot->IsArrowInSlot({arrow.x, arrow.y})) {
      selectedSlot = slot;
      break;
    }
  }
  const float speed = selectedSlot ? selectedSlot->MultybleSpeed : 1;
  // With a roll speed of 400, a slot factor of 1.5 and a frame of 0.02 s the arrow moves 12 units.
  arrow.x += rollSpeed * float(direction) * speed * DeltaTime();
  ArowTrans->SetLocalPosition({arrow.x, arrow.y, 0});
  currentArrowPos = {arrow.x, arrow.y};
}

void MultyBarController::ShowBar() { PlayClip(showAnimSO); }

void MultyBarController::HideBar() { PlayClip(hideAnimSO); }

void MultyBarController::RebindAnim() {
  if (anim) anim->Rebind();
}

void MultyBarController::ResetAllSlot() {
  for (const Ref<MultybarSlot>& slot : multybarSlots) {
    if (slot) slot->PlayAnimIdle();
  }
}

void MultyBarController::PlayClip(const ClipPtr& clip) { Replay(anim, clip); }
