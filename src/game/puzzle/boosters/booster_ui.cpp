/*
 * Runs one booster button from setup to settled use. Refresh copies the player's stock and the
 * config row into the button and may unlock the booster; a tap or a BOOSTER_NEEDPLAY message then
 * enters CheckBooster. A stored booster goes straight to Request, while an empty stock opens an
 * offer whose coin and advert paths reach Request later. The level's answer returns through the
 * callback of the path taken, which settles the cost. isPlaying spans that whole wait and keeps a
 * second use out, so each way a use can end has to clear it. The jetpack variant replaces the tap
 * and skips unlock and offer.
 */
#include "game/puzzle/boosters/booster_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/events/message_bus.h"
#include "framework/screens/gui_manager.h"
#include "game/analytics/fire_event_manager.h"
#include "game/config/game_config_manager.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/board/booster_need_play_data.h"
#include "game/puzzle/hud/gameplay_announcement.h"
#include "game/rewards/grant_journal.h"

using namespace engine;

namespace {

// boosterCount is a copy that only Refresh renews, so changes to the stock here are followed by
// this message.
void AnnounceBoosters() { MessageBus::Annouce(MessageBusType::UPDATE_BOOSTER); }

// Without a GUI manager no offer can be open, and the tap goes on.
bool IsOfferOpen() {
  const GUIManagerBase* gui = GUIManagerBase::Instance();
  return gui && gui->IsOpen(GUIName::GUI_OfferBoosterHandler);
}

}  // namespace

void BoosterNotification::SetCount(int count) {
  if (Count) Count->SetText(fmt::format("{}", count));
  if (countBooster) countBooster->SetActive(count != 0);
  if (plusBooster) plusBooster->SetActive(count == 0);
}

void BoosterBtnState::SetState(bool unlocked) {
  if (OnState) OnState->SetActive(unlocked);
  if (OffState) OffState->SetActive(!unlocked);
}

void BoosterUI::Start() {
  offerData = {};
  offerData.Booster = booster;
}

void BoosterUI::OnDestroy() {
  // The object and method pair has to match the one subscribed in AddListener.
  MessageBus::Unsubscribe(MessageBusType::BOOSTER_NEEDPLAY, {this, &BoosterUI::OnBoosterNeedPlay});
  // The level went before it answered: the price that it held is the player's again at the next visit home.
  if (heldPriceEntry && GrantJournal::IsInstanceValid())
    GrantJournal::Instance()->Release(std::exchange(heldPriceEntry, 0));
}

void BoosterUI::AddListener(BoosterController::BoosterClickedEvent request) {
  isCheckingUnlock = false;
  if (boosterButton) {
    // Clearing first leaves one click handler however often a listener is set.
    boosterButton->onClick.Clear();
    boosterButton->onClick.Add(this, &BoosterUI::CheckBooster);
  }
  call = std::move(request);
  MessageBus::Subscribe(MessageBusType::BOOSTER_NEEDPLAY, this, &BoosterUI::OnBoosterNeedPlay);
  ResetAnnounce();
}

void BoosterUI::OnBoosterNeedPlay(const Message& message) {
  // The pointer form of any_cast gives null for a message of another type instead of throwing, so
  // such a message is ignored.
  const auto* needed = std::any_cast<BOOSTER_NEEDPLAY_DATA>(&message.data);
  if (needed && needed->Booster() == booster) CheckBooster();
}

void BoosterUI::Refresh() {
  const UserDataService& player = *UserDataService::Instance();
  // The config row comes before CheckUnlock, which compares against its unlock level and grants
  // its bonus. The count is read before a bonus granted there, so that bonus shows at the next
  // Refresh.
  GetBoosterData();
  boosterCount = player.GetBoosterCount(booster);
  if (boosterNotification) boosterNotification->SetCount(boosterCount);
  // At fake level 1 the button is hidden; from 2 on it shows.
  GetObject().SetActive(player.CurrentFakeLevel() > 1);
  CheckUnlock();
}

