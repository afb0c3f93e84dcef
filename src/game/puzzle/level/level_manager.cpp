/*
 * Runs a level as a small state machine. Once InitLevel has built the board and the lines, Update
 * starts a refill in SpawAtBegining and moves on to TryFindMatches, where a match leads back to a
 * refill and a failed one may lose the level. Taps and boosters come in through events, and a
 * started booster holds the loop in Pause until its end callback sets the state again. The last
 * car to leave wins the level. An ending is handed to GamePlayManager::Processing once, and Revive
 * opens the way for another.
 */
#include "game/puzzle/level/level_manager.h"

#include "framework/screens/gui_manager.h"
#include "framework/services/ads_manager.h"
#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/config/map_data.h"
#include "game/constants/constants.h"
#include "game/designer/check_map.h"
#include "game/designer/parse_map.h"
#include "game/designer/ui_config.h"
#include "game/puzzle/board/input_manager.h"
#include "game/puzzle/board/map_creator.h"
#include "game/puzzle/board/pickup_slot_manager.h"
#include "game/puzzle/boosters/booster_jet_pack.h"
#include "game/puzzle/cars/car_controller.h"
#include "game/puzzle/hud/gameplay_announcement.h"
#include "game/puzzle/level/game_play_manager.h"
#include "game/puzzle/level/transfer_manager.h"
#include "game/puzzle/lines/board_sight.h"
#include "game/puzzle/lines/passenger_manager.h"
#include "game/puzzle/tutorial/game_play_tutorial.h"

using namespace engine;

namespace {

// While one of these is open the player may still buy a way out, so the level is not lost under it.
bool IsOfferOpen() {
  const GUIManagerBase* screens = GUIManagerBase::instance();
  // Without a GUI manager no offer can be open, so a level that runs without screens can still be
  // lost.
  if (!screens) return false;
  const AdsManager* ads = AdsManager::Instance();
  return screens->IsOpen(GUIName::GUI_OfferBoosterHandler) ||
         screens->IsOpen(GUIName::GUI_OfferMoreSlot_PopupHandler) ||
         screens->IsOpen(GUIName::GUI_LoadingAds_ScreenHandler) || (ads && ads->AdsShowing());
}

}  // namespace

void LevelManager::Awake() { Kept() = this; }

// Builds the level in steps: pickup slots, then the cars, then the lines. Update does nothing
// until inited is set near the end, so no refill or match can meet a half-built board.
Routine LevelManager::InitLevel(SubLevelConfig subLevel) {
  // The overlay of the scene holds these; it is complete once the scene has loaded.
  if (!boosterJetPack) boosterJetPack = World::Current().FindFirst<BoosterJetPack>();
  if (!gamePlayTutorial) gamePlayTutorial = World::Current().FindFirst<GamePlayTutorial>();
  gamePlayConfig = GameConfigManager::Instance()->GamePlayConfig;
  // These subscriptions, and the one to the input below, are taken back in OnDisable; a new one
  // needs its removal there too.
  LuckyCatOfferClose::AddListener(this, &LevelManager::UpdatePickSlot);
  MerchantCatOfferClose::AddListener(this, &LevelManager::UpdatePickSlot);
  OnBoosterClickedEvent::AddListener(this, &LevelManager::OnBoosterClicked);
  if (auto* input = InputManager::Instance()) {
    input->ClickOnObjectEvent.Add(this, [this](InputManager&, const ClickOnObjectEventArgs& click) {
      if (click.ItemClicked) OnCarClicked(*click.ItemClicked);
    });
  }
  // Kept beyond this routine, because UpdatePickSlot reads UnlockSlot from it again when an offer
  // closes.
  currentSublevelData = std::move(subLevel);
  MapData map = MapDesign::Load(currentSublevelData.MapDataID).GetMapData();
  // In creative mode a text map named after the MapDataID may replace the designed one. If it does
  // not parse, the map loaded above stays in use.
  if (UIConfig::IsEnableCreativeMode() && GameConfigManager::Instance()->EnableLoadMap) {
    if (auto drawn = ParseMap::TryParseMap(currentSublevelData.MapDataID + FileExtension::TXT)) {
      map = std::move(*drawn);
    } else {
      Log("---> false parse map: {}", currentSublevelData.MapDataID);
    }
  }
  pickupSlotManager->Init(currentSublevelData.UnlockSlot);
  Routine board = mapCreator->Init(currentSublevelData, std::move(map));
  co_await board;
  // The lines must wait for the board, because SeeBoard reads the MapCreator that the step before
  // has filled.
  Routine lines = passengerManager->Init(currentSublevelData.ListLinePassenger, SeeBoard(*mapCreator));
  co_await lines;
  if (UIConfig::IsEnableCreativeMode()) {
    CheckMap* check = GetObject().Get<CheckMap>();
    if (!check) check = &GetObject().Add<CheckMap>();
    check->mapCreator = mapCreator;
    check->passengerManager = passengerManager;
    check->StartCheck();
  }
  transferManager->Init(*passengerManager, *pickupSlotManager, *mapCreator);
  if (gamePlayTutorial) gamePlayTutorial->Init();
  inited = true;
  isProcessing = false;
  SetState(LevelState::SpawAtBegining);
  NotifiLineChange();
  coinCount = 0;
  co_await NextFrame();
}

