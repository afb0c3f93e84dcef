/*
 * Sells the packs of a series one at a time, with a countdown in the popup and another on the home
 * icon. The popup picks a pack, makes its content and lets TryInit fill it; if that fails, the
 * content is destroyed and the come-back-later view shows. Popup and icon share the expiry held by
 * IAPExpireManager, which a first showing sets and the icon just reads. Closing a content raises
 * merchantCatOfferClose, on which the popup hides and the icon works out anew whether to appear.
 */
#include "game/offers/merchant_cat_offer.h"

#include "engine/ui/label.h"
#include "framework/screens/gui_manager.h"
#include "framework/utils/dates.h"
#include "game/analytics/fire_event_manager.h"
#include "game/offers/iap_expire_manager.h"
#include "game/player/user_data_service.h"
#include "game/puzzle/level/level_manager.h"
#include "game/shop/iap_manager.h"
#include "game/shop/shop_screen.h"

using namespace engine;

namespace {

constexpr std::chrono::seconds kStep{1};

}  // namespace

bool MerchantCatContent::TryInit(bool firstShow) {
  if (!iAP_Package_Data_SO) return false;
  const std::string& id = iAP_Package_Data_SO->PackageID();
  UserDataService& player = *UserDataService::Instance();
  if (player.IsPackagePurchared(id)) {
    SetActive(false);
    return false;
  }
  IAPExpireManager& expiry = *IAPExpireManager::Instance();
  // A first showing starts the pack's clock and moves the player on: at place 1 the first pack is
  // shown and the place becomes 2. The expiry has to be set before the time left is read below.
  if (firstShow) {
    expiry.SetPackExpire(id);
    player.SetCurrentMerchanContent(player.CurrentMerchanContent() + 1);
    player.SetDirty();
  }
  const std::chrono::seconds timeLeft = expiry.GetTimeLeftPack(id);
  if (Price) Price->SetText(PackPriceText(*iAP_Package_Data_SO));
  if (CoinValue) CoinValue->SetText(fmt::format("<color=#FBDE02>{}</color>", iAP_Package_Data_SO->CoinValue()));
  UpdateTime(std::max(timeLeft, std::chrono::seconds(0)));
  StartRoutine(ICountDown(timeLeft));
  return true;
}

// Counts down its own copy of the time and steps before it waits: from 3 seconds it shows 2 at
// once, then 1 and 0 at one-second intervals. Zero or less ends it immediately.
Routine MerchantCatContent::ICountDown(std::chrono::seconds timeLeft) {
  while (timeLeft > std::chrono::seconds(0)) {
    timeLeft -= kStep;
    UpdateTime(timeLeft);
    co_await Seconds(1);
  }
}

void MerchantCatContent::OnBytClicked() {
  if (!iAP_Package_Data_SO || closed) return;
  IAPManager::Instance()->BuyProduct(iAP_Package_Data_SO->PackageID(), {this, &MerchantCatContent::OnPurchasedSuccess},
                                     {this, &MerchantCatContent::OnPurchasedFail});
}

void MerchantCatContent::OnPurchasedSuccess(const std::string& productId) {
  Log("OnPurchasedSuccess : {}", productId);
  OnCloseClicked();
}

void MerchantCatContent::OnPurchasedFail(const std::string& productId, const std::string& reason) {
  Log("OnPurchasedFail : {}, reason: {}", productId, reason);
}

void MerchantCatContent::OnCloseClicked() {
  // Lets just the first call through, so a second tap can't raise the close event again.
  if (std::exchange(closed, true)) return;
  StopAllRoutines();
  merchantCatOfferClose.RaiseEvent();
  GetObject().Destroy();
}

void MerchantCatContent::UpdateTime(std::chrono::seconds timeLeft) {
  UpdateTimeUI(Utils::TransferTime(std::max(timeLeft, std::chrono::seconds(0))));
}

void MerchantCatContent::UpdateTimeUI(const std::string& text) {
  if (TimeLeftTxt) TimeLeftTxt->SetText(text);
}

void MerchantCatOffer_Popup::OnEnable() {
  merchantCatOfferClose.AddListener(this, &MerchantCatOffer_Popup::CloseOffer);
}

