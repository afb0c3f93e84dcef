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
  Callback CallBackAction;
};

struct AnimUIItemEvent : EventAsset<AnimUIItemEvent, const ItemUICollectingAnimData*> {};

struct ItemUIAnimConfig {
  float MovingSpeed = 20;
  Ease MovvingEase = Ease::InOutSine;
};

class ICollectableItemUI {
 public:
  virtual bool IsBusy() const = 0;
  virtual void DoAnim(Vec3 start, Vec3 spawnPoint, Vec3 end, Callback callBack) = 0;
  virtual void ResetItem() = 0;
  virtual void Destroy() = 0;

 protected:
  ~ICollectableItemUI() = default;
};

// One flying icon. Every kind flies alike.
template <RewardType kType>
class CollectableItemUI : public Component, public ICollectableItemUI {
 public:
  bool IsBusy() const override { return isBusy; }
  void DoAnim(Vec3 start, Vec3 spawnPoint, Vec3 end, Callback callBack) override;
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
class CollectableItemUIFactory : public Component {
 public:
  void OnDisable() override;

  virtual ICollectableItemUI& GetItemUI() = 0;
  RewardType FactoryType() const { return factoryType; }

  // Makes a new icon beneath the container.
  std::function<Object&(Object&)> itemTemplate;
  Ref<Object> container;

 protected:
  explicit CollectableItemUIFactory(RewardType type) : factoryType(type) {}

  RewardType factoryType;
  std::vector<Ref<Object>> poolItem;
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
class RewardAnimPositionBase : public Component {
 public:
  virtual Vec3 GetStartAnimTrans() const { return startAnimTrans->Position(); }
  virtual Vec3 GetEndAnimTrans() const { return endAnimTrans->Position(); }
  ::RewardType RewardType() const { return rewardType; }

  Ref<Object> startAnimTrans;
  Ref<Object> endAnimTrans;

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
  Vec3 GetEndAnimTrans() const override;

  Ref<Object> SecondaryEndTrans;
};

using RewardAnimJetpackPosition = RewardAnimBoosterPosition<RewardType::Jetpack>;
using RewardAnimSortPosition = RewardAnimBoosterPosition<RewardType::Sort>;
using RewardAnimShufflePosition = RewardAnimBoosterPosition<RewardType::Shuffle>;

class RewardAnimPositionConfig : public Component {
 public:
  void Init();
  RewardAnimPositionBase* GetRewardPostionConfig(RewardType type) const;

  std::vector<Ref<RewardAnimPositionBase>> rewardAnimPositions;

 private:
  std::map<RewardType, Ref<RewardAnimPositionBase>> rewardPositionKeyPairValue;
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
  void AnimItem(RewardType type, int total, Callback callBack);
  CollectableItemUIFactory* GetFactory(RewardType type) const;

  std::vector<Ref<CollectableItemUIFactory>> factories;
  Ref<RewardAnimPositionConfig> rewardAnimPositionConfig;

 private:
  Routine Fly(RewardType type, int total, Callback callBack);

  std::map<RewardType, Ref<CollectableItemUIFactory>> factoryKeyValuePair;
  bool factoriesMapped = false;
  Data data;
};

using ItemUICollectingAnimPopupHandler = GUIHandler<ItemUICollectingAnimPopup>;

// How many icons a grant of `total` flies: never fewer than 5 nor more than 10.
int FlyInIconCount(int total);

class ItemCollectUIAnim : public SingletonMono<ItemCollectUIAnim> {
 public:
  void Anim(RewardType type, int total, Callback callBack);

 private:
  ItemUICollectingAnimData data;
};
