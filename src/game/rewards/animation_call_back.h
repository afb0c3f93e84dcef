// Lets a model's animation run small actions at its events: a chest's opening sound, a slot machine's steps.
#pragma once

#include <memory>
#include <vector>

#include "framework/prelude.h"

class CallBackByAnimationBase {
 public:
  virtual ~CallBackByAnimationBase() = default;
  virtual void FuncCallBack() = 0;
};

class RewardChestOpenAnimCallBack : public CallBackByAnimationBase {
 public:
  void FuncCallBack() override;
};

// The appearing of a chest and a coin dropped into the piggy bank ask for nothing.
class RewardChestApearAnimCallBack : public CallBackByAnimationBase {
 public:
  void FuncCallBack() override {}
};
class PiggyAddCoinCallBack : public CallBackByAnimationBase {
 public:
  void FuncCallBack() override {}
};

class AnimationCallBack : public engine::Component {
 public:
  // Called by the model's animation events.
  void CallBack(int index);

  std::vector<std::shared_ptr<CallBackByAnimationBase>> CallBackSOs;
};
