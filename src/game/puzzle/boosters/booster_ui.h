// One button of the booster bar: it unlocks itself at its level, shows the stored count, and on a tap uses a stored
// booster or, with none stored, offers one for coins or an advert. The level decides whether the use runs; only a use
// that ran consumes anything.
#pragma once

#include "engine/animation/clip.h"
#include "game/config/game_play_config.h"
#include "game/puzzle/boosters/booster_controller.h"
#include "game/puzzle/screens/offer_booster.h"

namespace engine {
class Animator;
class Button;
class Label;
}  // namespace engine

struct Message;

// The count badge: a number while some are stored, a plus when none are.
class BoosterNotification : public engine::Component {
 public:
  void SetCount(int count);

  engine::Ref<engine::Label> Count;
  engine::Ref<engine::Object> countBooster;
  engine::Ref<engine::Object> plusBooster;
};

// The unlocked and the locked look.
class BoosterBtnState : public engine::Component {
 public:
  void SetState(bool unlocked);

  engine::Ref<engine::Object> OnState;
  engine::Ref<engine::Object> OffState;
};

class IBooster {
 public:
  virtual ~IBooster() = default;
  virtual void AddListener(BoosterController::BoosterClickedEvent call) = 0;
  virtual void Refresh() = 0;
  virtual void GetBoosterData() = 0;
  virtual void CheckUnlock() = 0;
  virtual void AnimAnnounce() = 0;
};

class BoosterUI : public engine::Component, public IBooster {
 public:
  static constexpr float timeOutAnim = 5;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void AddListener(BoosterController::BoosterClickedEvent call) override;
  virtual void UseByAdCallBack(bool success);
  virtual void UseByCoinCallBack(bool success);
  void UseByCoin();
  void Refresh() override;
  void GetBoosterData() override;
  void CheckUnlock() override;
  virtual void UnlockBooster();
  void AnimAnnounce() override;

  // The tap.
  virtual void CheckBooster();
  void ResetAnnounce();
  void CancelBooster() { isPlaying = false; }
  void UseByStorageBoosterCallBack(bool success);

  bool IsPlaying() const { return isPlaying; }
  bool IsUnlocked() const { return isUnlocked; }

  engine::Ref<engine::Label> UnlockLevelTxt;
  engine::Ref<engine::Button> boosterButton;
  ItemID booster = ItemID::JETPACK;
  engine::Ref<BoosterNotification> boosterNotification;
  engine::Ref<BoosterBtnState> boosterBtnState;
  engine::Ref<engine::Animator> animator;
  engine::ClipPtr AnounceClip;
  engine::ClipPtr DefaultClip;

 protected:
  void Request(engine::Action<bool> answer);
  void PlayClip(const engine::ClipPtr& clip);
  void OnBoosterNeedPlay(const Message& message);

  int boosterCount = 0;
  int boosterPrice = 50;
  // The grant journal's entry for the coins held while a use paid with them waits for the level's answer.
  int heldPriceEntry = 0;
  int unlockedLevel = 0;
  float timer = 0;
  bool isPlaying = false;
  bool isUnlocked = false;
  bool isCheckingUnlock = false;
  bool isAnnounce = false;
  OfferBooster::Data offerData;
  BoosterData boosterData;
  BoosterController::BoosterClickedEvent call;
};

// A button that hands out a free jetpack: it has no price, no offer and no unlock of its own.
class BoosterJetPackUI : public BoosterUI {
 public:
  void AddListener(BoosterController::BoosterClickedEvent call) override;
  void GetBoosterData() override { boosterPrice = 1; }
  void CheckBooster() override;
};
