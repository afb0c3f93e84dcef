// The fly-in of granted coins and boosters: a handful of icons bursts out at the kind's start and flies along a curve
// to the counter or button the kind belongs to. Each arriving icon calls the grant back.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "framework/events/event_asset.h"
#include "framework/screens/gui_handler.h"
#include "framework/singleton.h"
#include "game/constants/reward.h"

struct ItemUICollectingAnimData {
  RewardType TypeNeedAnim = RewardType::None;
  int TotalItem = 0;
  engine::Callback CallBackAction;
};

struct AnimUIItemEvent : EventAsset<AnimUIItemEvent, const ItemUICollectingAnimData*> {};

struct ItemUIAnimConfig {
  float MovingSpeed = 20;
  engine::Ease MovvingEase = engine::Ease::InOutSine;
};

class ICollectableItemUI {
 public:
  virtual bool IsBusy() const = 0;
  virtual void DoAnim(engine::Vec3 start, engine::Vec3 spawnPoint, engine::Vec3 end, engine::Callback callBack) = 0;
  virtual void ResetItem() = 0;
  virtual void Destroy() = 0;

 protected:
  ~ICollectableItemUI() = default;
};

// One flying icon. Every kind flies alike.
template <RewardType kType>
class CollectableItemUI : public engine::Component, public ICollectableItemUI {
 public:
  bool IsBusy() const override { return isBusy; }
  void DoAnim(engine::Vec3 start, engine::Vec3 spawnPoint, engine::Vec3 end, engine::Callback callBack) override;
  void ResetItem() override;
  void Destroy() override;

  ItemUIAnimConfig itemUIAnimConfig;

 private:
  bool isBusy = false;
};

using ItemUICoin = CollectableItemUI<RewardType::Coin>;
using ItemUIBoosterJetpack = CollectableItemUI<RewardType::Jetpack>;
using ItemUIBoosterSort = CollectableItemUI<RewardType::Sort>;
using ItemUIBoosterShuffle = CollectableItemUI<RewardType::Shuffle>;

// Keeps the icons of one kind for reuse; they are destroyed with the factory's disabling.
class CollectableItemUIFactory : public engine::Component {
 public:
  void OnDisable() override;

  virtual ICollectableItemUI& GetItemUI() = 0;
  RewardType FactoryType() const { return factoryType; }

  // Makes a new icon beneath the container.
  std::function<engine::Object&(engine::Object&)> itemTemplate;
  engine::Ref<engine::Object> container;

 protected:
  explicit CollectableItemUIFactory(RewardType type) : factoryType(type) {}

  RewardType factoryType;
  std::vector<engine::Ref<engine::Object>> poolItem;
};

template <RewardType kType>
class ItemUIFactory : public CollectableItemUIFactory {
 public:
  ItemUIFactory() : CollectableItemUIFactory(kType) {}
  ICollectableItemUI& GetItemUI() override;
};

using CoinUIFactory = ItemUIFactory<RewardType::Coin>;
using JetpackBoosterUIFactory = ItemUIFactory<RewardType::Jetpack>;
using SortBoosterUIFactory = ItemUIFactory<RewardType::Sort>;
using ShuffleBoosterUIFactory = ItemUIFactory<RewardType::Shuffle>;

// Where a kind's icons start and end.
class RewardAnimPositionBase : public engine::Component {
 public:
  virtual engine::Vec3 GetStartAnimTrans() const { return startAnimTrans->Position(); }
  virtual engine::Vec3 GetEndAnimTrans() const { return endAnimTrans->Position(); }
  ::RewardType RewardType() const { return rewardType; }

  engine::Ref<engine::Object> startAnimTrans;
  engine::Ref<engine::Object> endAnimTrans;

 protected:
  explicit RewardAnimPositionBase(::RewardType type) : rewardType(type) {}

  ::RewardType rewardType;
};

class RewardAnimCoinPosition : public RewardAnimPositionBase {
 public:
  RewardAnimCoinPosition() : RewardAnimPositionBase(::RewardType::Coin) {}
};

// Boosters fly to the play button at home and to their own buttons in a level.
template <RewardType kType>
class RewardAnimBoosterPosition : public RewardAnimPositionBase {
 public:
  RewardAnimBoosterPosition() : RewardAnimPositionBase(kType) {}
  engine::Vec3 GetEndAnimTrans() const override;

  engine::Ref<engine::Object> SecondaryEndTrans;
};

using RewardAnimJetpackPosition = RewardAnimBoosterPosition<RewardType::Jetpack>;
using RewardAnimSortPosition = RewardAnimBoosterPosition<RewardType::Sort>;
using RewardAnimShufflePosition = RewardAnimBoosterPosition<RewardType::Shuffle>;

class RewardAnimPositionConfig : public engine::Component {
 public:
  void Init();
  RewardAnimPositionBase* GetRewardPostionConfig(RewardType type) const;

  std::vector<engine::Ref<RewardAnimPositionBase>> rewardAnimPositions;

 private:
  std::map<RewardType, engine::Ref<RewardAnimPositionBase>> rewardPositionKeyPairValue;
};

// Stays shown once it has been shown; it takes no taps.
class ItemUICollectingAnimPopup : public GUIBase {
 public:
  using Data = ItemUICollectingAnimData;

  static constexpr int maxAnimItem = 10;
  static constexpr int minAnimItem = 5;

  bool Show(const GUIParameter& parameter) override;
  void OnEnable() override;
  void OnDisable() override;

  void PlayAnim(const Data* request);
  void AnimItem(RewardType type, int total, engine::Callback callBack);
  CollectableItemUIFactory* GetFactory(RewardType type) const;

  std::vector<engine::Ref<CollectableItemUIFactory>> factories;
  engine::Ref<RewardAnimPositionConfig> rewardAnimPositionConfig;

 private:
  engine::Routine Fly(RewardType type, int total, engine::Callback callBack);

  std::map<RewardType, engine::Ref<CollectableItemUIFactory>> factoryKeyValuePair;
  bool factoriesMapped = false;
  Data data;
};

using ItemUICollectingAnimPopupHandler = GUIHandler<ItemUICollectingAnimPopup>;

// How many icons a grant of `total` flies: never fewer than 5 nor more than 10.
int FlyInIconCount(int total);

class ItemCollectUIAnim : public SingletonMono<ItemCollectUIAnim> {
 public:
  void Anim(RewardType type, int total, engine::Callback callBack);

 private:
  ItemUICollectingAnimData data;
};
