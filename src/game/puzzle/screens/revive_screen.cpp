/*
 * Offers a way on after a loss and reports the choice through one of two callbacks. Show fixes
 * what holds for the whole showing, namely whether this is the first revive; Refresh works out the
 * rest, and runs again at an UPDATE_TICKET message while the screen is enabled. Each way out
 * passes through Decide, which runs a single ending and closes the screen.
 */
#include "game/puzzle/screens/revive_screen.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "framework/audio/audio_controller.h"
#include "framework/events/message_bus.h"
#include "framework/screens/gui_manager.h"
#include "game/analytics/fire_event_manager.h"
#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/constants/constants.h"
#include "game/constants/sound_name.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/hud/chest_anim_controller.h"
#include "game/puzzle/level/level_manager.h"
#include "game/puzzle/screens/rewarded_advert.h"

using namespace engine;

// isEnoughCoin changes nowhere but in Refresh, so without this message the coin button would keep
// its old verdict after the purse has changed.
void ReviveScreen::OnEnable() { MessageBus::Subscribe(MessageBusType::UPDATE_TICKET, this, &ReviveScreen::Refresh); }

void ReviveScreen::OnDisable() {
  MessageBus::Unsubscribe(MessageBusType::UPDATE_TICKET, {this, &ReviveScreen::Refresh});
}

bool ReviveScreen::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  decided_ = false;
  AudioController::PlaySFX(SoundName::sound_lose);
  // Asked once a show: the flag is set at once, and a refresh for the coins must not bring the close button back.
  UserDataService& player = *UserDataService::Instance();
  // Read before the flag is set, or no show would ever count as the first. Any level uses the flag
  // up: a player first offered a revive on a paid level can close the screen on a later free one.
  isFirst_ = !player.IsRevived();
  if (isFirst_) player.SetIsRevived(true);
  // Reads data and isFirst_, so it comes after both are set.
  Refresh();
  return GUIBase::Show(parameter);
}

void ReviveScreen::Refresh() {
  const GamePlayConfig& config = *GameConfigManager::Instance()->GamePlayConfig;
  const UserDataService& player = *UserDataService::Instance();
  const bool free = std::ranges::count(config.FreeReviveLevels, player.CurrentFakeLevel()) > 0;
  Tutorial->SetActive(isFirst_ && free);
  GroupButton->SetActive(!free);
  ReviveFreeButton->SetActive(free);
  // The very first revive on a level that teaches it must be taken, and there is nothing to lose then.
  const bool canGiveUp = !(isFirst_ && free);
  CloseButton->SetActive(canGiveUp);
  warningNote->SetActive(canGiveUp);
  reviveCoinPrice = config.RevivePrice;
  // The exact price is enough: 100 coins pass against a price of 100.
  isEnoughCoin = player.Ticket_count() >= reviveCoinPrice;
  buttonCoinInPopup->Refresh(isEnoughCoin);
  reviveCoinPriceTxt->SetText(fmt::format("{}", reviveCoinPrice));
  const LevelManager* level = LevelManager::Instance();
  const int levelCoins = level ? level->CointCount() : 0;
  warningMess->SetText(fmt::format("You will lose <color=#FBDE02>{}</color> coins\nif you give up !", levelCoins));
  LoseOutOfSpace->SetActive(data.ReasonLose == ReasonLose::OutOfSpace);
  LoseNoMoreSpace->SetActive(data.ReasonLose == ReasonLose::NoMoreSpace);
}

void ReviveScreen::Decide(const Callback& ending) {
  // Set before the ending runs, so a call from within the ending, or a second tap while the screen
  // closes, does nothing.
  if (std::exchange(decided_, true)) return;
  ending();
  GUIManagerBase::Instance()->HideGUIQueue(GUIName::GUI_ReviveScreenHandler);
}

void ReviveScreen::OnReviveByCoinClicked() {
  // Checked here as well as in Decide, which guards only the ending: a second tap would otherwise
  // take the coins again.
  if (decided_) return;
  if (!isEnoughCoin) {
    // Nothing is decided here, so the offer still stands once the shop is closed.
    GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_ShopScreenHandler, shopShowGroup);
    return;
  }
  UserDataService::Instance()->UseTicket(reviveCoinPrice, "revive");
  FireEventManager::Revive(/*useByAds=*/false);
  Decide(data.OnReviveAction);
}

void ReviveScreen::OnReviveByAdsClicked() {
  if (decided_) return;
  WatchRewardedAdvert(AdsPlacement::Revive, {this, [this](bool success) {
                                               // A failed advert leaves decided_ as it was, so the
                                               // other choices stay open.
                                               if (!success) return;
                                               FireEventManager::Revive(/*useByAds=*/true);
                                               Decide(data.OnReviveAction);
                                             }});
}

void ReviveScreen::OnReviveFreeClicked() {
  if (decided_) return;
  FireEventManager::ReviveFree();
  Decide(data.OnReviveAction);
}

void ReviveScreen::OnCloseClicked() { Decide(data.OnCloseAction); }