void LevelManager::OnDisable() {
  if (auto* input = InputManager::Instance()) input->ClickOnObjectEvent.Remove(this);
  LuckyCatOfferClose::RemoveListener({this, &LevelManager::UpdatePickSlot});
  MerchantCatOfferClose::RemoveListener({this, &LevelManager::UpdatePickSlot});
  OnBoosterClickedEvent::RemoveListener({this, &LevelManager::OnBoosterClicked});
  Stop();
}

void LevelManager::Stop() {
  if (stopped_) return;
  // Set before the stops below, so that anything they call back into already finds the level
  // stopped.
  stopped_ = true;
  StopAllRoutines();
  if (passengerManager) passengerManager->Stop();
  if (transferManager) transferManager->StopAllRoutines();
}

// Does one step per frame. Only the three states below have work to do; in Pause the level waits
// until something else sets the state.
void LevelManager::Update() {
  if (!inited || stopped_) return;
  switch (state) {
    case LevelState::SpawAtBegining:
      // The state moves on without waiting for the cats to arrive: matching is tried while the
      // refill is still running, and isSpawning tells when it is over.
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
                                  // This also opens the input, since BlockInput refuses taps until
                                  // the first refill is complete. Later refills return above, so
                                  // the event is raised once.
                                  finishFirstTimeSpawn = true;
                                  LevelCompleteFirstTimeSpawnEvent();
                                }});
}

void LevelManager::Match() {
  // This default is a result that TryEndGame ignores, so a level without a TransferManager cannot
  // be lost by mistake.
  MatchesState result = MatchesState::NoMorePassenger;
  if (transferManager && transferManager->TryFindMatches(result)) {
    SetUpdatePassenger();
    return;
  }
  TryEndGame(result);
}

// Loses the level only when no way on is left: no cat could board, no normal slot is free, all
// cars have arrived at their slots, no match is predicted and no offer is open. While the state
// stays TryFindMatches this is asked again each frame, so a check that returns early only puts the
// loss off.
void LevelManager::TryEndGame(MatchesState result) {
  if (result != MatchesState::NoCarMatch && result != MatchesState::NoMoreSeat) return;
  if (pickupSlotManager->TryGetPickupSlot(SlotType::Normal).freeCount > 0) return;
  if (!pickupSlotManager->CheckIsAllCarArrive()) return;
  if (transferManager->PredictIsHaveAnyMatch()) return;
  if (IsOfferOpen()) return;
  SetState(LevelState::EndGame);
}

void LevelManager::SetEndGameState() {
  // Update comes here on every frame of EndGame, so this flag keeps the ending from being handed
  // over twice. Revive clears it, because a revived level may end again.
  if (isProcessing) return;
  isProcessing = true;
  // Revive reads this reason later: only OutOfSpace means that there is a locked slot to open.
  reasonLose = pickupSlotManager->GetTotalSlotLocked() > 0 ? ReasonLose::OutOfSpace : ReasonLose::NoMoreSpace;
  if (auto* run = GamePlayManager::Instance()) run->Processing(isWin, reasonLose, fragmentCollections);
}

// The state is stored before the event goes out, so a listener that asks State() gets the new one.
void LevelManager::SetState(LevelState next) {
  // Once the last car has gone nothing takes the win back, a booster's end included.
  if (isWin && next != LevelState::EndGame) return;
  state = next;
  OnLevelStateChangeEvent(state);
}

void LevelManager::SetUpdatePassenger() {
  // Remembers the refill until StartRefill begins it. If a booster sets Pause before the next
  // Update, EndBooster and EndJetpack still find it owed.
  refillDue_ = true;
  if (passengerManager) passengerManager->UpdatePassengerIndex();
  SetState(LevelState::SpawAtBegining);
}

void LevelManager::NotifiLineChange() {
  linePassengerChangeObservers(passengerManager ? passengerManager->GetTotalPassenger() : 0);
}

void LevelManager::UpdatePickSlot() { pickupSlotManager->Init(currentSublevelData.UnlockSlot); }

// Observers are told the new total and not the step: with 10 coins earned and 5 added they receive
// 15.
void LevelManager::UpdateCoin(int amount) {
  coinCount += amount;
  levelUpdateCoinObservers(coinCount);
}