void MerchantCatOffer_Popup::OnDisable() {
  merchantCatOfferClose.RemoveListener({this, &MerchantCatOffer_Popup::CloseOffer});
}

bool MerchantCatOffer_Popup::Show(const GUIParameter& parameter) {
  data = {};
  TakeData(parameter, data);
  // A content can be left from an earlier showing if the popup was hidden without closing it.
  if (content) content->GetObject().DestroyImmediate();
  // An index of 0 is taken as given, matches no pack and leads to the come-back-later view, as
  // does a place past the end of the series.
  const int n = data.ContentIndex >= 0 ? data.ContentIndex : UserDataService::Instance()->CurrentMerchanContent();
  bool shown = false;
  if (n >= 1 && n <= int(listContent.size())) {
    Object& made = World::Current().Instantiate("MerchantCatContent", listContent[n - 1], InitRoot.Get());
    content = made.GetInChildren<MerchantCatContent>();
    // Opening from the icon passes an index, so it neither restarts the clock nor moves the player
    // on.
    shown = content && content->TryInit(/*firstShow=*/data.ContentIndex < 0);
    if (!shown && content) content->GetObject().DestroyImmediate();
  }
  if (CommeBackLater) CommeBackLater->SetActive(!shown);
  FireEventManager::MeetMerchantCat();
  return GUIBase::Show(parameter);
}

void MerchantCatOffer_Popup::OnCloseClicked() {
  if (content) {
    content->OnCloseClicked();
  } else {
    Hide();
  }
}

void MerchantCatOffer_Popup::Hide() {
  // Takes the callback out before running it, so that a second Hide, even one from inside the
  // callback, can't run it again.
  const Callback close = std::exchange(data.CloseAction, {});
  if (close) close();
  GUIBase::Hide();
}

void MerchantCatPackageIcon::Start() {
  // Listens until destroyed, not just while enabled: an icon that has hidden itself must still
  // hear the popup close in order to appear.
  merchantCatOfferClose.AddListener(this, &MerchantCatPackageIcon::Init);
  Init();
}

// The countdown stops while home is away, so it starts again from the stored expiry whenever home comes back.
void MerchantCatPackageIcon::OnEnable() {
  if (isInited) Init();
}

void MerchantCatPackageIcon::OnDestroy() {
  merchantCatOfferClose.RemoveListener({this, &MerchantCatPackageIcon::Init});
}

void MerchantCatPackageIcon::Init() {
  if (!iAP_Package_Data_SO) return SetActive(false);
  const std::string& id = iAP_Package_Data_SO->PackageID();
  IAPExpireManager& expiry = *IAPExpireManager::Instance();
  const bool visible = expiry.IsPackActived(id) && !UserDataService::Instance()->IsPackagePurchared(id);
  SetActive(visible);
  if (!visible) return;
  isInited = true;
  // Init runs again on each close and each return home; without this, several countdowns would
  // write to the same label.
  StopAllRoutines();
  const std::chrono::seconds timeLeft = expiry.GetTimeLeftPack(id);
  UpdateTime(timeLeft);
  StartRoutine(ICountDown(timeLeft));
}

Routine MerchantCatPackageIcon::ICountDown(std::chrono::seconds timeLeft) {
  while (timeLeft > std::chrono::seconds(0)) {
    timeLeft -= kStep;
    UpdateTime(timeLeft);
    co_await waitForDelay;
  }
  SetActive(false);
}

void MerchantCatPackageIcon::OnIconClicked() {
  if (!isInited) return;
  GUIManagerBase::Instance()->ShowGUI(GUIName::GUI_MerchantCatOffer_PopupHandler,
                                      MerchantCatOffer_Popup::Data{.ContentIndex = ContentShow});
}

void MerchantCatPackageIcon::UpdateTime(std::chrono::seconds timeLeft) {
  UpdateTimeUI(Utils::TransferTime(std::max(timeLeft, std::chrono::seconds(0))));
}

void MerchantCatPackageIcon::UpdateTimeUI(const std::string& text) {
  if (TimeLeftTxt) TimeLeftTxt->SetText(text);
}
