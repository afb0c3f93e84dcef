// The chest of the end-of-level and offer screens, whose clips call back at their marked moments; and the look of a
// coin price button that says whether the player can pay.
#pragma once

#include "engine/animation/clip.h"
#include "framework/prelude.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

class ChestAnimCallBack : public engine::Component {
 public:
  void SetApearCallBack(engine::Callback callback) { apearCallBack = std::move(callback); }
  void SetOpenCallBack(engine::Callback callback) { openCallBack = std::move(callback); }
  void OnChestApearCalBack() { apearCallBack(); }
  void OnChestOpenCallBack() { openCallBack(); }

 private:
  engine::Callback openCallBack;
  engine::Callback apearCallBack;
};

class ChestAnimController : public engine::Component {
 public:
  static constexpr const char* kApearEvent = "OnChestApearCalBack";
  static constexpr const char* kOpenEvent = "OnChestOpenCallBack";

  void Init(engine::Callback apear, engine::Callback open);
  void PlayChestApear();
  void PlayChestOpen();

  engine::Ref<engine::Animator> ChestAnim;
  engine::Ref<::ChestAnimCallBack> ChestAnimCallBack;
  engine::ClipPtr ChestApear;
  engine::ClipPtr ChestOpen;

 private:
  void Play(const engine::ClipPtr& clip);
};

class ButtonCoinInPopup : public engine::Component {
 public:
  void Refresh(bool isEnoughCoin);

  engine::Ref<engine::Object> ActiveBG;
  engine::Ref<engine::Object> InactiveBG;
};
