/*
 * Plays the banner as one tween sequence. Show restores the starting pose, holds it, fades the
 * canvas group and then flies the shrinking icon to the HUD's mark. OnFlightEnd finishes the job:
 * it plays the sound, calls the opener back and hides the screen.
 */
#include "game/puzzle/screens/hard_level_screen.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "framework/audio/audio_controller.h"
#include "framework/screens/gui_manager.h"
#include "game/constants/sound_name.h"
#include "game/puzzle/hud/game_play_ui.h"

using namespace engine;

namespace {

constexpr float kFadeDelay = 0.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kLandedScale = 0.13f;
constexpr float kSoundRepeatDelay = 0.65f;

}  // namespace

bool HardLevelScreen::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  const Vec3 target = TargetPosition();
  Object& icon = Icon->GetObject();
  // Tweens left from an earlier show have to go before the pose is reset, or they would go on
  // changing it.
  Tween(icon).KillAll();
  Tween(*canvasGroup).KillAll();
  icon.SetLocalPosition(Vec3(0));
  icon.SetLocalScale(Vec3(1));
  canvasGroup->SetAlpha(1);
  icon.SetLocalPosition(origionPos);

  const TweenHandle flight = Tween(icon).LocalMove(target, kFlightSeconds);
  // End to end the parts last 0.5 + 0.5 + 1 = 2 s. The shrink is joined to the flight and done
  // halfway through it.
  Tween()
      .Sequence()
      .AppendInterval(kFadeDelay)
      .Append(Tween(*canvasGroup).Fade(0, kFadeSeconds))
      .Append(flight)
      .Join(Tween(icon).Scale(kLandedScale, kShrinkSeconds).Ease(Ease::Linear))
      .Ease(Ease::InQuint)
      .OnComplete([this] { OnFlightEnd(); });
  return GUIBase::Show(parameter);
}

Vec3 HardLevelScreen::TargetPosition() const {
  // Without the HUD the icon stays where it is.
  const GamePlay_UI* hud = GamePlay_UI::Instance();
  const Object* mark = hud ? hud->GetHardLevelIconTrans() : nullptr;
  const Object* parent = Icon->GetObject().Parent();
  // The sequence still runs to its end in this case, so CompleteAction is called without a HUD as
  // well.
  if (!mark || !parent) return origionPos;
  // The banner may open in the HUD's first frame, before anything has been laid out.
  UpdateLayout();
  // Icon and mark have different parents, so the point goes through screen space into the space
  // LocalMove works in.
  return Vec3(ScreenToLocalPoint(*parent, ScreenPointOf(*mark)), 0);
}

void HardLevelScreen::OnFlightEnd() {
  AudioController::PlaySFX(SoundName::hard_level, 1, false, kSoundRepeatDelay);
  data.CompleteAction();
  GUIManagerBase::Instance()->HideGUIQueue(GUIName::GUI_HardLevelScreenHandler);
}
