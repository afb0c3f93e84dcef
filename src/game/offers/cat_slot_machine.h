// The lucky cat's slot machine: three reels that spin and stop on the symbols of a reward drawn beforehand, light up,
// and hand the reward to its popup. A spin again costs a rewarded advert.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/clip.h"
#include "game/offers/lucky_cat_popups.h"
#include "game/offers/slot_machine_events.h"
#include "game/offers/slot_machine_rewards.h"
#include "game/puzzle/hud/reward_anims.h"

namespace engine {
class Animator;
class Image;
class Label;
}  // namespace engine
class CollectBoosterUIAnimLuckyCat;
class CatSlotMachine_Slot;

// One cell of a reel.
class CatSlotMachine_Slot : public engine::Component {
 public:
  CatSlotMachineSlotType SlotType() const { return catSlotMAchineRewardPieceSO.pieceType; }

  void PlayIdleEffect() { Play(idleAnimClipSO); }
  void PlaySlectedEffect();
  void PlayNormalRewardEffect() { Play(normalRewardAnimClipSO); }
  void PlayCongraEffect() { Play(congraAnimClipSO); }
  void RebindAnim();

  engine::Ref<engine::Image> SlotIcon;
  CatSlotMAchineRewardPieceSO catSlotMAchineRewardPieceSO;
  engine::Ref<engine::Animator> anim;
  engine::ClipPtr selectedAnimClipSO;
  engine::ClipPtr normalRewardAnimClipSO;
  engine::ClipPtr congraAnimClipSO;
  engine::ClipPtr idleAnimClipSO;

 private:
  void Play(const engine::ClipPtr& clip);
};

// The number of a cell, for whoever lays the strips out.
class CatSlotMachine_Slot_number : public engine::Component {
 public:
  int MyNumber() const { return myNumber; }

  int myNumber = 0;
  engine::Ref<engine::Label> NumberUI;
};

class CatSlotMachine_Column : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void Spin(CatSlotMachineSlotType type, int index);
  void MoveToSlot(const CatSlotMachine_Slot& cell);
  void GetTargetSlot();
  void NapToSlot();
  void ResetAllSlot();

  engine::Ref<engine::Object> ColumTrans;
  engine::Ref<engine::Object> Content;
  float spacing = 0;
  // In strip order; the first and the last only pad the strip.
  std::vector<engine::Ref<CatSlotMachine_Slot>> listSlot;
  float minY = 0;
  float maxY = 0;
  int startIndex = 1;
  int endIndex = 0;
  engine::Ref<CatSlotMachine_Slot> startSlot;
  engine::Ref<CatSlotMachine_Slot> endSlot;
  engine::Ref<CatSlotMachine_Slot> targetSlot;
  CatSlotMachineSlotType targetType{};
  SlotMachineEvent_ColumnCallBack slotMachineEvent_ColumnCallBack;
  SlotMachineEvent_SpinAgain slotMachineEvent_SpinAgain;

 private:
  engine::Routine ISpin(int index);
};

class CatSlotMachine : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  virtual void Spin();
  virtual void CheckData() {}
  virtual void AllColumnFinish();
  virtual void OnSpinClicked();

  void SlotCallBack(CatSlotMachine_Slot* cell);
  void ShowSpinAgainButton();
  void CloseSpinAgainButton();
  void ShowSpinButton() {}
  void CloseSpinButton();
  void CloseMachine();
  // Spins when the spin is still to come, leaves once the spin-again choice is up, and waits in between.
  void OnBackKey();
  const std::shared_ptr<::CatSlotMachineRewardSO>& CatSlotMachineRewardSO() const { return catSlotMachineRewardSO; }

  float intervalStart = 0;
  engine::Ref<engine::Object> GroupSpinAgainButton;
  engine::Ref<engine::Object> SpinButton;
  engine::Ref<engine::Object> StartAnimTrans;
  engine::Ref<engine::Object> EndAnimTrans;
  SlotMachineEvent_Spin slotMachineEventSO_Spin;
  SlotMachineEvent_FinishSpin slotMachineEventSO_FinishSpin;
  SlotMachineEvent_ColumnCallBack slotMachineEvent_ColumnCallBack;
  SlotMachineEvent_SpinAgain slotMachineEvent_SpinAgain;
  SlotMachineEvent_Congrat slotMachineEvent_Congrat;
  CatSlotMachine_RewardRangeConfig catSlotMachine_RewardConfig;
  std::vector<engine::Ref<CatSlotMachine_Column>> listColumn;

 protected:
  // Pays what the last spin won and the player has not yet taken; nothing twice.
  virtual void PayPendingReward() {}

  std::shared_ptr<::CatSlotMachineRewardSO> catSlotMachineRewardSO;
  int countFinishCulmn = 0;
  int total = 0;
  bool isSpining = false;
  std::vector<engine::Ref<CatSlotMachine_Slot>> listFinalSlot;

 private:
  engine::Routine ISpin();
};

class Cat3SlotMachine : public CatSlotMachine {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Spin() override;
  void AllColumnFinish() override;

  void ClaimRewardCallBack(int multiplier);
  void OnSpinAgainClicked();
  void OnNothanksClicked() { CloseMachine(); }
  void PlayAnimIdle();
  void PlayAnimCongra();
  void ReBindAnim();
  void DisableAllEfect();
  void EnableEffectByType();

  engine::Ref<engine::Animator> anim;
  engine::ClipPtr machineCongraAnimSO;
  engine::ClipPtr machineIdleAnimSO;
  ClaimCoinAnimEvent claimCoinAnimEvent;
  ClaimExtraSlotAnimEvent claimExtraSlotAnimEvent;
  engine::Ref<engine::Object> EffectCommon;
  engine::Ref<engine::Object> EffectRare;
  engine::Ref<engine::Object> EffectLegendary;
  engine::Ref<CollectBoosterUIAnimLuckyCat> collectBoosterUIAnimLuckyCat;
  LuckyCatRewardPopup::Data luckyCatRewardPopupData;

 protected:
  void PayPendingReward() override;

 private:
  engine::Routine IFinish();
  void Pay(int multiplier);

  // The spin's reward waits here until it is paid.
  bool rewardPending = false;
};

// The variant whose claim may be a store pack.
class Cat5SlotMachine : public CatSlotMachine {
 public:
  void CheckData() override {}
  void OnClaimFreeClicked() { CloseSpinAgainButton(); }
  void OnClaimIAPClicked();
  void OnPurchasedSuccess(const std::string& productId);
  void OnPurchasedFail(const std::string& productId, const std::string& reason);

  engine::Ref<engine::Label> Price;
  engine::Ref<engine::Label> DefaultRewardTxt;
  int DefaultReward = 500;
  std::optional<IAP_Package_Data_SO> iAP_Package_Data_SO;
};

// The picture of each reel symbol.
std::string_view SlotSymbolSprite(CatSlotMachineSlotType type);

// How many pickup slots a slot won now would still open in the running level; without one, as many as are won.
int ExtraSlotsThatCanOpen();
