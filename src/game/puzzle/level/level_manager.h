// Runs one level: builds it, then alternates between refilling the lines and boarding one cat until it is won or lost.
// It takes the taps on cars and the booster requests, and the rest of the scene follows it through its events.
#pragma once

#include <memory>

#include "framework/events/event_asset.h"
#include "framework/singleton.h"
#include "game/config/level_config.h"
#include "game/puzzle/level/fragment_collections.h"
#include "game/puzzle/level/level_state.h"

struct GamePlayConfig;
class BoosterJetPack;
class GamePlayTutorial;
class CarController;
class MapCreator;
class PassengerManager;
class PickupSlotManager;
class TransferManager;

// Told the number of cats left in all lines and pools.
template <class T>
concept LinePassengerChangeObserver = requires(T& observer) {
  observer.OnPassengerLineChange(0);
};

// Told the coins earned in the level so far.
template <class T>
concept ILevelUpdateCoinObserver = requires(T& observer) {
  observer.OnLevelUpdateCoin(0);
};

// A booster button asks the running level for a use. Each request is answered once, with whether the booster ran.
struct OnBoosterClickedEvent : EventAsset<OnBoosterClickedEvent, ItemID, engine::Action<bool>> {};
// Raised when those offers close, so that a pickup slot won or bought in them appears.
struct LuckyCatOfferClose : EventAsset<LuckyCatOfferClose> {};
struct MerchantCatOfferClose : EventAsset<MerchantCatOfferClose> {};

class LevelManager : public GFramework::SingletonAccess<LevelManager, GFramework::WhenMissing::ReturnNothing> {
 public:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

  engine::Routine InitLevel(SubLevelConfig subLevel);
  // For a level that is being left: nothing boards, spawns, wins or loses any more.
  void Stop();

  void OnCarClicked(CarController& car);
  void OnBoosterClicked(ItemID booster, const engine::Action<bool>& callback);
  // Past the gates of a request; true when the booster has started.
  bool TryExecuteBooster(ItemID booster, const engine::Action<bool>& callback);
  // Resumes a lost level, with a free sort and, when one is locked, another slot.
  void Revive();
  // The developer's shortcut.
  void Win();

  // A full car backs out of its slot.
  void CarMoveOutPickupSlot(CarController& car);
  // It has left the board.
  void CarComplete(CarController& car);
  void CarMoveSuccess(CarController* car) { OnCarSuccessMove(car); }

  void SetState(LevelState next);
  void Pause() { SetState(LevelState::Pause); }
  void Resume() { SetUpdatePassenger(); }
  // Moves the lines up and refills them.
  void SetUpdatePassenger();
  void NotifiLineChange();
  void PassengerChange() { NotifiLineChange(); }
  void UpdatePickSlot();
  void UpdateCoin(int amount);
  void ResetCoinCount() { coinCount = 0; }

  LevelState State() const { return state; }
  bool IsInited() const { return inited; }
  bool IsStopped() const { return stopped_; }
  bool IsWin() const { return isWin; }
  bool IsSpawning() const { return isSpawning; }
  bool BlockInput() const { return state == LevelState::Pause || !finishFirstTimeSpawn || stopped_; }
  int CointCount() const { return coinCount; }
  ItemID CurrentBooster() const { return currentBooster; }
  const SubLevelConfig& CurrentSublevelData() const { return currentSublevelData; }

  template <LinePassengerChangeObserver T>
  void AddLinePassengerChangeObserver(T* observer) {
    linePassengerChangeObservers.Add(observer, &T::OnPassengerLineChange);
  }
  void RemoveLinePassengerChangeObserver(const engine::Tracked* observer) {
    linePassengerChangeObservers.Remove(observer);
  }
  template <ILevelUpdateCoinObserver T>
  void AddLevelUpdateCoinObserver(T* observer) {
    levelUpdateCoinObservers.Add(observer, &T::OnLevelUpdateCoin);
  }
  void RemoveLevelUpdateCoinObserver(const engine::Tracked* observer) { levelUpdateCoinObservers.Remove(observer); }

  // On every assignment of the state, also when it stays the same.
  engine::Event<LevelState> OnLevelStateChangeEvent;
  // Every tap on a car, refused or not.
  engine::Event<CarController&> OnCarClickedEvent;
  // A car sets off for its slot, or a jetpack has ended: null when that was cancelled.
  engine::Event<CarController*> OnCarSuccessMove;
  engine::Event<CarController&> OnCarMoveOutPickUpSlot;
  engine::Event<> LevelCompleteFirstTimeSpawnEvent;
  engine::Event<> OneSpaceLeftEvent;
  // True when a booster starts, false when it ends.
  engine::Event<bool, ItemID> OnBoosterPlayEvent;

  engine::Ref<MapCreator> mapCreator;
  engine::Ref<PickupSlotManager> pickupSlotManager;
  engine::Ref<PassengerManager> passengerManager;
  engine::Ref<TransferManager> transferManager;
  engine::Ref<BoosterJetPack> boosterJetPack;
  engine::Ref<GamePlayTutorial> gamePlayTutorial;

 private:
  void StartRefill();
  void Match();
  void TryEndGame(MatchesState result);
  void SetEndGameState();
  void EndBooster();
  void EndJetpack(bool isSuccess, CarController* car, const engine::Action<bool>& callback);
  // A won level lets go of a jetpack that waits for the player's choice of car.
  void CancelBoosters();

  SubLevelConfig currentSublevelData;
  LevelState state = LevelState::SpawAtBegining;
  ReasonLose reasonLose = ReasonLose::OutOfSpace;
  engine::Event<int> linePassengerChangeObservers;
  engine::Event<int> levelUpdateCoinObservers;
  bool inited = false;
  // The end has been handed to the GamePlayManager.
  bool isProcessing = false;
  bool isWin = false;
  bool isSpawning = true;
  bool finishFirstTimeSpawn = false;
  int coinCount = 0;
  ItemID currentBooster{};
  FragmentCollections fragmentCollections;
  std::shared_ptr<const GamePlayConfig> gamePlayConfig;
  // A booster may pause the level between a boarding and its refill.
  bool refillDue_ = false;
  bool stopped_ = false;
};
