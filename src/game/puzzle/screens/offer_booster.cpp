/*
 * Offers one use of a booster and reports the outcome through the callbacks in data. Coins, advert
 * and closing all pass through Answer, so one of them wins per show. Refresh rebuilds the view
 * from data and the coin count, both on Show and whenever UPDATE_TICKET arrives.
 */
#include "game/puzzle/screens/offer_booster.h"

#include "engine/ui/label.h"
#include "framework/events/message_bus.h"
#include "framework/screens/gui_manager.h"
#include "game/constants/constants.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/hud/chest_anim_controller.h"
#include "game/puzzle/screens/rewarded_advert.h"

using namespace engine;

void OfferBooster::OnEnable() { MessageBus::Subscribe(MessageBusType::UPDATE_TICKET, this, &OfferBooster::Refresh); }

void OfferBooster::OnDisable() {
  MessageBus::Unsubscribe(MessageBusType::UPDATE_TICKET, {this, &OfferBooster::Refresh});
}

bool OfferBooster::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  answered_ = false;
  // Comes after TakeData, since the title, price and picture are read from data.
  Refresh();
  return GUIBase::Show(parameter);
}

void OfferBooster::Refresh() {
  const char* title = data.Booster == ItemID::SHUFFLE ? "Shuffle" : data.Booster == ItemID::SORT ? "Sort" : "Jetpack";
  Tile->SetText(title);
  // Having exactly the price is enough.
  isEnoughCoin = UserDataService::Instance()->Ticket_count() >= data.BoosTerPrice;
  buttonCoinInPopup->Refresh(isEnoughCoin);
  BoosterPriceTxt->SetText(fmt::format("{}", data.BoosTerPrice));
  ShufferConten->SetActive(data.Booster == ItemID::SHUFFLE);
  SortConten->SetActive(data.Booster == ItemID::SORT);
  JetPackConten->SetActive(data.Booster == ItemID::JETPACK);
}

bool OfferBooster::Answer() { return !std::exchange(answered_, true); }

void OfferBooster::OnUseByCoinClicked() {
  if (answered_) return;
  if (!isEnoughCoin) {
    Log("---> not enough coin");
    // The offer stays open and unanswered under the shop. Coins bought there reach it through
    // UPDATE_TICKET, and the button can then be pressed again.
    GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_ShopScreenHandler, shopShowGroup);
    return;
  }
  // Claimed before the callback runs, so that a further tap cannot charge twice.
  Answer();
  data.OnSuccessUseBoosterByCoin();
  Hide();
}

void OfferBooster::OnUseByAdsClicked() {
  if (answered_) return;
  WatchRewardedAdvert(AdsPlacement::UseBooster, {this, [this](bool success) {
                                                   // An advert that was not completed counts as closing
                                                   // the offer, so the opener still gets its answer.
                                                   if (!success) return CloseOffer();
                                                   if (!Answer()) return;
                                                   data.OnSuccessUseBoosterByAds();
                                                   Hide();
                                                 }});
}

void OfferBooster::CloseOffer() {
  if (!Answer()) return;
  data.OnCloseBooster();
  Hide();
}
