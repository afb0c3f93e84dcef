/*
 * Maps the index sent by an animation event to the action at that place in CallBackSOs, so the
 * list's order must match the events; an empty list is passed over silently, a bad index is
 * logged.
 */
#include "game/rewards/animation_call_back.h"

#include "framework/audio/audio_controller.h"
#include "game/constants/sound_name.h"

using namespace engine;

void RewardChestOpenAnimCallBack::FuncCallBack() { AudioController::PlaySFX(SoundName::sound_open_chest); }

void AnimationCallBack::CallBack(int index) {
  if (CallBackSOs.empty()) return;
  if (index < 0 || index >= int(CallBackSOs.size())) {
    Log("---> {0} invalid index for animation call back, index: {1}", GetObject().name, index);
    return;
  }
  CallBackSOs[index]->FuncCallBack();
}
