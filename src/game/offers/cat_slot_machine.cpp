/*
 * Runs the lucky cat's slot machine, from the spin to the payment. Spin picks the reward first and
 * then sends each column to a piece of it, so the outcome is settled before anything moves. Each
 * column reports its landing through an event; the last report ends the spin and calls
 * AllColumnFinish. Cat3SlotMachine then plays its finish, opens the reward popup and holds the
 * reward as pending until it is claimed, the machine closes or another spin begins. Whichever
 * comes first pays, and the reward is paid once.
 */
#include "game/offers/cat_slot_machine.h"

#include <limits>

#include "engine/animation/animator.h"
#include "framework/audio/audio_controller.h"
#include "framework/screens/gui_manager.h"
#include "framework/utils/utils.h"
#include "game/analytics/fire_event_manager.h"
#include "game/constants/constants.h"
#include "game/constants/sound_name.h"
#include "game/flow/game_service.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/board/pickup_slot_manager.h"
#include "game/puzzle/boosters/booster_controller.h"
#include "game/puzzle/boosters/booster_ui.h"
#include "game/puzzle/hud/coint_ui.h"
#include "game/puzzle/hud/gameplay_announcement.h"
#include "game/puzzle/hud/reward_anims.h"
#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/screens/rewarded_advert.h"
#include "game/rewards/grant_journal.h"
#include "game/shop/iap_manager.h"

using namespace engine;

namespace {

constexpr int kStepsPerReel = 30;
constexpr float kSnapOvershoot = 50;

// Any type other than Sort and Shuffle comes out as the jetpack, coins included, so call it only
// for the three boosters, as Pay does.
ItemID BoosterOf(CatSlotMachineSlotType type) {
  switch (type) {
    case CatSlotMachineSlotType::Sort:
      return ItemID::SORT;
    case CatSlotMachineSlotType::Shuffle:
      return ItemID::SHUFFLE;
    default:
      return ItemID::JETPACK;
  }
}

// Where the won coins fly: the purse of the play HUD, which is the only one on screen in a level.
Object* PurseIcon() {
  CointUI* purse = World::Current().FindFirst<CointUI>();
  if (!purse) return nullptr;
  return purse->CoinIcon ? purse->CoinIcon.Get() : &purse->GetObject();
}

// The won booster flies to its own button on the play HUD.
void AimAtBoosterButtons(BoosterUIAnim& flight) {
  const BoosterController* bar = World::Current().FindFirst<BoosterController>();
  if (!bar) return;
  for (const Ref<BoosterUI>& button : bar->boosters) {
    if (!button) continue;
    // A reference, so the assignment below writes into the flight's own field. Any button that is
    // neither sort nor shuffle becomes the jetpack's target.
    Ref<Object>& target = button->booster == ItemID::SORT      ? flight.SortOriginPos
                          : button->booster == ItemID::SHUFFLE ? flight.ShuffleOriginPos
                                                               : flight.JetpackOriginPos;
    target = button->GetObject();
  }
}

}  // namespace

std::string_view SlotSymbolSprite(CatSlotMachineSlotType type) {
  switch (type) {
    case CatSlotMachineSlotType::Coin:
      return "icons/coins";
    case CatSlotMachineSlotType::CatInCar:
      return "kit/joyride";
    case CatSlotMachineSlotType::Sort:
      return "icons/sort";
    case CatSlotMachineSlotType::Shuffle:
      return "icons/shuffle";
    case CatSlotMachineSlotType::Jetpack:
      return "icons/jetpack";
    case CatSlotMachineSlotType::ExtraSlot:
      return "icons/extra_slot";
  }
  // Reached only by a value outside the cases above. With no default in the switch, a compiler
  // that checks enum switches can point out a symbol that was added and not handled.
  return "icons/coin";
}

void CatSlotMachine_Slot::Play(const ClipPtr& clip) {
  // The clip serves only for its name, under which the animator must know the animation.
  if (anim && clip) anim->Play(clip->name);
}

void CatSlotMachine_Slot::PlaySlectedEffect() {
  AudioController::PlaySFX(SoundName::SlotMachine_SlotStoped);
  Play(selectedAnimClipSO);
}

void CatSlotMachine_Slot::RebindAnim() {
  if (anim) anim->Rebind();
}

