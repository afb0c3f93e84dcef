/*
 * Keeps a copy of each switch's setting, which Show reads afresh from AudioController. A tap flips
 * the copy, redraws the switch and writes the value back. The ways out of a level hide the popup
 * and force a save before the game moves on.
 */
#include "game/flow/screens/settings_popup.h"

#include "framework/audio/audio_controller.h"
#include "framework/screens/effects/button_effects.h"
#include "framework/screens/gui_manager.h"
#include "game/constants/sound_name.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/level/game_play_manager.h"

namespace {

constexpr int kTapsForDeveloperPanel = 8;

}  // namespace

bool Settings_Popup::Show(const GUIParameter& parameter) {
  AudioController::PlaySFX(SoundName::sound_popup);
  enableMusic = AudioController::EnableMusic();
  enableSound = AudioController::EnableSoundFx();
  enableHaptic = AudioController::EnableHaptic();
  MusicState->SetState(enableMusic);
  SoundState->SetState(enableSound);
  HapticState->SetState(enableHaptic);
  // Home and Replay make sense only away from home; at home the OK button takes their place.
  const bool atHome = GameService::Instance()->CurrentPlacement == Placement::Home;
  GroupBtn->SetActive(!atHome);
  okButton->SetActive(atHome);
  return GUIBase::Show(parameter);
}

void Settings_Popup::OnMusicClicked() {
  enableMusic = !enableMusic;
  MusicState->SetState(enableMusic);
  AudioController::SetEnableMusic(enableMusic);
  if (enableMusic) {
    AudioController::Instance()->PlayBgMusic();
  } else {
    AudioController::Instance()->ForceStopBgMusic();
  }
}

void Settings_Popup::OnSoundClicked() {
  enableSound = !enableSound;
  SoundState->SetState(enableSound);
  // Stored before the press sound is asked for, so that call already comes under the new setting.
  AudioController::SetEnableSoundFx(enableSound);
  AudioController::PlaySFX(SoundName::BtnPress);
}

void Settings_Popup::OnHapticClicked() {
  enableHaptic = !enableHaptic;
  HapticState->SetState(enableHaptic);
  AudioController::SetEnableHaptic(enableHaptic);
  // A sample of the vibration, given only when it has just been turned on.
  if (enableHaptic) AudioController::MediumHaptic();
}

void Settings_Popup::OnClickHome() {
  Hide();
  UserDataService::Instance()->Save(/*force=*/true);
  // Without a play manager there is no level to leave, so the service shows home directly.
  if (GamePlayManager::IsInstanceValid()) {
    GamePlayManager::Instance()->BackToHome();
  } else {
    GameService::Instance()->ShowHome();
  }
}

void Settings_Popup::OnReplayClicked() {
  Hide();
  UserDataService::Instance()->Save(/*force=*/true);
  GameService::Instance()->PlayGame(/*isReplay=*/true);
}

void Settings_Popup::OnConfigClick() {
  // Seven taps return here and the eighth opens the panel. Show does not reset the count, so taps
  // from separate openings add up.
  if (++count < kTapsForDeveloperPanel) return;
  count = 0;
  GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_UIConfigHandler);
  Hide();
}
