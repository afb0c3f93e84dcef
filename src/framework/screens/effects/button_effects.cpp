/*
 * Turns presses and setting changes into tweens and animator states. The press effect remembers a
 * resting scale once and measures each later scale from it, so quick repeated presses cannot add
 * up.
 */
#include "framework/screens/effects/button_effects.h"

#include "engine/ui/control.h"
#include "framework/audio/audio_controller.h"

using namespace engine;

namespace {

constexpr float kHideSeconds = 0.25f;

}  // namespace

void EffectButtonCtrl::Start() {
  // Runs once, whether the start hook or the first press comes first; a later run could take a
  // shrunken scale for the resting one.
  if (std::exchange(started_, true)) return;
  if (objBtnScales.empty()) objBtnScales = {GetObject()};
  const bool fixed = scaleOption.useFixedValue || !objBtnScales.front();
  currentScale = fixed ? scaleOption.fixedValue : objBtnScales.front()->LocalScale();
  if (auto* control = GetObject().Get<Control>()) control->squash = false;
}

// Hidden under the finger, it would hear of no release and come back small.
void EffectButtonCtrl::OnDisable() {
  if (shrunk_) Restore();
}

void EffectButtonCtrl::OnPointerDown() {
  Start();  // Touches come before the start hooks of a frame.
  if (isBlock) return;
  shrunk_ = true;
  // From a resting scale of 1, the default scaleAdd gives 0.9 in x and y.
  ScaleTargets(currentScale + scaleAdd, Ease::OutBounce);
  if (playSound) AudioController::PlaySFX("sound_button_click");
}

void EffectButtonCtrl::OnPointerExit() {
  if (!isBlock) Restore();
}

void EffectButtonCtrl::GetElement() {
  objBtnScales.clear();
  // Without a graphic the list stays empty and presses scale nothing.
  if (auto* graphic = GetObject().GetInChildren<Graphic>()) objBtnScales = {graphic->GetObject()};
}

void EffectButtonCtrl::Restore() {
  shrunk_ = false;
  ScaleTargets(currentScale, Ease::OutQuad);
}

void EffectButtonCtrl::ScaleTargets(Vec3 scale, Ease ease) {
  for (const auto& target : objBtnScales) {
    if (!target) continue;
    // Ends the tweens under way first, or the press and the release would both drive the scale.
    Tween(target).KillAll();
    Tween(target).Scale(scale, duration).Ease(ease);
  }
}

void HideContentButton::FadeTo(float alpha) {
  if (!canvasGroup) return;
  Tween(canvasGroup).KillAll();
  Tween(canvasGroup).Fade(alpha, kHideSeconds).Ease(Ease::Linear);
}

void ButtonSetting::SetState(int state) {
  // The exchange yields the old state, so setting the same state again does not replay it.
  if (std::exchange(currentState, state) != state) Play();
}

// An animator forgets its state while it is hidden.
void ButtonSetting::OnEnable() {
  // -1 means that no state has been set yet.
  if (currentState != -1) Play();
}

void ButtonSetting::Play() {
  if (Anim) Anim->Play(currentState == 1 ? "on" : "off");
}