void CatSlotMachine_Column::OnEnable() {
  slotMachineEvent_SpinAgain.AddListener(this, &CatSlotMachine_Column::ResetAllSlot);
  // The first and last cells are never stops, so at least three are needed. With seven cells the
  // stops are 1 to 5. The listener is added before this exit so that OnDisable has its match to
  // remove.
  if (listSlot.size() < 3 || !Content) return;
  startIndex = 1;
  endIndex = int(listSlot.size()) - 2;
  startSlot = listSlot[startIndex];
  endSlot = listSlot[endIndex];
  maxY = endSlot->GetObject().LocalPosition().y;
  minY = startSlot->GetObject().LocalPosition().y;
  MoveToSlot(*listSlot[Random::Looks().Range(1, endIndex)]);
}

void CatSlotMachine_Column::OnDisable() {
  slotMachineEvent_SpinAgain.RemoveListener({this, &CatSlotMachine_Column::ResetAllSlot});
}

// Shifts the content by the opposite of the cell's height in it, which brings the cell to the
// window: a cell at 400 puts the content at -400.
void CatSlotMachine_Column::MoveToSlot(const CatSlotMachine_Slot& cell) {
  Content->SetLocalPosition({0, -cell.GetObject().LocalPosition().y, 0});
}

void CatSlotMachine_Column::Spin(CatSlotMachineSlotType type, int index) {
  Log("---> start spin");
  targetType = type;
  // The target is settled before the routine starts, since ISpin and NapToSlot both dereference it
  // at the end.
  GetTargetSlot();
  StartRoutine(ISpin(index));
}

void CatSlotMachine_Column::GetTargetSlot() {
  // Searches only the stops between the two outer cells; the first cell with the wanted symbol
  // wins.
  for (int i = startIndex; i <= endIndex && i < int(listSlot.size()); ++i) {
    if (listSlot[i] && listSlot[i]->SlotType() == targetType) {
      targetSlot = listSlot[i];
      Log("---> pick slot:{}", targetSlot->GetObject().name);
      return;
    }
  }
  if (!targetSlot) {
    Log("---> something wrong, need check : {}", GetObject().name);
    targetSlot = listSlot[Random::Game().Range(startIndex, endIndex + 1)];
  }
  Log("---> pick slot:{}", targetSlot->GetObject().name);
}

Routine CatSlotMachine_Column::ISpin(int index) {
  // Each column runs 30 steps longer than the one before it, 30, 60 and 90 for the first three, so
  // they stop one after another.
  const int steps = index * kStepsPerReel + kStepsPerReel;
  for (int i = 0; i < steps; ++i) {
    // The last step does not wait, so the jump to the target follows in the same frame.
    const bool last = i == steps - 1;
    Vec3 at = Content->LocalPosition();
    // Three steps move the reel by one cell: with a spacing of 210 each step is 70.
    at.y -= spacing / 3;
    Content->SetLocalPosition(at);
    // The end cell has reached the window, so the reel jumps back to the start cell and runs on.
    // With the start at 200 and the end at 1000, the content falls from -200 to -1000 and returns
    // to -200.
    if (at.y <= -maxY) {
      MoveToSlot(*startSlot);
      if (!last) co_await Seconds(0);
    } else if (!last) {
      co_await Seconds(DeltaTime());
    }
  }
  // The steps stop wherever they happen to, so the chosen cell is set in place outright. Only this
  // line makes the reel agree with the reward.
  MoveToSlot(*targetSlot);
  NapToSlot();
}

void CatSlotMachine_Column::NapToSlot() {
  // Runs 50 past the cell and springs back. For a cell at 400 the content goes to -450 in 0.7
  // seconds and settles at -400 after another 0.5.
  const float target = -targetSlot->GetObject().LocalPosition().y;
  Tween(*Content)
      .Sequence()
      .Append(Tween(*Content).LocalMoveY(target - kSnapOvershoot, 0.7f).Ease(Ease::OutQuint))
      .Append(Tween(*Content).LocalMoveY(target, 0.5f).Ease(Ease::OutBack))
      .AppendCallback([this] {
        AudioController::PlaySFX(SoundName::SlotMachine_SlotSelected);
        // Raised only once the reel rests. The machine counts these events to learn when the spin
        // is over.
        slotMachineEvent_ColumnCallBack.RaiseEvent(targetSlot.Get());
      });
}

