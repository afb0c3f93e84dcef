// How buttons and switches answer a finger.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "framework/prelude.h"

struct ScaleOption {
  engine::Vec3 fixedValue{1};
  bool useFixedValue = false;
};

// Shrinks its targets with a click while they are pressed. It takes the place of the button's own squash.
class EffectButtonCtrl : public engine::Component, public engine::PointerHandler {
 public:
  void Start() override;
  void OnDisable() override;
  void OnPointerDown() override;
  void OnPointerExit() override;
  void OnPointerClick() override { Restore(); }

  void SetBlockBtn(bool block) { isBlock = block; }
  void UpdateCurrentAlpha(float alpha) { currentA = alpha; }
  // Targets the first graphic on or beneath this object.
  void GetElement();

  // This object, when left empty.
  std::vector<engine::Ref<engine::Object>> objBtnScales;
  float duration = 0.2f;
  ScaleOption scaleOption;
  engine::Vec3 scaleAdd{-0.1f, -0.1f, 0};
  bool playSound = true;
  float currentA = 1;
  bool isBlock = false;

 private:
  void Restore();
  void ScaleTargets(engine::Vec3 scale, engine::Ease ease);

  engine::Vec3 currentScale{1};
  bool started_ = false;
  bool shrunk_ = false;
};

// Fades a group out for as long as this object is held.
class HideContentButton : public engine::Component, public engine::PointerHandler {
 public:
  void OnPointerDown() override { FadeTo(0); }
  void OnPointerUp() override { FadeTo(1); }
  void OnPointerExit() override { FadeTo(1); }

  engine::Ref<engine::CanvasGroup> canvasGroup;

 private:
  void FadeTo(float alpha);
};

// The look of a settings switch: the states "on" and "off" of an animator.
class ButtonSetting : public engine::Component {
 public:
  void SetState(int state);
  void OnEnable() override;

  engine::Ref<engine::Animator> Anim;
  int currentState = -1;

 private:
  void Play();
};
