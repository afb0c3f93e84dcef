/*
 * Sells one pickup slot for coins or an advert. Show reads the price and whether the player can
 * pay it, and unlocked_ then lets one payment through until the next Show.
 */
#include "game/puzzle/screens/offer_more_slot_popup.h"

#include "engine/ui/label.h"
#include "framework/screens/gui_manager.h"
#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/constants/constants.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/hud/chest_anim_controller.h"
#include "game/puzzle/screens/rewarded_advert.h"

bool OfferMoreSlot_Popup::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  unlocked_ = false;
  moreSlotPrice = GameConfigManager::Instance()->GamePlayConfig->MoreSlotPrice;
  isEnoughCoin = UserDataService::Instance()->Ticket_count() >= moreSlotPrice;
  buttonCoinInPopup->Refresh(isEnoughCoin);
  reviveCoinPriceTxt->SetText(std::to_string(moreSlotPrice));
  return GUIBase::Show(parameter);
}

void OfferMoreSlot_Popup::OnByCoinClicked() {
  if (unlocked_) return;
  if (!isEnoughCoin) {
    GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_ShopScreenHandler, shopShowGroup);
    return;
  }
  // Set before the coins are spent, so a second tap returns at the top.
  unlocked_ = true;
  // The coins are taken here, before the callback, so the opener must not charge for the slot
  // again.
  UserDataService::Instance()->UseTicket(moreSlotPrice, "unlockSlot");
  data.UnClockbyCoin();
  Hide();
}

void OfferMoreSlot_Popup::OnByADsClicked() {
  if (unlocked_) return;
  WatchRewardedAdvert(AdsPlacement::MoreSlotGamePlay, {this, [this](bool success) {
                                                         // The flag is touched only after a success, as the
                                                         // test stops at a failed advert. The popup then
                                                         // stays open for another try.
                                                         if (!success || std::exchange(unlocked_, true)) return;
                                                         data.UnlockByAds();
                                                         Hide();
                                                       }});
}
