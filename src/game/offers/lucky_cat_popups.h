// The two popups around the lucky cat's slot machine: the offer that holds the machine while the level waits, and the
// reward that it pays once, or twice after an advert. The callback assets give the machine's animations their sounds.
#pragma once

#include <memory>
#include <vector>

#include "framework/screens/gui_handler.h"
#include "game/offers/slot_machine_events.h"
#include "game/puzzle/level/level_manager.h"
#include "game/rewards/animation_call_back.h"

namespace engine {
class Label;
}
class CatSlotMachine;
class CatSlotMachineRewardSO;

class LuckyCatOffer_Popup : public GUIBase {
 public:
  struct Data {
    engine::Callback CloseAction;
  };

  void OnEnable() override;
  void OnDisable() override;
  bool Show(const GUIParameter& parameter) override;
  void Hide() override;
  // The free way through: the first spin, then leaving with what it won.
  void OnBackKeyAndroid() override;

  void Refresh();
  void OnSpin();
  void MachineCallBack();

  engine::Ref<engine::Object> TapToSpin;
  SlotMachineEvent_Spin slotMachineEventSO_Spin;
  SlotMachineEvent_FinishSpin slotMachineEventSO_FinishSpin;
  SlotMachineEvent_SpinAgain slotMachineEvent_SpinAgain;
  LuckyCatOfferClose luckyCatOfferClose;
  std::vector<engine::Ref<CatSlotMachine>> listSlotMachine;

 private:
  Data data;
};

class LuckyCatRewardPopup : public GUIBase {
 public:
  struct Data {
    std::shared_ptr<const ::CatSlotMachineRewardSO> CatSlotMachineRewardSO;
    engine::Action<int> ClaimRewardCallBack;
  };

  bool Show(const GUIParameter& parameter) override;
  void Hide() override { GUIBase::Hide(); }

  void OnClaimClicked();
  void OnClaimX2Clicked();
  void ClaimReward();
  void OnCloseClicked() { ClaimReward(); }
  void OnBackKeyAndroid() override { OnCloseClicked(); }

  engine::Ref<engine::Object> SortIconTrans;
  engine::Ref<engine::Object> ShuffleIconTrans;
  engine::Ref<engine::Object> JetpackIconTrans;
  engine::Ref<engine::Object> CoinIconTrans;
  engine::Ref<engine::Object> PackingIconTrans;
  engine::Ref<engine::Object> JackPootTrans;
  engine::Ref<engine::Object> CongratTrans;
  engine::Ref<engine::Object> X2RewardButtonTrans;
  engine::Ref<engine::Label> reardCountTxt;

 private:
  Data data;
  int rewardMultyple = 1;
  // One claim per showing, whichever button or advert answers first.
  bool claimed = false;
};

using LuckyCatOffer_PopupHandler = GUIHandler<LuckyCatOffer_Popup>;
using LuckyCatRewardPopupHandler = GUIHandler<LuckyCatRewardPopup>;

class SlotMachineAppearCallBack : public CallBackByAnimationBase {
 public:
  void FuncCallBack() override;
};

class SlotMachineCongratCallBack : public CallBackByAnimationBase, public engine::Tracked {
 public:
  SlotMachineCongratCallBack();
  ~SlotMachineCongratCallBack() override;
  void FuncCallBack() override;
  void Congrat(std::shared_ptr<const CatSlotMachineRewardSO> reward);

 private:
  SlotMachineEvent_Congrat slotMachineEvent_Congrat;
  std::shared_ptr<const CatSlotMachineRewardSO> reward;
};

void BuildLuckyCatOffer_Popup(LuckyCatOffer_Popup& screen);
void BuildLuckyCatRewardPopup(LuckyCatRewardPopup& screen);
