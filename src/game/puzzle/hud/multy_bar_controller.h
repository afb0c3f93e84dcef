// The result screen's multiplier bar: an arrow sweeps to and fro across slots of x2, x3, x5..., and stops where the
// player taps.
#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "framework/prelude.h"

namespace engine {
class Animator;
class Canvas;
class Label;
class RectTransform;
}  // namespace engine

// One slot of the bar. Its local x and the width of its rectangle decide when the arrow is over
// it.
class MultybarSlot : public engine::Component {
 public:
  void PlayAnimIdle();
  void PlayAnimSelected();
  void RebindAnim();
  bool IsArrowInSlot(engine::Vec2 position) const;

  int Multyble = 2;
  // Factor on the controller's rollSpeed while the arrow is over this slot; above 1 makes the slot
  // harder to hit.
  float MultybleSpeed = 1;
  engine::Ref<engine::Label> MultybleTxt;
  engine::Ref<engine::Animator> anim;
  engine::ClipPtr slectedAnimSO;
  engine::ClipPtr idleAnimSO;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::RectTransform> thisRec;
};

class MultyBarController : public engine::Component {
 public:
  void OnEnable() override;

  void ShowBar();
  void HideBar();
  void RebindAnim();
  void StartBar();
  // Leaves the arrow and selectedSlot as the last UpdateBar set them, so the result can be read
  // afterwards.
  void StopBar() { startRoll = false; }
  void ResetAllSlot();
  void UpdateBar();
  MultybarSlot* SelectedSlot() const { return selectedSlot.Get(); }

  engine::Ref<engine::Object> ArowTrans;
  engine::Ref<engine::Animator> anim;
  engine::ClipPtr showAnimSO;
  engine::ClipPtr hideAnimSO;
  // Ordered from left to right, since the ends of the sweep come from the first and last entry.
  std::vector<engine::Ref<MultybarSlot>> multybarSlots;
  // Local units per second, before the slot's factor.
  float rollSpeed = 400;

 private:
  void PlayClip(const engine::ClipPtr& clip);
  void MeasureEnds();

  float localMinX = 0;
  float localMaxX = 0;
  engine::Vec2 currentArrowPos{0};
  bool startRoll = false;
  // 1 moves towards localMaxX, -1 towards localMinX.
  int direction = 1;
  engine::Ref<MultybarSlot> selectedSlot;
};
