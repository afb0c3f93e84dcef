// The lucky wheel: weighted pieces that turn for eight seconds and land on a reward, and the popup with its free and
// advert spins.
#pragma once

#include <functional>
#include <vector>

#include "framework/events/message_bus.h"
#include "framework/screens/gui_handler.h"
#include "game/city/market/lucky_wheel_config.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

class MarketLuckyWheelItem : public engine::Component {
 public:
  void PlayIdleAnim();
  void PlaySlectedAnim();
  void ResetAnim();

  engine::Ref<engine::Object> glow;
};

class MarketLuckyWheel : public engine::Component {
 public:
  void Start() override { CalculateWeightsAndIndices(); }
  void Update() override;
  // A spin under way when the wheel goes still pays its piece at once.
  void OnDisable() override;

  void Spin();
  int GetRandomPieceIndex();
  void CalculateWeightsAndIndices();
  void ResetItemStatus();
  bool IsSpinning() const { return isSpinning; }
  // The piece that the turn under way will stop on, chosen as it starts.
  const MarketLuckyWheelItemSO* LandingPiece() const {
    return isSpinning && landingPiece >= 0 ? &marketLuckyWheelItemSOs[std::size_t(landingPiece)] : nullptr;
  }

  engine::Ref<engine::Object> wheelTrans;
  float spinDuration = 8;
  std::vector<MarketLuckyWheelItemSO> marketLuckyWheelItemSOs;
  std::vector<engine::Ref<MarketLuckyWheelItem>> listItem;
  engine::Callback OnStartSpin;
  engine::Action<const MarketLuckyWheelItemSO&> OnEndSpin;

 private:
  float PieceAngle() const;
  void EndSpin(int index);

  std::vector<float> weights;
  float accumulatedWeight = 0;
  // The piece that the turn under way lands on.
  int landingPiece = -1;
  bool isSpinning = false;
  // The turn's ticks: one each time the pointer passes from a piece to the next.
  float previousAngle = 0;
  float currentAngle = 0;
  bool isIndicatorOnTheLine = false;
};

class LuckyWheelPopup : public GUIBase {
 public:
  struct Data {
    std::function<int()> CurrentOrder;
    engine::Callback OnSpinCallBack;
    std::function<int()> GetMaxFragment;
    std::function<int()> GetCurrentFragment;
  };

  bool Show(const GUIParameter& parameter) override;
  void OnBackKeyAndroid() override;

  void HideGUIQueue();
  void OnCloseClicked() { HideGUIQueue(); }
  void SpinNormal();
  void SpinAds();
  void Spin();
  void RefreshSpinButton();
  void UnlockButton(bool unlocked);
  void UpdateSlider();
  void UpdateData();
  bool CheckIsFirstTimeOpen() const;
  bool CheckIsFree() const { return isFree; }
  void OnSuccesVideoAdsReward(bool isSuccess);

  engine::Ref<engine::Slider> ProgressSlider;
  engine::Ref<engine::Label> ProgressTxt;
  engine::Ref<engine::Object> SpinNormalButton;
  engine::Ref<engine::Object> SpinAdsButton;
  engine::Ref<engine::Object> ButtonGroup;
  engine::Ref<engine::Object> ButtonClose;
  engine::Ref<MarketLuckyWheel> marketLuckyWheel;

 private:
  void EndSpinCallBack(const MarketLuckyWheelItemSO& piece);
  void ClaimReward(const MarketLuckyWheelItemSO& piece);
  // An advert closed before its reward never answers: the buttons come back once it has gone.
  engine::Routine IWaitAdvert();

  Message messageUpdate{MessageBusType::UPDATE_LUCKY_WHEEL};
  bool isFree = false;
  bool waitingAdvert = false;
  int maxFragment = 1;
  int currentFragment = 0;
  // The piece of the turn under way in the journal of grants not yet paid.
  int journalEntry = 0;
  Data data;
};

using LuckyWheelPopupHandler = GUIHandler<LuckyWheelPopup>;

void BuildLuckyWheelPopup(LuckyWheelPopup& screen);
