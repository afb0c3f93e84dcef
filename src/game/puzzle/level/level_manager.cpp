#include "game/puzzle/level/level_manager.h"

#include "framework/screens/gui_manager.h"
#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/puzzle/level/game_play_manager.h"
#include "game/puzzle/level/transfer_manager.h"
#include "game/puzzle/lines/passenger_manager.h"

namespace {

// While one of these is open the player may still buy a way out, so the level is not lost under it.
bool IsOfferOpen() {
  const GUIManagerBase* screens = GUIManagerBase::instance();
  if (!screens) return false;
  return screens->IsOpen(GUIName::GUI_OfferBoosterHandler) ||
         screens->IsOpen(GUIName::GUI_OfferMoreSlot_PopupHandler) ||
         screens->IsOpen(GUIName::GUI_LoadingAds_ScreenHandler);
}

}  // namespace

void LevelManager::Awake() { Kept() = this; }

Routine LevelManager::InitLevel(SubLevelConfig subLevel) {
  gamePlayConfig_ = GameConfigManager::Instance()->GamePlayConfig;
  LuckyCatOfferClose::AddListener(this, [this] { UpdatePickSlot(); });
  MerchantCatOfferClose::AddListener(this, [this] { UpdatePickSlot(); });
  OnBoosterClickedEvent::AddListener(
      this, [this](ItemID booster, Action<bool> callback) { OnBoosterClicked(booster, std::move(callback)); });
  // PENDING(InputController): subscribe OnCarClicked to the input's click event.
  currentSublevelData = std::move(subLevel);
  // PENDING(MapCreator): load "MapData/" + MapDataID, else "MapData/Map_Default"; slots, map builder.
  BoardColors board;
  Routine lines = passengerManager->Init(currentSublevelData.ListLinePassenger, board);
  co_await lines;
  // PENDING(MapCreator): transferManager->Init(*passengerManager, *pickupSlotManager, *mapCreator)
  // PENDING(GamePlayTutorial): initialise the tap tutorial.
  inited = true;
  isProcessing = false;
  SetState(LevelState::SpawAtBegining);
  NotifiLineChange();
  coinCount = 0;
  co_await NextFrame();
}

void LevelManager::OnDisable() {
  LuckyCatOfferClose::RemoveListener(this);
  MerchantCatOfferClose::RemoveListener(this);
  OnBoosterClickedEvent::RemoveListener(this);
  Stop();
}

void LevelManager::Stop() {
  if (stopped_) return;
  stopped_ = true;
  StopAllRoutines();
  if (passengerManager) passengerManager->Stop();
}

void LevelManager::Update() {
  if (!inited || stopped_) return;
  switch (state) {
    case LevelState::SpawAtBegining:
      StartRefill();
      SetState(LevelState::TryFindMatches);
      break;
    case LevelState::TryFindMatches:
      Match();
      break;
    case LevelState::EndGame:
      SetEndGameState();
      break;
    default:
      break;
  }
}

void LevelManager::StartRefill() {
  refillDue_ = false;
  isSpawning = true;
  passengerManager->StartSpawn({this, [this] {
                                  isSpawning = false;
                                  if (finishFirstTimeSpawn) return;
                                  finishFirstTimeSpawn = true;
                                  LevelCompleteFirstTimeSpawnEvent();
                                }});
}

void LevelManager::Match() {
  MatchesState result = MatchesState::NoMorePassenger;
  if (transferManager && transferManager->TryFindMatches(result)) {
    SetUpdatePassenger();
    return;
  }
  TryEndGame(result);
}

void LevelManager::TryEndGame(MatchesState result) {
  if (result != MatchesState::NoCarMatch && result != MatchesState::NoMoreSeat) return;
  // PENDING(PickupSlotManager): a free unlocked normal slot, or a car on one that has not arrived, keeps it going.
  if (transferManager && transferManager->PredictIsHaveAnyMatch()) return;
  if (IsOfferOpen()) return;
  SetState(LevelState::EndGame);
}