void BoosterUI::GetBoosterData() {
  const BoosterData* row = GameConfigManager::Instance()->GamePlayConfig->GetBoosterData(booster);
  // With no row the earlier values stay, at first a price of 50 and an unlock level of 0.
  if (!row) return;
  boosterData = *row;
  boosterPrice = row->Price;
  unlockedLevel = row->UnlockLevel;
}

void BoosterUI::CheckUnlock() {
  const UserDataService& player = *UserDataService::Instance();
  isUnlocked = player.IsBoosterUnlocked(booster);
  if (boosterBtnState) boosterBtnState->SetState(isUnlocked);
  if (UnlockLevelTxt) UnlockLevelTxt->SetText(fmt::format("Level {}", unlockedLevel));
  // Reaching the level is enough: with unlockedLevel 8, a player at level 8 unlocks here and one
  // at 7 does not.
  if (!isUnlocked && player.CurrentLevel() >= unlockedLevel && !isCheckingUnlock) {
    isCheckingUnlock = true;
    UnlockBooster();
  }
}

void BoosterUI::UnlockBooster() {
  UserDataService& player = *UserDataService::Instance();
  // Unlock and bonus are recorded and saved before the message goes out, so that a listener reads
  // the finished state.
  player.UnlockBooster(booster);
  player.AddBooster(booster, boosterData.Bonus);
  player.Save(/*force=*/true);
  isCheckingUnlock = false;
  AnnounceBoosters();
  // The new booster calls for the player's eye the first time it shows.
  isUnlocked = true;
  // AnimAnnounce does nothing while isUnlocked is false, and CheckUnlock read that flag before the
  // unlock; hence it is set just above.
  AnimAnnounce();
}

void BoosterUI::CheckBooster() {
  if (!isUnlocked) {
    if (GameplayAnnouncement* line = GameplayAnnouncement::Instance()) {
      line->Annouce(fmt::format("Unlock at level {}", unlockedLevel));
    }
    return;
  }
  // Another button's offer is on its way in: this tap belongs to nobody, so it must not leave this button waiting.
  if (isPlaying || IsOfferOpen()) return;
  // Held from here until a callback, a closed offer or a lack of coins clears it.
  isPlaying = true;
  ResetAnnounce();
  if (boosterCount <= 0) {
    offerData.BoosTerPrice = boosterPrice;
    offerData.Booster = booster;
    // No coins move on the advert path, so it goes to Request directly, whereas the coin path
    // first holds the price in UseByCoin.
    offerData.OnSuccessUseBoosterByAds = {this, [this] {
                                            FireEventManager::UseBooster(booster, HowUseBooster::ads);
                                            Request({this, &BoosterUI::UseByAdCallBack});
                                          }};
    offerData.OnSuccessUseBoosterByCoin = {this, [this] { UseByCoin(); }};
    offerData.OnCloseBooster = {this, [this] { isPlaying = false; }};
    GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_OfferBoosterHandler, offerData);
    return;
  }
  FireEventManager::UseBooster(booster, HowUseBooster::none);
  Request({this, &BoosterUI::UseByStorageBoosterCallBack});
}

void BoosterUI::Request(Action<bool> answer) {
  if (call) {
    call(booster, std::move(answer));
  } else {
    // With no listener the use counts as refused, so the callback still runs and frees the button.
    answer(false);
  }
}

void BoosterUI::UseByStorageBoosterCallBack(bool success) {
  isPlaying = false;
  // The stock is touched only after a yes, so a refused use costs nothing and needs no undoing.
  if (!success) return;
  UserDataService::Instance()->UseBooster(booster, 1);
  AnnounceBoosters();
}

