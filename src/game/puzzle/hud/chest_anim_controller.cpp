/*
 * Plays the chest's two clips and passes the events marked in them to the callbacks given to Init,
 * and swaps a coin button's backgrounds by whether the player can pay.
 */
#include "game/puzzle/hud/chest_anim_controller.h"

#include "engine/animation/animator.h"

using namespace engine;

void ChestAnimController::Init(Callback apear, Callback open) {
  if (!ChestAnimCallBack) return;
  ChestAnimCallBack->SetApearCallBack(std::move(apear));
  ChestAnimCallBack->SetOpenCallBack(std::move(open));
  // A repeated Init replaces the callbacks but must not subscribe again, or one clip event would
  // run them twice.
  if (ChestAnim && ChestAnim->OnClipEvent.Empty()) {
    Ref<::ChestAnimCallBack> relay = ChestAnimCallBack;
    ChestAnim->OnClipEvent.Add(this, [relay](const std::string& event) {
      if (!relay) return;
      if (event == kApearEvent) relay->OnChestApearCalBack();
      if (event == kOpenEvent) relay->OnChestOpenCallBack();
    });
  }
}

void ChestAnimController::PlayChestApear() { Play(ChestApear); }

void ChestAnimController::PlayChestOpen() { Play(ChestOpen); }

void ChestAnimController::Play(const ClipPtr& clip) {
  if (!ChestAnim || !clip) return;
  ChestAnim->Rebind();
  ChestAnim->Play(clip->name);
}

void ButtonCoinInPopup::Refresh(bool isEnoughCoin) {
  if (ActiveBG) ActiveBG->SetActive(isEnoughCoin);
  if (InactiveBG) InactiveBG->SetActive(!isEnoughCoin);
}