void CatSlotMachine_Column::ResetAllSlot() {
  for (const auto& cell : listSlot) {
    if (cell) cell->PlayIdleEffect();
  }
}

void CatSlotMachine::OnEnable() {
  slotMachineEvent_ColumnCallBack.AddListener(this, &CatSlotMachine::SlotCallBack);
  CloseSpinAgainButton();
  // A machine opened again for a later lucky cat starts with its spin button.
  if (SpinButton && !isSpining) SpinButton->SetActive(true);
}

void CatSlotMachine::OnDisable() {
  slotMachineEvent_ColumnCallBack.RemoveListener({this, &CatSlotMachine::SlotCallBack});
  // Spin starts a looping sound that AllColumnFinish would stop; a machine disabled in mid-spin
  // has to stop it here.
  AudioController::StopLoopSFX();
}

void CatSlotMachine::Spin() {
  // Set before the columns start, because SlotCallBack ignores reports while no spin is on.
  isSpining = true;
  countFinishCulmn = 0;
  total = 0;
  listFinalSlot.clear();
  slotMachineEventSO_Spin.RaiseEvent();
  AudioController::PlaySFX(SoundName::SlotMachine_Spin, 0.5f, /*isLoop=*/true);
  UserDataService& player = *UserDataService::Instance();
  // A slot is offered only where one is still locked; the first lucky cat's slot then waits for a level that has one.
  const bool slotToWin = ExtraSlotsThatCanOpen() > 0;
  // The first lucky cat always gives the rare extra slot, provided one is still locked. If none
  // is, the draw is random without slots and the flag stays unset, so the promise holds for a
  // later spin.
  if (player.IsLuckyCatShowed() || !slotToWin) {
    catSlotMachineRewardSO = catSlotMachine_RewardConfig.GetRandomReward(slotToWin);
  } else {
    catSlotMachineRewardSO = catSlotMachine_RewardConfig.GetRewardByTypeAndRarity(CatSlotMachineRewardRarity::Rare,
                                                                                  CatSlotMachineSlotType::ExtraSlot);
    player.SetIsLuckyCatShowed(true);
  }
  std::vector<CatSlotMAchineRewardPieceSO> pieces = catSlotMachineRewardSO->TryGetRewardPieces();
  // Shuffles a local list, which changes only the column each symbol lands in and not the reward.
  Utils::Shuffle(pieces);
  // SlotCallBack waits for every column in listColumn, so the reward must bring a piece for each.
  for (int i = 0; i < int(listColumn.size()) && i < int(pieces.size()); ++i) {
    listColumn[i]->Spin(pieces[i].pieceType, i);
  }
}

void CatSlotMachine::OnSpinClicked() {
  if (isSpining) return;
  Spin();
  CloseSpinButton();
  CloseSpinAgainButton();
}

void CatSlotMachine::SlotCallBack(CatSlotMachine_Slot* cell) {
  if (!isSpining) return;
  ++countFinishCulmn;
  listFinalSlot.emplace_back(cell);
  // With three columns the first two reports end here. The third clears isSpining before the
  // finish, which lets the machine be closed from then on.
  if (countFinishCulmn < int(listColumn.size())) return;
  isSpining = false;
  CheckData();
  AllColumnFinish();
}

void CatSlotMachine::AllColumnFinish() { AudioController::StopLoopSFX(); }

void CatSlotMachine::ShowSpinAgainButton() {
  if (!GroupSpinAgainButton) return;
  GroupSpinAgainButton->SetLocalScale(0);
  Tween(*GroupSpinAgainButton).Scale(1, 0.5f).Ease(Ease::OutBack);
}

void CatSlotMachine::CloseSpinAgainButton() {
  if (!GroupSpinAgainButton) return;
  // A tween still growing the group would bring it back after the scale is set to 0.
  Tween(*GroupSpinAgainButton).KillAll();
  GroupSpinAgainButton->SetLocalScale(0);
}

void CatSlotMachine::CloseSpinButton() {
  if (SpinButton) SpinButton->SetActive(false);
}

void CatSlotMachine::CloseMachine() {
  if (isSpining) return;
  // Paid before the finish is announced and the machine turned off, so closing never drops a
  // reward that was not claimed.
  PayPendingReward();
  slotMachineEventSO_FinishSpin.RaiseEvent();
  CloseSpinAgainButton();
  SetActive(false);
}