void LevelManager::SetEndGameState() {
  if (isProcessing) return;
  isProcessing = true;
  // PENDING(PickupSlotManager): OutOfSpace only while a slot is locked.
  reasonLose = ReasonLose::NoMoreSpace;
  if (auto* run = GamePlayManager::Instance()) run->Processing(isWin, reasonLose, fragmentCollections);
}

void LevelManager::SetState(LevelState next) {
  // Once the last car has gone nothing takes the win back, a booster's end included.
  if (isWin && next != LevelState::EndGame) return;
  state = next;
  OnLevelStateChangeEvent(state);
}

void LevelManager::SetUpdatePassenger() {
  refillDue_ = true;
  if (passengerManager) passengerManager->UpdatePassengerIndex();
  SetState(LevelState::SpawAtBegining);
}

void LevelManager::NotifiLineChange() {
  linePassengerChangeObservers(passengerManager ? passengerManager->GetTotalPassenger() : 0);
}

void LevelManager::UpdatePickSlot() {
  // PENDING(PickupSlotManager): pickupSlotManager->Init(currentSublevelData.UnlockSlot)
}

void LevelManager::UpdateCoin(int amount) {
  coinCount += amount;
  levelUpdateCoinObservers(coinCount);
}

void LevelManager::OnCarClicked(CarController& car) {
  OnCarClickedEvent(car);
  if (BlockInput()) return;
  // PENDING(CarController): the tutorial gate, the way out, a free normal slot and the drive to it.
}

void LevelManager::OnBoosterClicked(ItemID booster, Action<bool> callback) {
  if (BlockInput() || state == LevelState::EndGame || isProcessing) {
    Log("---> block input");
    callback(false);
    return;
  }
  if (isSpawning) {
    Log("--->is spawning, can not use booster");
    callback(false);
    return;
  }
  TryExecuteBooster(booster, std::move(callback));
}

bool LevelManager::TryExecuteBooster(ItemID booster, Action<bool> callback) {
  currentBooster = booster;
  bool started = false;
  switch (booster) {
    case ItemID::JETPACK:
      // PENDING(BoosterJetPack): TryPlayBooster with the finishing callback.
      callback(false);
      return false;
    case ItemID::SHUFFLE:
      started = transferManager && transferManager->TryShuffleCar({this, [this] { EndBooster(); }});
      callback(started);
      break;
    case ItemID::SORT:
      started = transferManager && transferManager->TrySortLine({this, [this] { EndBooster(); }});
      callback(started);
      break;
    default:
      return false;
  }
  if (started) {
    SetState(LevelState::Pause);
    OnBoosterPlayEvent(true, currentBooster);
  }
  return started;
}

void LevelManager::EndBooster() {
  if (stopped_) return;
  OnBoosterPlayEvent(false, currentBooster);
  // A cat that boarded just before the booster paused the level still owes its line a refill.
  SetState(refillDue_ ? LevelState::SpawAtBegining : LevelState::TryFindMatches);
}

void LevelManager::Revive() {
  isProcessing = false;
  isWin = false;
  // PENDING(PickupSlotManager): unlock the first locked normal slot when the reason was OutOfSpace.
  if (!TryExecuteBooster(ItemID::SORT, {})) {
    OnBoosterPlayEvent(false, ItemID::SORT);
    SetState(LevelState::TryFindMatches);
  }
}

void LevelManager::Win() {
  if (isProcessing) return;
  isWin = true;
  // PENDING(AdsManager): AddIntervalTime(100); PENDING(MapCreator): tally every car still on the board.
  SetEndGameState();
}

void LevelManager::CarMoveOutPickupSlot(CarController& car) {
  OnCarMoveOutPickUpSlot(car);
  // PENDING(CarController): unless black, UpdateCoin(gamePlayConfig_->GetCoinBonusCompleteCar(car type)).
}

void LevelManager::CarComplete(CarController& car) {
  (void)car;
  if (stopped_) return;
  // PENDING(MapCreator): RemoveCar, tally the car, and the win when no car is left.
}
