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

class MultybarSlot : public Component {
 public:
  void PlayAnimIdle();
  void PlayAnimSelected();
  void RebindAnim();
  bool IsArrowInSlot(Vec2 position) const;

  int Multyble = 2;
  float MultybleSpeed = 1;
  Ref<Label> MultybleTxt;
  Ref<Animator> anim;
  ClipPtr slectedAnimSO;
  ClipPtr idleAnimSO;
  Ref<Canvas> canvas;
  Ref<RectTransform> thisRec;
};

class MultyBarController : public Component {
 public:
  void OnEnable() override;

  void ShowBar();
  void HideBar();
  void RebindAnim();
  void StartBar();
  void StopBar() { startRoll = false; }
  void ResetAllSlot();
  void UpdateBar();
  MultybarSlot* SelectedSlot() const { return selectedSlot.Get(); }

  Ref<Object> ArowTrans;
  Ref<Animator> anim;
  ClipPtr showAnimSO;
  ClipPtr hideAnimSO;
  std::vector<Ref<MultybarSlot>> multybarSlots;
  float rollSpeed = 400;

 private:
  void PlayClip(const ClipPtr& clip);
  void MeasureEnds();

  float localMinX = 0;
  float localMaxX = 0;
  Vec2 currentArrowPos{0};
  bool startRoll = false;
  int direction = 1;
  Ref<MultybarSlot> selectedSlot;
};
