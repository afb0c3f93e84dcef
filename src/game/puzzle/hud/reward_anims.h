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
struct ClaimCoinAnimEvent
    : EventAsset<ClaimCoinAnimEvent, engine::Object*, engine::Object*, engine::Callback, engine::Callback> {};
// The booster, and how many were granted.
struct ClaimBoosterAnimEvent : EventAsset<ClaimBoosterAnimEvent, ItemID, int> {};

class CoinUIAnim : public engine::Component {
 public:
  static constexpr int kCoins = 15;

  void Start() override;
  void OnDestroy() override;
  void ClaimCoinAnim(engine::Object* from, engine::Object* target, engine::Callback firstCoin, engine::Callback finish);

  // The coin image that is copied.
  engine::Template coinTemplate;
  ClaimCoinAnimEvent claimCoinAnimEvent;
  std::vector<engine::Ref<engine::Object>> listCointUI;

 private:
  engine::Routine IClaimCoinAnim(engine::Vec3 from, engine::Ref<engine::Object> target, engine::Callback firstCoin,
                                 engine::Callback finish);
  engine::Object& TakeCoin();
};

// The icon of a booster that flies from the middle of the screen to the booster's button.
class BoosterUIAnim : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;
  void Anim(ItemID booster, int total);
  engine::Object* GetTargetTrans() const;

  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Object> Root;
  engine::Ref<engine::Object> SortOriginPos;
  engine::Ref<engine::Object> ShuffleOriginPos;
  engine::Ref<engine::Object> JetpackOriginPos;
  engine::Ref<engine::Object> UpdateEffect;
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

  engine::Ref<engine::Label> BoosterCountTxt;

 protected:
  void OnArrived(int total) override;
  bool ListensToEvent() const override { return false; }
};

// Coins spring from every seat of a full car as it backs out of its slot.
class EffectCoinCar : public engine::Component {
 public:
  void Start() override;
  void OnCarMoveOutPickUpSlot(CarController& car);
};

class PiggyUIAnim : public engine::Component {
 public:
  struct CoinLevelDefine {
    std::string name;
    int MinCoin = 0;
    int MaxCoin = 0;
    engine::ClipPtr coinLevelAnim_1;
    engine::ClipPtr coinLevelAnim_2;
  };
  static constexpr float kDelay = 1.6666666f;

  void Start() override;
  void OnLevelUpdateCoin(int coins);

  engine::Ref<engine::Animator> CoinApearAnimator;
  std::vector<CoinLevelDefine> coinLevelDefines;

 private:
  int max = 0;
  int currentCoin = 0;
  const CoinLevelDefine* currentCoinLevelDefine = nullptr;
  const CoinLevelDefine* preCoinLevelDefine = nullptr;
  const CoinLevelDefine* maxCoinLevelDefine = nullptr;
  engine::RoutineHandle delayed;
};
