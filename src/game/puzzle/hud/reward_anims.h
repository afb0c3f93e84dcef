// Rewards seen arriving on the play HUD: a burst of coins that flies to the purse, a booster's icon that flies to its
// button, coins that spring from a full car, and the piggy that fattens with the level's coins. They grant nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "framework/events/event_asset.h"
#include "game/constants/enums.h"
#include "game/puzzle/boosters/booster_ui_config.h"

namespace engine {
class Animator;
class Image;
class Label;
}  // namespace engine

class CarController;

// From, to, at the first arrival, at the end.
struct ClaimCoinAnimEvent : EventAsset<ClaimCoinAnimEvent, Object*, Object*, Callback, Callback> {};
// The booster, and how many were granted.
struct ClaimBoosterAnimEvent : EventAsset<ClaimBoosterAnimEvent, ItemID, int> {};

class CoinUIAnim : public Component {
 public:
  static constexpr int kCoins = 15;

  void Start() override;
  void OnDestroy() override;
  void ClaimCoinAnim(Object* from, Object* target, Callback firstCoin, Callback finish);

  // The coin image that is copied.
  Template coinTemplate;
  ClaimCoinAnimEvent claimCoinAnimEvent;
  std::vector<Ref<Object>> listCointUI;

 private:
  Routine IClaimCoinAnim(Vec3 from, Ref<Object> target, Callback firstCoin, Callback finish);
  Object& TakeCoin();
};

// The icon of a booster that flies from the middle of the screen to the booster's button.
class BoosterUIAnim : public Component {
 public:
  void Start() override;
  void OnDestroy() override;
  void Anim(ItemID booster, int total);
  Object* GetTargetTrans() const;

  Ref<Image> Icon;
  Ref<Object> Root;
  Ref<Object> SortOriginPos;
  Ref<Object> ShuffleOriginPos;
  Ref<Object> JetpackOriginPos;
  Ref<Object> UpdateEffect;
  ClaimBoosterAnimEvent claimBoosterAnimEvent;
  BoosterUIConfig boosterUIConfig;
  ItemID currentBooster = ItemID::TICKET;

 protected:
  virtual void OnArrived(int total);
  // Whether this one answers the event; the lucky cat's is called directly.
  virtual bool ListensToEvent() const { return true; }
};

class CollectBoosterUIAnimLuckyCat : public BoosterUIAnim {
 public:
  void Anim(ItemID booster, int total);

  Ref<Label> BoosterCountTxt;

 protected:
  void OnArrived(int total) override;
  bool ListensToEvent() const override { return false; }
};

// Coins spring from every seat of a full car as it backs out of its slot.
class EffectCoinCar : public Component {
 public:
  void Start() override;
  void OnCarMoveOutPickUpSlot(CarController& car);
};

class PiggyUIAnim : public Component {
 public:
  struct CoinLevelDefine {
    std::string name;
    int MinCoin = 0;
    int MaxCoin = 0;
    ClipPtr coinLevelAnim_1;
    ClipPtr coinLevelAnim_2;
  };
  static constexpr float kDelay = 1.6666666f;

  void Start() override;
  void OnLevelUpdateCoin(int coins);

  Ref<Animator> CoinApearAnimator;
  std::vector<CoinLevelDefine> coinLevelDefines;

 private:
  int max = 0;
  int currentCoin = 0;
  const CoinLevelDefine* currentCoinLevelDefine = nullptr;
  const CoinLevelDefine* preCoinLevelDefine = nullptr;
  const CoinLevelDefine* maxCoinLevelDefine = nullptr;
  RoutineHandle delayed;
};