// Back does what the visible button offers: it spins while the spin button is up and closes once
// the spin-again group has begun to grow. During a spin, and during the finish before that group
// appears, it does nothing.
void CatSlotMachine::OnBackKey() {
  if (isSpining) return;
  if (SpinButton && SpinButton->ActiveSelf()) return OnSpinClicked();
  if (GroupSpinAgainButton && GroupSpinAgainButton->LocalScale().x > 0) CloseMachine();
}

void Cat3SlotMachine::OnEnable() {
  CatSlotMachine::OnEnable();
  DisableAllEfect();
}

void Cat3SlotMachine::OnDisable() { CatSlotMachine::OnDisable(); }

void Cat3SlotMachine::Spin() {
  CatSlotMachine::Spin();
  // Must follow the base Spin, which chooses the reward whose rarity selects the effect.
  EnableEffectByType();
}

void Cat3SlotMachine::AllColumnFinish() {
  CatSlotMachine::AllColumnFinish();
  luckyCatRewardPopupData = {
      .CatSlotMachineRewardSO = catSlotMachineRewardSO,
      .ClaimRewardCallBack = {this, [this](int multiplier) { ClaimRewardCallBack(multiplier); }}};
  // Set before the finish plays, so a machine closed ahead of the popup still pays.
  rewardPending = true;
  StartRoutine(IFinish());
}

// With three cells the popup opens about 3.65 seconds after the last reel: 0.35, three times 0.35,
// then 0.45, 0.3 and 1.5.
Routine Cat3SlotMachine::IFinish() {
  co_await Seconds(0.35f);
  for (const auto& cell : listFinalSlot) {
    if (cell) cell->PlaySlectedEffect();
    co_await Seconds(0.35f);
  }
  co_await Seconds(0.45f);
  for (const auto& cell : listFinalSlot) {
    if (cell) cell->PlayCongraEffect();
  }
  co_await Seconds(0.3f);
  slotMachineEvent_Congrat.RaiseEvent(catSlotMachineRewardSO);
  PlayAnimCongra();
  co_await Seconds(1.5f);
  GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_LuckyCatRewardPopupHandler, luckyCatRewardPopupData);
  ShowSpinAgainButton();
}

void Cat3SlotMachine::ClaimRewardCallBack(int multiplier) {
  // The flag is cleared before paying, so a claim from the popup that arrives after the machine
  // has paid by itself does nothing.
  if (!std::exchange(rewardPending, false) || !catSlotMachineRewardSO) return;
  Pay(multiplier);
}

// A reward nobody claimed is paid at its plain value, without a multiplier.
void Cat3SlotMachine::PayPendingReward() { ClaimRewardCallBack(1); }

// Does not check whether the reward was paid already, so reach it only through
// ClaimRewardCallBack. A reward of 50 claimed with a multiplier of 2 pays 100.
void Cat3SlotMachine::Pay(int multiplier) {
  const ::CatSlotMachineRewardSO& reward = *catSlotMachineRewardSO;
  const int amount = multiplier * reward.rewardValue;
  UserDataService* player = UserDataService::Instance();
  switch (reward.rewardType) {
    case CatSlotMachineSlotType::Coin:
    case CatSlotMachineSlotType::CatInCar: {
      // The coins are the player's from the first arrival; without a flight to watch they are so at once. Until
      // then the journal of grants not yet paid holds them, stored at once even in the middle of a level.
      const int entry = GrantJournal::Instance()->Add(RewardType::Coin, amount);
      player->Save(/*force=*/true);
      // The entry leaves the journal and the coins join the balance under one save, so no stored
      // state holds both or neither. The amount and entry are captured by value because the flight
      // may run this after Pay has returned.
      const Callback addCoins{player, [player, amount, entry] {
                                GrantJournal::Instance()->Remove(entry);
                                player->AddTicket(amount, "luckyCat");
                                player->Save(/*force=*/true);
                              }};
      Object* purse = EndAnimTrans ? EndAnimTrans.Get() : PurseIcon();
      if (!World::Current().FindFirst<CoinUIAnim>() || !purse) {
        addCoins();
      } else {
        claimCoinAnimEvent.RaiseEvent(StartAnimTrans.Get(), purse, addCoins, {});
      }
      break;
    }
    case CatSlotMachineSlotType::Sort:
    case CatSlotMachineSlotType::Shuffle:
    case CatSlotMachineSlotType::Jetpack:
      // Granted and saved before the flight, which is only a show and may be absent.
      player->AddBooster(BoosterOf(reward.rewardType), amount);
      player->Save(/*force=*/true);
      if (collectBoosterUIAnimLuckyCat) {
        AimAtBoosterButtons(*collectBoosterUIAnimLuckyCat);
        collectBoosterUIAnimLuckyCat->Anim(BoosterOf(reward.rewardType), amount);
      }
      break;
    case CatSlotMachineSlotType::ExtraSlot:
      GameService::Instance()->UpdateBonusSlot(amount);
      Log("---> claim more slot");
      if (GameplayAnnouncement* line = GameplayAnnouncement::Instance()) {
        line->Annouce(fmt::format("+{} Parking slot", amount));
      }
      break;
  }
}

