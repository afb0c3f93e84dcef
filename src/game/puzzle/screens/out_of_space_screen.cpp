#include "game/puzzle/screens/out_of_space_screen.h"

#include "framework/audio/audio_controller.h"
#include "framework/screens/gui_manager.h"
#include "game/constants/sound_name.h"

using namespace engine;

bool OutOfSpaceScreen::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  AudioController::PlaySFX(SoundName::soundOutOfSpace);
  startCooldown = false;
  timer = 0;
  return GUIBase::Show(parameter);
}

void OutOfSpaceScreen::Update() {
  if (!startCooldown) return;
  timer += DeltaTime();
  if (timer >= timeClose) OnCloseClicked();
}

void OutOfSpaceScreen::OnCloseClicked() {
  timer = 0;
  startCooldown = false;
  // A tap in the frame of the timeout must not pass the queue on a second time.
  if (!handler->IsOpen()) return;
  GUIManagerBase::Instance()->HideGUIQueue(GUIName::GUI_OutOfSpaceScreenHandler);
}