// Sends a tapped car to a free normal slot if it passes the gates in turn: the tutorial's choice,
// blocked input, a way out for the car, and a free slot. The tap is announced before the first
// gate, so listeners also hear of refused ones.
void LevelManager::OnCarClicked(CarController& car) {
  OnCarClickedEvent(car);
  if (gamePlayTutorial && !gamePlayTutorial->IsClickCorrectCar(car)) return;
  if (BlockInput()) return;
  if (!car.CheckIsCanMove()) {
    TutorialVIPSLotWhenCarStuckEvent::RaiseEvent();
    return;
  }
  const PickupSlotAnswer answer = pickupSlotManager->TryGetPickupSlot(SlotType::Normal);
  if (!answer.found) return;
  OnCarSuccessMove(&car);
  // Slot and car are tied to each other before the car drives off. It arrives later, which is why
  // TryEndGame asks for arrival before it calls the level lost.
  answer.slot->SetCarPickup(car);
  car.SetPickupSlot(*answer.slot).Move();
  // The count was taken before this car claimed its slot, so 2 means that one is left now.
  if (answer.freeCount == 2) {
    if (auto* announcement = GameplayAnnouncement::Instance()) announcement->Annouce("One space left!");
    OneSpaceLeftEvent();
  }
}

// Holds the gates for a player's request and answers a refusal with false. Revive calls
// TryExecuteBooster directly instead, since the state is still EndGame at that moment and would be
// refused here.
void LevelManager::OnBoosterClicked(ItemID booster, const Action<bool>& callback) {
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
  TryExecuteBooster(booster, callback);
}

// Starts the booster and pauses the level for it. Shuffle and sort answer the callback at once. A
// jetpack that starts is answered later, in EndJetpack, because only then is it known whether it
// ran or was cancelled.
bool LevelManager::TryExecuteBooster(ItemID booster, const Action<bool>& callback) {
  // Stored even if the booster then fails to start; the end handlers read it to name the booster
  // that has ended.
  currentBooster = booster;
  bool started = false;
  switch (booster) {
    case ItemID::JETPACK:
      started = boosterJetPack &&
                boosterJetPack->TryPlayBooster(booster, {this, [this, callback](bool isSuccess, CarController* car) {
                                                           EndJetpack(isSuccess, car, callback);
                                                         }});
      if (!started) callback(false);
      break;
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

// Undoes the ending before it resumes the level: a set isProcessing would keep the next ending
// from being handed over, and a set isWin would make SetState refuse any state but EndGame.
void LevelManager::Revive() {
  isProcessing = false;
  isWin = false;
  if (reasonLose == ReasonLose::OutOfSpace) pickupSlotManager->UnlockSlot();
  // A sort that starts resumes the level through EndBooster. One that does not start has no end
  // callback, so the level is resumed here and the end event raised by hand.
  if (!TryExecuteBooster(ItemID::SORT, {})) {
    // Out of the ending first, so that the HUD shows again.
    SetState(LevelState::TryFindMatches);
    OnBoosterPlayEvent(false, ItemID::SORT);
  }
}

void LevelManager::Win() {
  if (isProcessing) return;
  isWin = true;
  AdsManager::Instance()->AddIntervalTime();
  // CarComplete has already counted the cars that left and taken them off this list, so adding the
  // remaining ones counts no car twice.
  for (const auto& car : mapCreator->GetListCar()) {
    if (car) fragmentCollections.UpdateCollection(car->Data().CarType(), car->Data().CarColor());
  }
  SetEndGameState();
}

void LevelManager::CarMoveOutPickupSlot(CarController& car) {
  if (stopped_) return;
  // Listeners hear of black cars as well; only the coins are withheld from those.
  OnCarMoveOutPickUpSlot(car);
  // The black car of a special cat earns nothing.
  if (car.Data().CarColor() == ItemColor::Black) return;
  UpdateCoin(gamePlayConfig->GetCoinBonusCompleteCar(car.Data().CarType()));
}

void LevelManager::CarComplete(CarController& car) {
  if (stopped_) return;
  // Removed before the count below, so that the last car to leave brings the total to 0.
  mapCreator->RemoveCar(car);
  fragmentCollections.UpdateCollection(car.Data().CarType(), car.Data().CarColor());
  if (mapCreator->GetTotalCar() > 0) return;
  // Must come before CancelBoosters: if the cancel comes back through EndJetpack, SetState then
  // refuses to resume the level.
  isWin = true;
  Log("Collection: \n{}", fragmentCollections.ToString());
  CancelBoosters();
  SetState(LevelState::EndGame);
}

// After a success the lines move up and refill. After a cancel, a refill follows only if a
// boarding from before the pause still owes one.
void LevelManager::EndJetpack(bool isSuccess, CarController* car, const Action<bool>& callback) {
  if (stopped_) return;
  OnCarSuccessMove(car);
  callback(isSuccess);
  OnBoosterPlayEvent(false, currentBooster);
  if (isSuccess) {
    SetUpdatePassenger();
  } else {
    SetState(refillDue_ ? LevelState::SpawAtBegining : LevelState::TryFindMatches);
  }
}

void LevelManager::CancelBoosters() {
  // Only a jetpack still waiting for its car is cancelled; one that has its car is left alone.
  if (!boosterJetPack || !boosterJetPack->IsWaitingChoseCar()) return;
  GUIManagerBase::instance()->HideGUI(GUIName::GUI_GuideLineJetPackBoosterHandler);
  boosterJetPack->Cancel();
}