void Cat3SlotMachine::OnSpinAgainClicked() {
  if (isSpining) return;
  WatchRewardedAdvert(AdsPlacement::SpinAgain, {this, [this](bool success) {
                                                  // The advert ends later, when the machine may have
                                                  // been closed or be spinning again; either way the
                                                  // result is dropped.
                                                  if (!success || isSpining || !IsActiveAndEnabled()) return;
                                                  // Must come before Spin, which replaces the chosen
                                                  // reward and would lose the old one.
                                                  PayPendingReward();
                                                  FireEventManager::SlotMachineSpinAgain();
                                                  CloseSpinAgainButton();
                                                  // Returns the columns' cells to idle before the new
                                                  // spin moves them.
                                                  slotMachineEvent_SpinAgain.RaiseEvent();
                                                  PlayAnimIdle();
                                                  DisableAllEfect();
                                                  Spin();
                                                }});
}

void Cat3SlotMachine::PlayAnimIdle() {
  if (anim && machineIdleAnimSO) anim->Play(machineIdleAnimSO->name);
}

void Cat3SlotMachine::PlayAnimCongra() {
  if (anim && machineCongraAnimSO) anim->Play(machineCongraAnimSO->name);
}

void Cat3SlotMachine::ReBindAnim() {
  if (anim) anim->Rebind();
}

void Cat3SlotMachine::DisableAllEfect() {
  for (const Ref<Object>& effect : {EffectCommon, EffectRare, EffectLegendary}) {
    if (effect) effect->SetActive(false);
  }
}

void Cat3SlotMachine::EnableEffectByType() {
  // Clears the effect of the previous spin, so at most one rarity shows.
  DisableAllEfect();
  if (!catSlotMachineRewardSO) return;
  switch (catSlotMachineRewardSO->rewardRarity) {
    case CatSlotMachineRewardRarity::Common:
      if (EffectCommon) EffectCommon->SetActive(true);
      break;
    case CatSlotMachineRewardRarity::Rare:
      if (EffectRare) EffectRare->SetActive(true);
      break;
    case CatSlotMachineRewardRarity::Legendary:
      if (EffectLegendary) EffectLegendary->SetActive(true);
      break;
  }
}

void Cat5SlotMachine::OnClaimIAPClicked() {
  CloseSpinAgainButton();
  if (!iAP_Package_Data_SO) return;
  IAPManager::Instance()->BuyProduct(iAP_Package_Data_SO->PackageID(), {this, &Cat5SlotMachine::OnPurchasedSuccess},
                                     {this, &Cat5SlotMachine::OnPurchasedFail});
}

void Cat5SlotMachine::OnPurchasedSuccess(const std::string& productId) { Log("OnPurchasedSuccess : {}", productId); }

void Cat5SlotMachine::OnPurchasedFail(const std::string& productId, const std::string& reason) {
  Log("OnPurchasedFail : {}, reason: {}", productId, reason);
  CloseMachine();
}

int ExtraSlotsThatCanOpen() {
  const LevelManager* level = LevelManager::Instance();
  // Without a level there is nothing to count, so a slot always counts as winnable. In a level
  // with none left the result is 0, and Spin then draws without slots.
  if (!level || !level->pickupSlotManager) return std::numeric_limits<int>::max();
  return level->pickupSlotManager->SlotsLeftToWin();
}
