// The chest of the end-of-level and offer screens, whose clips call back at their marked moments; and the look of a
// coin price button that says whether the player can pay.
#pragma once

#include "engine/animation/clip.h"
#include "framework/prelude.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

class ChestAnimCallBack : public Component {
 public:
  void SetApearCallBack(Callback callback) { apearCallBack = std::move(callback); }
  void SetOpenCallBack(Callback callback) { openCallBack = std::move(callback); }
  void OnChestApearCalBack() { apearCallBack(); }
  void OnChestOpenCallBack() { openCallBack(); }

 private:
  Callback openCallBack;
  Callback apearCallBack;
};

class ChestAnimController : public Component {
 public:
  static constexpr const char* kApearEvent = "OnChestApearCalBack";
  static constexpr const char* kOpenEvent = "OnChestOpenCallBack";

  void Init(Callback apear, Callback open);
  void PlayChestApear();
  void PlayChestOpen();

  Ref<Animator> ChestAnim;
  Ref<::ChestAnimCallBack> ChestAnimCallBack;
  ClipPtr ChestApear;
  ClipPtr ChestOpen;

 private:
  void Play(const ClipPtr& clip);
};

class ButtonCoinInPopup : public Component {
 public:
  void Refresh(bool isEnoughCoin);

  Ref<Object> ActiveBG;
  Ref<Object> InactiveBG;
};