// The price is taken as the booster sets off, so that coins spent elsewhere meanwhile cannot lower it; a use that the
// level refuses or the player cancels gives it back.
void BoosterUI::UseByCoin() {
  UserDataService& player = *UserDataService::Instance();
  // With a price of 50, a count of 49 stops here and 50 goes on. No request follows a stop, so
  // isPlaying is cleared on the spot.
  if (player.Ticket_count() < boosterPrice) {
    Log("---> not enough coin");
    isPlaying = false;
    return;
  }
  FireEventManager::UseBooster(booster, HowUseBooster::coin);
  player.HoldTicket(boosterPrice);
  // Should the answer never come (the level left or the game ended meanwhile), the journal gives the price back.
  heldPriceEntry = GrantJournal::Instance()->Add(RewardType::Coin, boosterPrice);
  // Request can answer before it returns, and the callback removes the journal entry, so the hold
  // and the entry must both exist by now.
  Request({this, &BoosterUI::UseByCoinCallBack});
}

void BoosterUI::UseByCoinCallBack(bool success) {
  UserDataService& player = *UserDataService::Instance();
  // The answer settles the price below, so the entry goes first; left in place, it would give the
  // same coins back again. Zero marks that nothing is held, which OnDestroy relies on.
  GrantJournal::Instance()->Remove(std::exchange(heldPriceEntry, 0));
  if (success) {
    player.KeepTicket(boosterPrice, fmt::format("booster_{}", EnumName(booster)));
  } else {
    player.RefundTicket(boosterPrice);
    if (booster == ItemID::JETPACK) player.AddBooster(booster, 1);
  }
  AnnounceBoosters();
  isPlaying = false;
}

void BoosterUI::UseByAdCallBack(bool success) {
  // There are no coins to return here; a jetpack that the level refused goes into the stock
  // instead.
  if (!success && booster == ItemID::JETPACK) UserDataService::Instance()->AddBooster(booster, 1);
  AnnounceBoosters();
  isPlaying = false;
}

void BoosterUI::AnimAnnounce() {
  if (!isUnlocked) return;
  // Update counts from zero up to timeOutAnim, 5 seconds, then returns to the default clip; a tap
  // that starts a use ends it sooner.
  timer = 0;
  isAnnounce = true;
  PlayClip(AnounceClip);
}

void BoosterUI::ResetAnnounce() {
  timer = 0;
  isAnnounce = false;
  PlayClip(DefaultClip);
}

void BoosterUI::Update() {
  if (!isAnnounce) return;
  timer += DeltaTime();
  if (timer >= timeOutAnim) ResetAnnounce();
}

void BoosterUI::PlayClip(const ClipPtr& clip) {
  if (!animator || !clip) return;
  animator->Rebind();
  animator->Play(clip->name);
}

// Unlike the base, this does not subscribe to BOOSTER_NEEDPLAY, so the button answers only to its
// own tap.
void BoosterJetPackUI::AddListener(BoosterController::BoosterClickedEvent request) {
  if (boosterButton) {
    boosterButton->onClick.Clear();
    boosterButton->onClick.Add(this, &BoosterJetPackUI::CheckBooster);
  }
  call = std::move(request);
}

void BoosterJetPackUI::CheckBooster() {
  if (isPlaying) return;
  isPlaying = true;
  UserDataService& player = *UserDataService::Instance();
  // An empty stock is topped up before the request, and a use that ran takes the jetpack out
  // again: 0, 1, 0. After a refusal it stays in stock.
  if (boosterCount <= 0) player.AddBooster(booster, 1);
  Request({this, [this](bool success) {
             isPlaying = false;
             UserDataService& stock = *UserDataService::Instance();
             // boosterPrice is the number of jetpacks used up here. GetBoosterData sets it to 1 in
             // place of the base default of 50, so Refresh has to run before the first tap. The
             // stock is read afresh, as it may have changed during the flight.
             if (success && stock.GetBoosterCount(booster) > 0) stock.UseBooster(booster, boosterPrice);
             AnnounceBoosters();
           }});
}
