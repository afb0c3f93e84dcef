/*
 * Gates the pushed offer, fills its popup and keeps the home button in step with what the player
 * owns. Two flags hold back repeats: isFirstTimeOfferShowed lives in the manager and lasts for the
 * run, while the one read through UserDataService belongs to the player. The daily check tests the
 * first, the one-time check tests the second, and each of them can set both. Buying goes through
 * IAPManager, which reports back to the popup.
 */
#include "game/offers/first_time_offer.h"

#include "engine/ui/label.h"
#include "framework/events/message_bus.h"
#include "framework/screens/gui_manager.h"
#include "game/config/game_config_manager.h"
#include "game/config/game_play_config.h"
#include "game/player/user_data_service.h"
#include "game/shop/iap_manager.h"
#include "game/shop/shop_screen.h"

using namespace engine;

namespace {

constexpr const char* kFirstTimeOffer = "tobrelapp.firsttimeoffer";
constexpr const char* kNoAds = "tobrelapp.noads";

// Hides the label's parent, not the label, so the label must stay a direct child of its booster
// cell. A count of 0 removes the whole cell, icon included.
void ShowCount(const Ref<Label>& count, int value) {
  if (!count) return;
  count->SetText(fmt::format("x{}", value));
  count->GetObject().Parent()->SetActive(value > 0);
}

}  // namespace

// The threshold level itself counts: with a threshold of 10, level 10 passes and level 9 does not.
bool OfferIAPManager::IsReachLevelFirstTimeOffer() const {
  return float(UserDataService::Instance()->CurrentFakeLevel()) >=
         GameConfigManager::Instance()->GamePlayConfig->LevelFirstTimrOffer;
}

bool OfferIAPManager::IsOfferPurchase(const std::string& productId) const {
  return UserDataService::Instance()->IsPackagePurchared(productId);
}

bool OfferIAPManager::IsNoADSPurchased() const { return IsOfferPurchase(kFirstTimeOffer) || IsOfferPurchase(kNoAds); }

bool OfferIAPManager::IsCanShowIconFirstTimeOffer() const {
  return IsReachLevelFirstTimeOffer() && !IsNoADSPurchased();
}

void OfferIAPManager::ShowFirstOffer() {
  GUIManagerBase::Instance()->ShowGUIQueue(GUIName::GUI_FirstTimeOfferPopupHandler);
}

// Level and ownership are not tested here or when the delay ends, so callers have to decide
// beforehand.
void OfferIAPManager::ShowFirstOfferAffterTime(float delay) {
  After(delay, [this] { ShowFirstOffer(); });
}

void OfferIAPManager::CheckShowFirstTimeOffer_Daily() {
  UserDataService& player = *UserDataService::Instance();
  if (!IsNoADSPurchased() && IsReachLevelFirstTimeOffer() && !isFirstTimeOfferShowed) {
    isFirstTimeOfferShowed = true;
    ShowFirstOffer();
  }
  // Runs even when nothing was pushed: a player past the level who already owns no-ads is marked
  // too, and the one-time check then stays quiet.
  if (IsReachLevelFirstTimeOffer() && !player.IsFirstTimeOfferShowed()) player.SetIsFirstTimeOfferShowed(true);
}

void OfferIAPManager::CheckShowFirstTimeOffer_OneTime() {
  // Set before the conditions are tested, so the daily check pushes nothing later in this run,
  // whether or not the popup opens here.
  isFirstTimeOfferShowed = true;
  UserDataService& player = *UserDataService::Instance();
  if (IsReachLevelFirstTimeOffer() && !player.IsFirstTimeOfferShowed() && !IsNoADSPurchased()) {
    player.SetIsFirstTimeOfferShowed(true);
    ShowFirstOffer();
  }
}

bool FirstTimeOfferPopup::Show(const GUIParameter& parameter) {
  TakeData(parameter, data);
  // The pack is looked up once and kept for later shows. If the shop has none by that name, the
  // popup still opens, its texts stay as they were and the buy button does nothing.
  if (!PackData) {
    if (const auto* pack =
            GameConfigManager::Instance()->IAPPackageConfig->GetPackageDataByName(IAP_Package_Name::FirstTimeOffer)) {
      PackData = *pack;
    }
  }
  if (PackData) {
    if (PackagePrice) PackagePrice->SetText(PackPriceText(*PackData));
    if (MessTxT) {
      MessTxT->SetText(fmt::format("Unlock <color=#FBDE02>NoADS</color> and \n <color=#FBDE02>+{}</color> coins",
                                   PackData->CoinValue()));
    }
    ShowCount(JetpackValue, PackData->JetPackValue());
    ShowCount(SortValue, PackData->SortValue());
    ShowCount(ShuffleValue, PackData->ShuffleValue());
  }
  return GUIBase::Show(parameter);
}

void FirstTimeOfferPopup::OnBuyClicked() {
  if (!PackData) return;
  IAPManager::Instance()->BuyProduct(PackData->PackageID(), {this, &FirstTimeOfferPopup::OnPurchasedSuccess},
                                     {this, &FirstTimeOfferPopup::OnPurchasedFail});
}

// Only closes the popup; the pack's contents are not paid out here. A failed purchase leaves the
// popup open, so the player can try again.
void FirstTimeOfferPopup::OnPurchasedSuccess(const std::string& productId) {
  Log("OnPurchasedSuccess : {}", productId);
  OnCloseClicked();
}

void FirstTimeOfferPopup::OnPurchasedFail(const std::string& productId, const std::string& reason) {
  Log("OnPurchasedFail : {}, reason: {}", productId, reason);
}

void FirstTimeOfferPopup::OnCloseClicked() {
  GUIManagerBase::Instance()->HideGUIQueue(GUIName::GUI_FirstTimeOfferPopupHandler);
}

// Subscribed from Awake to OnDestroy rather than while enabled, because Refresh may switch the
// button off and it must still hear UPDATE_NOADS afterwards.
void ButtonFirstOffer::Awake() {
  MessageBus::Subscribe(MessageBusType::UPDATE_NOADS, this, &ButtonFirstOffer::Refresh);
}

void ButtonFirstOffer::OnDestroy() {
  MessageBus::Unsubscribe(MessageBusType::UPDATE_NOADS, {this, &ButtonFirstOffer::Refresh});
}

void ButtonFirstOffer::Refresh() {
  // Disabled adverts hide the button whatever the level; only otherwise do level and owned packs
  // decide.
  if (UserDataService::Instance()->IsDisableAds()) {
    SetActive(false);
    return;
  }
  SetActive(OfferIAPManager::Instance()->IsCanShowIconFirstTimeOffer());
}

void ButtonFirstOffer::OnClicked() { GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_FirstTimeOfferPopupHandler); }
