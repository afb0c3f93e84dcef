// The switches for music, sound and vibration, and in a level the ways home and back to its start.
#pragma once

#include "framework/screens/gui_base.h"

class ButtonSetting;

class Settings_Popup : public GUIBase {
 public:
  bool Show(const GUIParameter& parameter) override;
  void OnBackKeyAndroid() override { OnClickOK(); }

  void OnMusicClicked();
  void OnSoundClicked();
  void OnHapticClicked();
  void OnClickOK() { Hide(); }
  void OnClickHome();
  void OnReplayClicked();
  // The hidden spot that opens the developer panel.
  void OnConfigClick();

  engine::Ref<ButtonSetting> MusicState;
  engine::Ref<ButtonSetting> SoundState;
  engine::Ref<ButtonSetting> HapticState;
  engine::Ref<engine::Object> GroupBtn;
  // Stands in the place of GroupBtn at home.
  engine::Ref<engine::Object> okButton;

 private:
  bool enableMusic = true;
  bool enableSound = true;
  bool enableHaptic = true;
  int count = 0;
};
